#pragma once
// Checks on a building before its level changes.
#include "game/ecs/entities/BuildingEntity.h"

namespace game {

class BuildingEntityValidators {
public:
    // Whether the building may hold the level: never below 0, and never above its maximum level
    // when it has one.
    [[nodiscard]] static bool ValidateLevel(const BuildingEntity& e, int neededLevel) {
        if (neededLevel < 0) return false;
        return !e.Has<MaxLevelComponent>() || neededLevel <= e.Get<MaxLevelComponent>().Index;
    }
};

} // namespace game
