#pragma once
// Whether a building's upgrade may be offered: its power part (ReadyForUpgrade when it has a power
// requirement, else true), and, for a building with a level and a maximum level, not at its maximum.
#include "game/ecs/entities/BuildingEntity.h"

namespace game {

class CheckPossibilityUpgrade {
public:
    [[nodiscard]] static bool Check(const BuildingEntity& entity) {
        const bool power = !entity.Has<UpgradeByPowerComponent>() || entity.Is<ReadyForUpgradeComponent>();
        if (entity.Has<MaxLevelComponent>() && entity.Has<UpgradeLevelComponent>())
            return power && !entity.Is<FullUpgradedComponent>();
        return power;
    }
};

} // namespace game
