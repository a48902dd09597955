/*
 * Checks each building level request, reserves the power it costs and hands the change on as a new
 * processor entity. Execute works through the batch in order: ValidateByPower yields a cost or a
 * refusal, and the cost is taken off the building before the next request is looked at. The level
 * itself is not touched here; ApplyUpgradeLevelSystem changes it once the processor's
 * UpgradeFactor has reached 1.
 */
#include "game/ecs/systems/requests/BuildingUpgradeSystem.h"

#include <optional>
#include <string>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

namespace {

// The power the change costs when the building can pay it; nothing when it cannot.
std::optional<int> ValidateByPower(const BuildingEntity& building) {
    // Zero and an empty result differ: 0 means free of charge and passes, nullopt refuses the
    // change.
    if (!building.Has<UpgradeByPowerComponent>()) return 0;
    if (!building.Has<FreePowerCountComponent>()) return std::nullopt;
    const int requirement = building.Get<UpgradeByPowerComponent>().Value;
    if (building.Get<FreePowerCountComponent>().Value - requirement < 0) return std::nullopt;
    return requirement;
}

} // namespace

BuildingUpgradeSystem::BuildingUpgradeSystem(Contexts& contexts)
    : CustomReactiveSystem(TaskRequestContextOf(contexts),
                           TaskRequestComponentsLookup::RequestBuildingUpgrade),
      _contexts(contexts) {}

void BuildingUpgradeSystem::Execute(const std::vector<TaskRequestEntity*>& requests) {
    for (TaskRequestEntity* request : requests) {
        request->Set<DestroyComponent>(true);
        const RequestBuildingUpgradeComponent asked = request->Get<RequestBuildingUpgradeComponent>();
        if (asked.Config.deltaLevel == 0) continue;
        BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_contexts), asked.BuildingKey);
        if (!building) continue;
        const std::optional<int> cost = ValidateByPower(*building);
        // Tests for a missing value, so a cost of 0 goes on.
        if (!cost) continue;

        UpgradeProcessorEntity* processor = UpgradeProcessorContextOf(_contexts).CreateEntity();
        if (asked.Config.deltaLevel > 0)
            processor->Set<UpgradeActionComponent>(true);
        else
            processor->Set<DowngradeActionComponent>(true);
        // FreePowerCount is sure to exist here, as ValidateByPower refuses a building that has the
        // requirement without it. With 5 free and a requirement of 3, 2 are left, so a second
        // request for the same building in this batch is refused.
        if (building->Has<UpgradeByPowerComponent>())
            building->Replace<FreePowerCountComponent>(building->Get<FreePowerCountComponent>().Value -
                                                       *cost);
        processor->Replace<UpgradeSpendingComponent>(*cost, false, 0);
        processor->Replace<TargetBuildingKey>(asked.BuildingKey);
        processor->Replace<UpgradeFactor>(0.0f);
        processor->Set<Immediately>(asked.Config.isImmediately);
    }
}

} // namespace game
