#pragma once
// The derived upgrade state of a building, renewed in the frame its level, maximum, power or level
// handler changes, in this order:
//   SetLevelUpBuildingConditionSystem     UpgradeLevel added or replaced: UpgradeByPower becomes the
//                                         level's power (GetLevelPower of the manufacture, else the
//                                         furnace, else the hostel configuration; 2147483647 for a
//                                         level without an entry); a building with none gets none
//   MarkBuildFullyUpgradeSystem           UpgradeLevel or MaxLevel: FullUpgraded exactly when equal
//   MarkBuildReadyForUpgradeSystem        UpgradeByPower or FreePowerCount: ReadyForUpgrade off when
//                                         fully upgraded, else FreePowerCount >= UpgradeByPower
//   CheckSimpleManufactureCanBeUpgrade... UpgradeByPower or FreePowerCount (ByPower), LevelHandler or
//                                         MaxLevel (ByLevel): AllowedUpgrade = CheckPossibilityUpgrade
// ("or" of components: either added or replaced while both are present).
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class SetLevelUpBuildingConditionSystem final : public CustomReactiveSystem<BuildingEntity> {
public:
    explicit SetLevelUpBuildingConditionSystem(Contexts& contexts)
        : CustomReactiveSystem(BuildingContextOf(contexts), BuildingComponentsLookup::UpgradeLevel) {}

protected:
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

class MarkBuildFullyUpgradeSystem final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit MarkBuildFullyUpgradeSystem(Contexts& contexts)
        : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({BuildingComponentsLookup::UpgradeLevel,
                                                                   BuildingComponentsLookup::MaxLevel})}) {}

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Has<UpgradeLevelComponent>() && b.Has<MaxLevelComponent>();
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

class MarkBuildReadyForUpgradeSystem final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit MarkBuildReadyForUpgradeSystem(Contexts& contexts)
        : GroupReactiveSystem(
              BuildingContextOf(contexts),
              {AllOf({BuildingComponentsLookup::UpgradeByPower, BuildingComponentsLookup::FreePowerCount})}) {
    }

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Has<UpgradeByPowerComponent>() && b.Has<FreePowerCountComponent>();
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

// Sets AllowedUpgrade for every collected building, whatever its kind.
class CheckUpgradePossibilitySystem : public GroupReactiveSystem<BuildingEntity> {
protected:
    CheckUpgradePossibilitySystem(Contexts& contexts, int first, int second)
        : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({first, second})}) {}
    [[nodiscard]] bool Filter(BuildingEntity&) override { return true; }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

class CheckSimpleManufactureCanBeUpgradeByPowerSystem final : public CheckUpgradePossibilitySystem {
public:
    explicit CheckSimpleManufactureCanBeUpgradeByPowerSystem(Contexts& contexts)
        : CheckUpgradePossibilitySystem(contexts, BuildingComponentsLookup::UpgradeByPower,
                                        BuildingComponentsLookup::FreePowerCount) {}
};

class CheckSimpleManufactureCanBeUpgradeSystemByLevel final : public CheckUpgradePossibilitySystem {
public:
    explicit CheckSimpleManufactureCanBeUpgradeSystemByLevel(Contexts& contexts)
        : CheckUpgradePossibilitySystem(contexts, BuildingComponentsLookup::LevelHandler,
                                        BuildingComponentsLookup::MaxLevel) {}
};

} // namespace game
