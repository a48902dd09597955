#pragma once
// The sum of the maximum levels of every building, built or not, on the location entity
// (SumOfMaxBuildingLevels), worked out again whenever some building's MaxLevel is added or replaced.
#include "game/ecs/systems/stars/BuildingLevelSumSystem.h"

namespace game {

class CalculateMaxLevelsCountFromLocation final : public BuildingLevelSumSystem<SumOfMaxBuildingLevels> {
public:
    explicit CalculateMaxLevelsCountFromLocation(Contexts& contexts)
        : BuildingLevelSumSystem(contexts, BuildingComponentsLookup::MaxLevel, BuildingMatcher::MaxLevel(),
                                 [](const BuildingEntity& b) { return b.Get<MaxLevelComponent>().Index; }) {}
};

} // namespace game
