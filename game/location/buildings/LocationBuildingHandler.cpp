/*
 * Finds a building's handlers by type and turns clicks on it into a bus message. Both rest on
 * scene data: lookups go through a table of finders shared by all buildings, and clicks send the
 * key of guidProvider.
 */
#include "game/location/buildings/LocationBuildingHandler.h"

#include <string>

#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/BuildingLevelHandler.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/GetEatPositionHandler.h"
#include "game/location/buildings/LocationBuildingPowerHandler.h"
#include "game/location/camera/BuildingContextDirectionHandler.h"

namespace game {

// Being local to the function, the table is built on first use, so a type can be served even
// during static initialisation elsewhere.
std::map<std::type_index, LocationBuildingHandler::Finder>& LocationBuildingHandler::Finders() {
    static std::map<std::type_index, Finder> finders;
    return finders;
}

// Lookup matches the exact type asked for, so an interface and its implementation each need their
// own entry.
void LocationBuildingHandler::ServeLocationHandlers() {
    ServeHandlerType<IUpgradeLevelHandler>();
    ServeHandlerType<IOpenedHandler>();
    ServeHandlerType<BaseBuildingLevelHandler>();
    ServeHandlerType<BuildingLevelHandler>();
    ServeHandlerType<GetEatPositionHandler>();
    ServeHandlerType<IECSLocationBuildingPowerHandler>();
    ServeHandlerType<ILocationBuildingPowerHandler>();
    ServeHandlerType<LocationBuildingPowerHandler>();
    ServeHandlerType<ILocationQueueProvider>();
    ServeHandlerType<BaseBuildingOpenHandler>();
    ServeHandlerType<BuildingContextDirectionHandler>();
}

void* LocationBuildingHandler::FindHandler(const std::type_info& type) const {
    // Runs once, on the first lookup of any building; types served earlier by other code keep
    // their entries.
    static const bool served = (ServeLocationHandlers(), true);
    (void)served;
    const auto found = Finders().find(std::type_index(type));
    if (found == Finders().end()) return nullptr;
    // The pointer comes from a T* of the served type, so it must be cast back to that same T, not
    // to a base or derived type.
    if (void* own = found->second(gameObject(), false)) return own;
    if (!handlersRoot) return nullptr;
    if (void* root = found->second(*handlersRoot, false)) return root;
    return found->second(*handlersRoot, true);
}

void LocationBuildingHandler::OnPointerClick(eng::PointerEventData& data) {
    // A press that became a drag (the camera's pan) opens nothing.
    if (data.dragging) return;
    // Without a key or a running bus the click is dropped, not kept for later.
    if (!guidProvider || !UiInputBus::IsInitialized()) return;
    // To InterfaceOpenHandler (ui/planes), which opens (or shuts) the building's panel.
    UiInputBus::Send<std::string>(OpenBuildingEvent, guidProvider->Key());
}

} // namespace game
