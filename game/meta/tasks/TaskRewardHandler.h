#pragma once
// What a completed task gives: its resource rewards as one "give" message with source "task" on
// the "_ingame_rewards_" bus (the reward handler of the notifications gives them), or, for an order
// without rewards, one more point of free power for the order's building.
#include <memory>
#include <string>
#include <vector>

#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/events/IBus.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/orders/RewardDto.h"

namespace game {

class TaskRewardHandler final {
public:
    static constexpr const char* Source = "task";

    TaskRewardHandler(std::shared_ptr<IEcsContext> ecsContext, IEventBusesProvider& eventBusesProvider);

    // order is the task's record as it was active (null for a daily task); with no rewards its
    // building gets the free power.
    void HandleRewards(const std::string& taskId, const std::vector<RewardDto>& rewards,
                       const OrderReadOnlyPtr& order);

private:
    void ManagePower(const std::string& taskId, const OrderReadOnlyPtr& order);

    std::shared_ptr<IEcsContext> _ecsContext;
    IBusWritable& _bus;
};

} // namespace game
