/*
 * Keeps pointers to the task service's daily task and order collections and logs their entries on
 * each update. Completion requests go back to the same service.
 */
#include "game/ui/popups/debug/TaskLoggers.h"

#ifndef NDEBUG
#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace game {

void TestDailyTasks::Construct(std::shared_ptr<ITaskService> taskService) {
    _taskService = std::move(taskService);
    // Points at the service's own collection, not a copy, so Update reads its current content;
    // null without a service, which Update checks.
    _items = _taskService ? &_taskService->GetDailyTasks<OrderModelReadOnlyUI>() : nullptr;
}

void TestDailyTasks::RemoveOrder(const std::string& id) {
    if (_taskService) eng::async::Forget(_taskService->CompleteTask(id));
}

void TestDailyTasks::SetOrdersCount(int count) {
    if (_taskService) _taskService->SetActiveDailyTasksCount(count);
}

void TestDailyTasks::Update() {
    if (!_items) return;
    for (const auto& item : *_items)
        if (item) eng::Log::Info("Daily: " + item->ToString());
}

void TestOrder::Construct(std::shared_ptr<ITaskService> taskService) {
    _taskService = std::move(taskService);
    _items = _taskService ? &_taskService->GetOrders<OrderModelReadOnlyUI>() : nullptr;
}

void TestOrder::RemoveOrder(const std::string& id) {
    // The returned task is not awaited, so the caller does not learn when or whether it completed.
    if (_taskService) eng::async::Forget(_taskService->CompleteTask(id));
}

void TestOrder::Update() {
    if (!_items) return;
    for (const auto& item : *_items)
        if (item) eng::Log::Info(item->ToString());
}

} // namespace game
#endif
