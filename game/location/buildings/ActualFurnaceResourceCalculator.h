#pragma once
// What the location's furnace consumes and produces now (its level and the mode in force), for the
// furnace panel.
#include <memory>

#include "engine/di/Deps.h"
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"

namespace game {

struct FurnaceResourcesByState {
    ResourceUpgradeInfo InResource;
    ResourceUpgradeInfo OutResource;
};

class IActualFurnaceResourceCalculator {
public:
    virtual ~IActualFurnaceResourceCalculator() = default;
    // Two empty records when the location has no furnace (or no process for its level and mode).
    [[nodiscard]] virtual FurnaceResourcesByState Calulate() const = 0;
};

class ActualFurnaceResourceCalculator final : public IActualFurnaceResourceCalculator {
public:
    using Inject = eng::di::Deps<IEcsContext, const LocationConfig>;
    ActualFurnaceResourceCalculator(std::shared_ptr<IEcsContext> ecsContext,
                                    std::shared_ptr<const LocationConfig> config);

    [[nodiscard]] FurnaceResourcesByState Calulate() const override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _config;
};

} // namespace game
