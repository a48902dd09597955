/*
 * Fills a debug console category with an upgrade and a build action for each configured building,
 * each sending the building's id over the UI input bus.
 */
#include "game/scenes/BuildingPopupsDebugger.h"

#include <string>

#include "engine/debug/DebugConsole.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/ui/popups/build/OpenBuildingPopupHandlers.h"

namespace game {

void BuildingPopupsDebugger::Construct(std::shared_ptr<const LocationConfig> config) {
    // Drops the previous registration first, so a repeated call replaces the actions; without a
    // config an empty set is registered.
    _registration.Disconnect();
    eng::debug::OptionContainer options(Category);
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            const std::string key = building.BuildingId();
            // The key is captured by value because the action runs after this loop has ended, and
            // the bus is checked at that moment.
            options.AddAction("Upgrade " + key, [key] {
                if (UiInputBus::IsInitialized()) UiInputBus::Send<std::string>(OpenUpgradePopupHandler::OpenUpgradePopup, key);
            });
            options.AddAction("Build " + key, [key] {
                if (UiInputBus::IsInitialized()) UiInputBus::Send<std::string>(OpenBuildPopupHandler::OpenBuildPopup, key);
            });
        }
    }
    _registration = eng::debug::DebugConsole::Add(options);
}

} // namespace game
