/*
 * Derives upgrade state in a chain: the level gives the power requirement, level and maximum give
 * FullUpgraded, requirement and free power give ReadyForUpgrade, and AllowedUpgrade is computed
 * from the last two flags. Each step reads components that an earlier one wrote, so running them
 * out of order would work from stale flags.
 */
#include "game/ecs/systems/upgradestate/UpgradeFlagSystems.h"

#include "game/ecs/systems/upgradestate/CheckPossibilityUpgrade.h"
#include "game/foundation/contracts/FurnaceStateConfig.h"
#include "game/foundation/contracts/SimpleHostelConfig.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"

namespace game {

// The first configuration that is both present and non-null wins. A component holding a null
// pointer falls through to the next kind, and a building with no usable configuration keeps the
// requirement it has.
void SetLevelUpBuildingConditionSystem::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings) {
        const int level = building->Get<UpgradeLevelComponent>().Index;
        if (building->Has<SimpleManufactureConfigComponent>() &&
            building->Get<SimpleManufactureConfigComponent>().Value)
            building->Replace<UpgradeByPowerComponent>(
                building->Get<SimpleManufactureConfigComponent>().Value->GetLevelPower(level));
        else if (building->Has<FurnaceStateConfigComponent>() &&
                 building->Get<FurnaceStateConfigComponent>().Value)
            building->Replace<UpgradeByPowerComponent>(
                building->Get<FurnaceStateConfigComponent>().Value->GetLevelPower(level));
        else if (building->Has<SimpleHostelConfigComponent>() &&
                 building->Get<SimpleHostelConfigComponent>().Value)
            building->Replace<UpgradeByPowerComponent>(
                building->Get<SimpleHostelConfigComponent>().Value->GetLevelPower(level));
    }
}

// The flag is written both ways: level 5 with maximum 5 sets it, and raising the maximum to 8
// clears it again.
void MarkBuildFullyUpgradeSystem::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings)
        building->Set<FullUpgradedComponent>(building->Get<UpgradeLevelComponent>().Index ==
                                             building->Get<MaxLevelComponent>().Index);
}

void MarkBuildReadyForUpgradeSystem::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings) {
        // Tested before the power comparison, because free power could still cover the requirement
        // of a building at its maximum.
        if (building->Is<FullUpgradedComponent>()) {
            building->Set<ReadyForUpgradeComponent>(false);
            continue;
        }
        // Meeting the requirement exactly is enough: 100 free against 100 needed is ready, 99 is
        // not.
        building->Set<ReadyForUpgradeComponent>(building->Get<FreePowerCountComponent>().Value >=
                                                building->Get<UpgradeByPowerComponent>().Value);
    }
}

// The base filter accepts every building, so Check has to cope with missing components; without a
// power requirement, the power part counts as met.
void CheckUpgradePossibilitySystem::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings)
        building->Set<AllowedUpgrade>(CheckPossibilityUpgrade::Check(*building));
}

} // namespace game
