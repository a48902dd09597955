/*
 * Answers task queries by forwarding them to the order service or the daily tasks service, and
 * turns a finished task into its payout. For a completion, the type provider picks the service
 * that owns the id, that service supplies the active record and completes the task, and the config
 * provider supplies the rewards. The location id given at construction scopes the type and reward
 * lookups. Completion is a coroutine that can resume after the facade is destroyed, so it shares a
 * liveness flag with the destructor.
 */
#include "game/meta/tasks/TaskService.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace game {

// The provider member is declared before the reward handler, so it is set first and the handler
// can be built from it. The parameter is already moved from by then, which is why the member is
// dereferenced; it must not be null.
TaskService::TaskService(std::shared_ptr<IOrderService> orderService,
                         std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                         std::shared_ptr<ITaskTypeProvider> taskTypeProvider,
                         std::shared_ptr<IEcsContext> ecsContext,
                         std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                         std::shared_ptr<IDailyTasksService> dailyTasksService,
                         std::shared_ptr<IDataManager> dataManager, TaskServiceLocationId locationId)
    : _eventBusesProvider(std::move(eventBusesProvider)),
      _taskRewardHandler(std::move(ecsContext), *_eventBusesProvider), _orderService(std::move(orderService)),
      _dailyTasksService(std::move(dailyTasksService)), _taskConfigProvider(std::move(ordersConfigProvider)),
      _taskTypeProvider(std::move(taskTypeProvider)), _dataManager(std::move(dataManager)),
      _locationId(std::move(locationId.Value)) {}

// The returned task is not awaited, so the new counts may not be applied yet when this returns.
void TaskService::SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>& pairs) {
    eng::async::Forget(_orderService->SetCountForBuilding(pairs));
}

void TaskService::ResetActiveOrdersCountForBuilding() {
    eng::async::Forget(_orderService->ResetCountForBuildings());
}

void TaskService::SetActiveDailyTasksCount(int count) { _dailyTasksService->MaxActiveOrdersCount(count); }

const eng::rx::ReactiveCollection<std::string>&
TaskService::GetOrdersForBuilding(const std::string& buildingId) {
    return _orderService->LoadActiveOrdersForBuilding(buildingId);
}

const eng::rx::ReactiveCollection<std::string>& TaskService::GetOrders() const {
    return _orderService->GetActiveOrdersId();
}

const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& TaskService::OrdersReadOnly() const {
    return _orderService->LoadOrdersReadOnlyUI();
}

const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& TaskService::DailyTasksReadOnly() const {
    return _dailyTasksService->LoadOrdersReadOnlyUI();
}

OrderReadOnlyPtr TaskService::GetOrderModel(const std::string& id) const {
    return _orderService->GetReadOnlyUIModelForTask(id);
}

OrderReadOnlyPtr TaskService::GetDailyTaskModel(const std::string& id) const {
    return _dailyTasksService->GetReadOnlyUIModelForTask(id);
}

// Orders are asked first, so an order wins if both services know the id; null means neither does.
OrderReadOnlyPtr TaskService::GetAnyModel(const std::string& id) const {
    if (OrderReadOnlyPtr order = GetOrderModel(id)) return order;
    return GetDailyTaskModel(id);
}

// Reads the configuration, not the active records, so a task need not be active. An unknown id and
// a task with an empty reward list both give an empty result here; CompleteTask tells them apart.
std::vector<RewardElementDTO> TaskService::GetRewards(const std::string& taskId) const {
    std::vector<RewardElementDTO> rewards;
    const auto configured = _taskConfigProvider->LoadRewards(_locationId, taskId);
    if (!configured) return rewards;
    for (const RewardSerializable& reward : *configured)
        rewards.push_back(reward.ToDto().ToRewardElementDTO());
    return rewards;
}

void TaskService::ProcessClickDailyTask(const std::string& id) {
    if (OrderReadOnlyPtr task = GetDailyTaskModel(id)) _onDailyTaskClicked.OnNext(task);
}

bool TaskService::FirstSynced() const {
    return _orderService->FirstSynced() && _dailyTasksService->FirstSynced();
}

// The id is taken by value because the coroutine still uses it after suspending, when a caller's
// string may be gone.
eng::async::Task<> TaskService::CompleteTask(std::string taskId) {
    // Which service owns the id, and its record while it is still active.
    const TaskType type = _taskTypeProvider->GetTaskType(_locationId, taskId);
    // Stays null for any other type, such as None for an unknown id, and then ends in the same
    // error exit as an inactive task.
    ISyncableOrderSerivce* owner = nullptr;
    if (type == TaskType::Order) owner = _orderService.get();
    if (type == TaskType::DailyTask) owner = _dailyTasksService.get();
    const OrderReadOnlyPtr record = owner ? owner->GetReadOnlyUIModelForTask(taskId) : nullptr;
    if (!record) {
        eng::Log::Error("Task " + taskId + " is not active; nothing is completed or given");
        co_return;
    }
    // Read before the completion, so a missing list throws while the task is still untouched. An
    // empty list passes: for an order it means free power instead of resources.
    const auto configured = _taskConfigProvider->LoadRewards(_locationId, taskId);
    if (!configured) throw std::runtime_error("Task " + taskId + " has no reward list; it is not completed");
    std::vector<RewardDto> rewards;
    for (const RewardSerializable& reward : *configured)
        rewards.push_back(reward.ToDto());

    // A local copy keeps the flag readable after the facade is destroyed; no member may be touched
    // after the await until it is checked.
    const std::shared_ptr<bool> alive = _alive;
    const eng::async::Task<bool> completing = owner->CompleteTask(taskId);
    const bool completed = co_await completing;
    // Not completed (its elements were taken meanwhile, or the location went away): nothing is given.
    if (!completed || !*alive) co_return;
    _taskRewardHandler.HandleRewards(taskId, rewards, type == TaskType::Order ? record : nullptr);
    // Told before the commit, so that what a listener records of the completion (a tutorial's
    // step) goes with it.
    _onOrderCompleted.OnNext(record);
    // One commit for the completion, the elements it took off the board and what it pays (the
    // settlement's power, or the queued reward of a "give" message).
    _dataManager->ForceSave();
}

} // namespace game
