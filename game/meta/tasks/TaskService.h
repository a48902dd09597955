#pragma once
// The task facade of one location over the order service and the daily tasks. Completion, in this
// order: the task must be active (else one error line and nothing happens); the owning service
// completes it and is awaited (its marked elements leave the board, it is recorded); only then are
// the rewards given (TaskRewardHandler) and OnOrderCompleted raised with the record as it was
// active. A failed completion gives nothing and fails the returned task.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "game/foundation/data/IDataManager.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/tasks/ITaskConfigProvider.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/meta/tasks/TaskRewardHandler.h"

namespace game {

// The location id the task facade is bound with.
struct TaskServiceLocationId {
    std::string Value;
};

class TaskService final : public ITaskService {
public:
    using Inject = eng::di::Deps<IOrderService, ITaskConfigProvider, ITaskTypeProvider, IEcsContext,
                                 IEventBusesProvider, IDailyTasksService, IDataManager>;
    TaskService(std::shared_ptr<IOrderService> orderService,
                std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                std::shared_ptr<ITaskTypeProvider> taskTypeProvider, std::shared_ptr<IEcsContext> ecsContext,
                std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                std::shared_ptr<IDailyTasksService> dailyTasksService,
                std::shared_ptr<IDataManager> dataManager, TaskServiceLocationId locationId);
    ~TaskService() override { *_alive = false; }

    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override {
        return _onOrderCompleted.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override {
        return _onDailyTaskClicked.AsObservable();
    }
    [[nodiscard]] int DailyTasksCount() const override { return _dailyTasksService->DailyTasksCount(); }
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>& pairs) override;
    void ResetActiveOrdersCountForBuilding() override;
    void SetActiveDailyTasksCount(int count) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string& buildingId) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override;
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string& id) const override;
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string& id) const override;
    [[nodiscard]] OrderReadOnlyPtr GetDailyTaskModel(const std::string& id) const;
    eng::async::Task<> CompleteTask(std::string taskId) override;
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string& taskId) const override;
    void ProcessClickDailyTask(const std::string& id) override;
    [[nodiscard]] bool FirstSynced() const override;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override;
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override;

private:
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider; // keeps the rewards bus alive
    TaskRewardHandler _taskRewardHandler;
    std::shared_ptr<IOrderService> _orderService;
    std::shared_ptr<IDailyTasksService> _dailyTasksService;
    std::shared_ptr<ITaskConfigProvider> _taskConfigProvider;
    std::shared_ptr<ITaskTypeProvider> _taskTypeProvider;
    eng::rx::Subject<OrderReadOnlyPtr> _onOrderCompleted;
    eng::rx::Subject<OrderReadOnlyPtr> _onDailyTaskClicked;
    std::shared_ptr<IDataManager> _dataManager;
    std::string _locationId;
    // Tells a completion resumed by the board whether the facade is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
