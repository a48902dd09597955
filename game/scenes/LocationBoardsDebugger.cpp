/*
 * Turns the building config into console actions and, when one runs, looks the building up by key
 * and forces its open handler. The lookup happens on each call, so a building's object need not
 * exist when the actions are registered.
 */
#include "game/scenes/LocationBoardsDebugger.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"

namespace game {

void LocationBoardsDebugger::Construct(std::shared_ptr<const LocationConfig> config,
                                       std::shared_ptr<ILocationLinksProvider> links) {
    _links = std::move(links);
    eng::debug::OptionContainer options(Category);
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            if (building.BoardId().empty()) continue;
            // The action keeps its own copy of the key, since it runs after this loop has ended.
            const std::string buildingId = building.BuildingId();
            options.AddAction("Open " + buildingId, [this, buildingId] { OpenBuilding(buildingId); });
        }
    }
    // The actions capture this, so the connection is kept for OnDestroy to drop.
    _registration = eng::debug::DebugConsole::Add(options);
}

void LocationBoardsDebugger::OpenBuilding(const std::string& buildingId) const {
    if (!_links) return;
    const auto& identifiers = _links->GuidProviders();
    const auto found = identifiers.find(buildingId);
    if (found == identifiers.end() || !found->second) return;
    const auto* handler = found->second->gameObject().GetComponent<LocationBuildingHandler>();
    // Without either handler the call does nothing.
    if (auto* open = handler ? handler->GetHandler<BaseBuildingOpenHandler>() : nullptr) open->ForceOpen();
}

} // namespace game
