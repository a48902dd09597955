/*
 * Builds the active daily tasks on top of BaseOrdersService, with the model handler remembering
 * which ones are done. UpdateOrdersList brings the active list in line with _activeOrdersCount,
 * and construction, completion and renewal all end in it. A completion records the id and lowers
 * the count; a renewal restores the count after the handler has forgotten the completed ids.
 */
#include "game/meta/daily/DailyTasksService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

DailyTasksService::DailyTasksService(std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                                     std::shared_ptr<IDataManager> dataManager,
                                     std::shared_ptr<IBoardController> boardController,
                                     std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                                     std::shared_ptr<IOrdersSyncController> ordersSyncController,
                                     OrdersLocationId locationId, std::shared_ptr<const eng::Clock> clock)
    : BaseOrdersService(std::move(locationId.Value), std::move(ordersConfigProvider), dataManager,
                        std::move(boardController), std::move(instructionProcessor),
                        std::move(ordersSyncController)) {
    _activeOrdersCount = DefaultCount;
    ListenMainCollectionChange();
    // The handler must exist before UpdateOrdersList runs, because FindActiveOrders reads its
    // completions. It shares dataManager, which is why the base received a copy and not a move.
    _modelHandler = std::make_unique<DailyTasksModelHandler>(dataManager, std::move(clock));
    _modelHandler->OnModelRenew().Subscribe([this](const eng::rx::Unit&) { OnRenew(); }).AddTo(_disposables);
    _ordersSyncController->AddSyncable(this);
    UpdateOrdersList();
}

DailyTasksService::~DailyTasksService() { Dispose(); }

void DailyTasksService::MaxActiveOrdersCount(int value) {
    if (value < 0) return;
    // Kept apart from _activeOrdersCount, which completions lower, so that OnRenew has a value to
    // return to.
    _lastSetCount = value;
    BaseOrdersService::MaxActiveOrdersCount(value);
}

// Counts the whole group, including tasks already completed in this period.
int DailyTasksService::DailyTasksCount() const {
    return static_cast<int>(_ordersConfigProvider->LoadDailyTasks(_locationId).size());
}

// Keeps the order of the configuration. Example: for tasks a, b, c, d with b completed, a count of
// 3 gives a, c, d.
std::vector<OrderDtoPtr> DailyTasksService::FindActiveOrders(int count) const {
    std::vector<OrderDtoPtr> candidates;
    for (const OrderModelSerializable& task : _ordersConfigProvider->LoadDailyTasks(_locationId)) {
        if (static_cast<int>(candidates.size()) >= count) break;
        if (_modelHandler->CompletedOrders().Contains(task.Id)) continue;
        candidates.push_back(task.ToDto());
    }
    return candidates;
}

void DailyTasksService::UpdateOrdersList() {
    if (_disposed) return;
    const int max = _activeOrdersCount;
    const int active = _activeOrders.Count();
    // Changes are gathered first and applied afterwards, so _activeOrders is not altered while it
    // is being read.
    std::vector<OrderDtoPtr> toAdd;
    std::vector<OrderDtoPtr> toRemove;
    if (max < active) {
        // The surplus comes off the end: with a maximum of 3 and 5 active, the last two are
        // removed.
        toRemove.assign(_activeOrders.end() - (active - max), _activeOrders.end());
    } else if (active < max && max > 0) {
        for (const OrderDtoPtr& candidate : FindActiveOrders(max))
            if (!FindActive(candidate->TaskId)) toAdd.push_back(candidate);
    }
    for (const OrderDtoPtr& order : toAdd)
        AddActualOrder(order);
    for (const OrderDtoPtr& order : toRemove)
        RemoveActualOrder(order);
    _firstSynced = true;
}

// A new period: the count lowered by the completions goes back to the last one set, and the
// completed tasks come in again.
void DailyTasksService::OnRenew() {
    _activeOrdersCount = _lastSetCount;
    UpdateOrdersList();
}

// Unlike an order, a daily task is recorded only once it has left the active lists.
eng::async::Task<bool> DailyTasksService::CompleteTask(std::string taskId) {
    const eng::async::Task<OrderDtoPtr> taking =
        TakeOffBoard(taskId, "Not find TASK MODEL for task " + taskId);
    const OrderDtoPtr order = co_await taking;
    // A task that could not be taken off the board stays uncompleted: nothing is recorded and the
    // count is unchanged.
    if (!order) co_return false;
    RemoveActualOrder(order);
    // taskId is held by value in the coroutine, so it is still valid here after the wait.
    _modelHandler->AddOrder(taskId);
    // Not through the setter: a completion does not change the count a renewal returns to.
    _activeOrdersCount = std::max(0, _activeOrdersCount - 1);
    // Example: of 5 active tasks one is completed, leaving 4 active and a count of 4, so this call
    // adds no replacement.
    UpdateOrdersList();
    co_return true;
}

void DailyTasksService::Dispose() {
    if (_disposed) return;
    BaseOrdersService::Dispose();
    _disposables.Dispose();
    // The handler is disposed but not released, so ModelHandler() still refers to an existing
    // object.
    if (_modelHandler) _modelHandler->Dispose();
}

} // namespace game
