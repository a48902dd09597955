#include "game/meta/tasks/TaskRewardHandler.h"

#include "engine/core/Log.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/RewardBusData.h"

namespace game {

TaskRewardHandler::TaskRewardHandler(std::shared_ptr<IEcsContext> ecsContext,
                                     IEventBusesProvider& eventBusesProvider)
    : _ecsContext(std::move(ecsContext)), _bus(eventBusesProvider.GetWritable(RewardBusData::BusKey)) {}

void TaskRewardHandler::HandleRewards(const std::string& taskId, const std::vector<RewardDto>& rewards,
                                      const OrderReadOnlyPtr& order) {
    if (rewards.empty()) {
        ManagePower(taskId, order);
        return;
    }
    std::vector<RewardElementDTO> resources;
    for (const RewardDto& reward : rewards)
        if (reward.Type == RewardType::Resource) resources.push_back(reward.ToRewardElementDTO());
    if (resources.empty()) return;
    // To RewardProcessHandler (ui/indicators/rewards), which queues the resources and gives them.
    _bus.Send(RewardBusData::GiveKey, std::make_shared<RewardBusData>(std::move(resources), Source));
}

// The completion has already taken the order off the active list, so the building comes from the
// record taken while it was active; a daily task has no building to power.
void TaskRewardHandler::ManagePower(const std::string& taskId, const OrderReadOnlyPtr& order) {
    if (!order) {
        eng::Log::Error("Load task " + taskId + " error");
        return;
    }
    if (!_ecsContext) return;
    BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), order->BuildingId());
    if (!building) return;
    if (!building->Has<FreePowerCountComponent>()) building->Add<FreePowerCountComponent>(0);
    building->Replace<FreePowerCountComponent>(building->Get<FreePowerCountComponent>().Value + 1);
}

} // namespace game
