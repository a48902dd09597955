/*
 * Turns a location's expedition configuration into a calculator and answers which offer applies
 * now. MakeCalculator picks the kind once; after that, Calculate reads the calculator's own table,
 * and the level-based kind also looks up the building's upgrade level at that moment, so an
 * upgrade shows in the next call.
 */
#include "game/location/expeditions/ExpeditionRewardCalculator.h"

#include <algorithm>
#include <utility>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

std::optional<ExpeditionMomentalConfig> ConstantExpeditionReward::Calculate() const {
    const auto& table = _expeditionRewardByLevelConfig.rewardInfo;
    if (table.empty()) return std::nullopt;
    return table.front();
}

int RewardByBuildingLevelCalculator::Level() const {
    if (!_ecsContext) return 0;
    const BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), _buildingLevelId);
    if (!building || !building->Has<UpgradeLevelComponent>()) return 0;
    return building->Get<UpgradeLevelComponent>().Index;
}

std::optional<ExpeditionMomentalConfig> RewardByBuildingLevelCalculator::Calculate() const {
    const auto& table = _config.rewardInfo;
    if (table.empty()) return std::nullopt;
    // The empty check above keeps last at 0 or more, as std::clamp needs. With three offers, level
    // 1 takes the second and level 7 the third.
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<size_t>(std::clamp(Level(), 0, last))];
}

std::shared_ptr<const BaseExpeditionLocationCalculator>
ExpeditionRewardCalculator::MakeCalculator(const ExpeditionLocationConfig& config,
                                           std::shared_ptr<IEcsContext> ecsContext) {
    // Any other kind gets the constant offer, which uses neither the building key nor the context.
    if (config.calculator == ExpeditionCalculatorKind::RewardByBuildingLevelCalculator)
        return std::make_shared<RewardByBuildingLevelCalculator>(config.buildingLevelId, config.config,
                                                                 std::move(ecsContext));
    return std::make_shared<ConstantExpeditionReward>(config.config);
}

} // namespace game
