#pragma once
// What an expedition offers now. The location's calculator is either a constant offer (the first
// entry of its table) or an offer by the level of one building (entry min(level, count - 1)). An
// empty table offers nothing; a building key that names no building counts as level 0.
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/location/expeditions/ExpeditionConfigs.h"

namespace game {

class IExpeditionRewardCalculator {
public:
    virtual ~IExpeditionRewardCalculator() = default;
    [[nodiscard]] virtual bool HasExpeditionUpgrade() const = 0;
    [[nodiscard]] virtual int Level() const = 0;
    // The offer now; none when the configuration has none.
    [[nodiscard]] virtual std::optional<ExpeditionMomentalConfig> Calculate() const = 0;
};

class BaseExpeditionLocationCalculator {
public:
    virtual ~BaseExpeditionLocationCalculator() = default;
    [[nodiscard]] virtual std::optional<ExpeditionMomentalConfig> Calculate() const = 0;
    [[nodiscard]] virtual bool HasExpeditionUpgrade() const = 0;
    [[nodiscard]] virtual int Level() const = 0;
};

class ConstantExpeditionReward final : public BaseExpeditionLocationCalculator {
public:
    explicit ConstantExpeditionReward(ExpeditionRewardByLevelConfig expeditionRewardByLevelConfig)
        : _expeditionRewardByLevelConfig(std::move(expeditionRewardByLevelConfig)) {}
    [[nodiscard]] std::optional<ExpeditionMomentalConfig> Calculate() const override;
    [[nodiscard]] bool HasExpeditionUpgrade() const override { return false; }
    [[nodiscard]] int Level() const override { return 0; }

private:
    ExpeditionRewardByLevelConfig _expeditionRewardByLevelConfig;
};

class RewardByBuildingLevelCalculator final : public BaseExpeditionLocationCalculator {
public:
    RewardByBuildingLevelCalculator(std::string buildingLevelId, ExpeditionRewardByLevelConfig config,
                                    std::shared_ptr<IEcsContext> ecsContext)
        : _buildingLevelId(std::move(buildingLevelId)), _config(std::move(config)),
          _ecsContext(std::move(ecsContext)) {}
    [[nodiscard]] std::optional<ExpeditionMomentalConfig> Calculate() const override;
    [[nodiscard]] bool HasExpeditionUpgrade() const override { return true; }
    // The upgrade level of the building; 0 when it has none.
    [[nodiscard]] int Level() const override;

private:
    std::string _buildingLevelId;
    ExpeditionRewardByLevelConfig _config;
    std::shared_ptr<IEcsContext> _ecsContext;
};

// Forwards to the location's calculator.
class ExpeditionRewardCalculator final : public IExpeditionRewardCalculator {
public:
    // Bound in the location: the calculator that the location's expedition configuration names.
    using Inject = eng::di::Deps<IEcsContext>;
    ExpeditionRewardCalculator(std::shared_ptr<IEcsContext> ecsContext,
                               std::shared_ptr<const ExpeditionLocationConfig> config)
        : _calculator(MakeCalculator(config ? *config : ExpeditionLocationConfig{}, std::move(ecsContext))) {}
    explicit ExpeditionRewardCalculator(std::shared_ptr<const BaseExpeditionLocationCalculator> calculator)
        : _calculator(std::move(calculator)) {}
    [[nodiscard]] bool HasExpeditionUpgrade() const override { return _calculator->HasExpeditionUpgrade(); }
    [[nodiscard]] int Level() const override { return _calculator->Level(); }
    [[nodiscard]] std::optional<ExpeditionMomentalConfig> Calculate() const override {
        return _calculator->Calculate();
    }

    // The calculator the configuration names.
    [[nodiscard]] static std::shared_ptr<const BaseExpeditionLocationCalculator>
    MakeCalculator(const ExpeditionLocationConfig& config, std::shared_ptr<IEcsContext> ecsContext);

private:
    std::shared_ptr<const BaseExpeditionLocationCalculator> _calculator;
};

} // namespace game
