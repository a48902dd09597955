#pragma once
// Resource rewards: a reward whose key is a resource that some buffer of the location holds. The
// amount is a number, or "@" and an expression in which "{resource_rate}" stands for the resource's
// rate per minute. The reward goes into one buffer of the resource (one without a maximum when
// there is one), up to the larger of the buffer's maximum and its second capacity.
#include <memory>

#include "engine/di/Deps.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ui/indicators/rewards/BaseHandler.h"
#include "game/ui/indicators/rewards/IResourceRateProvider.h"

namespace game {

class LocationResourcesRewardGiveHandler final : public BaseHandler {
public:
    static constexpr const char* ResourceRatePlaceholder = "{resource_rate}";

    using Inject = eng::di::Deps<IEcsContext, IResourceRateProvider>;
    LocationResourcesRewardGiveHandler(std::shared_ptr<IEcsContext> ecsContext,
                                       std::shared_ptr<IResourceRateProvider> resourceRates)
        : _ecsContext(std::move(ecsContext)), _resourceRates(std::move(resourceRates)) {}

    [[nodiscard]] bool ProcessSame(const std::string& reward, const std::string& count,
                                   const std::string& payload) const override;
    bool TryProcess(const ReadyRewardInfo& rewardInfo) override;
    [[nodiscard]] ReadyRewardInfo Calculate(const RewardInfo& rewardInfo) const override;

private:
    [[nodiscard]] float CalculateCount(const std::string& key, std::string count) const;

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IResourceRateProvider> _resourceRates;
};

} // namespace game
