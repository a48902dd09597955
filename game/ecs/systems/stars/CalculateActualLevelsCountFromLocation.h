#pragma once
// The sum of the current levels of the built (Visible) buildings on the location entity
// (SumOfCurrentBuildingLevels), worked out again whenever some building's UpgradeLevel is added or
// replaced - not when a building only becomes visible.
#include "game/ecs/systems/stars/BuildingLevelSumSystem.h"

namespace game {

class CalculateActualLevelsCountFromLocation final
    : public BuildingLevelSumSystem<SumOfCurrentBuildingLevels> {
public:
    explicit CalculateActualLevelsCountFromLocation(Contexts& contexts)
        : BuildingLevelSumSystem(
              contexts, BuildingComponentsLookup::UpgradeLevel,
              BuildingMatcher::AllOf(
                  {BuildingComponentsLookup::UpgradeLevel, BuildingComponentsLookup::Visible}),
              [](const BuildingEntity& b) { return b.Get<UpgradeLevelComponent>().Index; }) {}
};

} // namespace game
