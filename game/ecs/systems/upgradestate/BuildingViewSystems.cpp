/*
 * Passes building state on to the handlers that the building's view exposes. Both Execute methods
 * read the view, skip a building whose view pointer is null, and call each non-null handler with
 * the level, read through LevelOf.
 */
#include "game/ecs/systems/upgradestate/BuildingViewSystems.h"

namespace game {

namespace {

// The ready-for-upgrade filter does not ask for a level, so a building without one is reported as
// level 0 here.
int LevelOf(const BuildingEntity& b) {
    return b.Has<UpgradeLevelComponent>() ? b.Get<UpgradeLevelComponent>().Index : 0;
}

} // namespace

void ProcessReadyToUpgradeAnimationSystem::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings) {
        // The filter proves only that the component is present; the pointer inside it may still be
        // null.
        const ILocationBuildView* view = building->Get<BuildingViewComponent>().Value.get();
        if (!view) continue;
        const bool ready = building->Is<ReadyForUpgradeComponent>();
        const std::vector<IReadyForUpgradeHandler*> handlers = view->ReadyForUpgradeHandlers();
        for (IReadyForUpgradeHandler* handler : handlers)
            if (handler) handler->Process(LevelOf(*building), ready);
    }
}

void ProcessUpgradeAnimationSystem::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings) {
        const ILocationBuildView* view = building->Get<BuildingViewComponent>().Value.get();
        if (!view) continue;
        const std::vector<IBuildUpgradeHandler*> handlers = view->UpgradeHandlers();
        for (IBuildUpgradeHandler* handler : handlers)
            if (handler) handler->Process(LevelOf(*building));
    }
}

} // namespace game
