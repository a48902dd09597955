#pragma once
// The location's upgrade progress: SumOfCurrentBuildingLevels / SumOfMaxBuildingLevels (0 when the
// maximum sum is below 1), into LocationBuildingsUpgradeProgress, each time either sum is added or
// replaced while both are present. Not clamped.
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"

namespace game {

class CalculateProgressFactorByUpgrades final
    : public eng::ecs::ReactiveSystem<CalculateProgressFactorByUpgrades, LocationEntity> {
public:
    explicit CalculateProgressFactorByUpgrades(Contexts& contexts)
        : ReactiveSystem(LocationContextOf(contexts)) {}

    [[nodiscard]] static std::unique_ptr<eng::ecs::Collector> GetTrigger(LocationContext& location);

protected:
    [[nodiscard]] bool Filter(LocationEntity& location) override;
    void Execute(const std::vector<LocationEntity*>& locations) override;
};

} // namespace game
