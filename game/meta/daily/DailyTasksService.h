#pragma once
// The active daily tasks of one location: the first MaxActiveOrdersCount tasks of the current group
// that were not completed in this period. A completion takes the task's marked elements off the
// board, then removes the task, records it under "daily_tasks" and lowers the count by one, so it is
// not replaced. When a new period begins the count goes back to the last one set from outside (5
// when none was) and the list is refilled, so the day's tasks come back within the session.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/di/Deps.h"
#include "game/meta/daily/DailyTasksModelHandler.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/orders/BaseOrdersService.h"
#include "game/meta/orders/OrderService.h"

namespace game {

class DailyTasksService final : public BaseOrdersService, public IDailyTasksService {
public:
    static constexpr int DefaultCount = 5;

    using Inject = eng::di::Deps<ITaskConfigProvider, IDataManager, IBoardController, IInstructionsProcessor,
                                 IOrdersSyncController>;
    DailyTasksService(std::shared_ptr<ITaskConfigProvider> ordersConfigProvider,
                      std::shared_ptr<IDataManager> dataManager,
                      std::shared_ptr<IBoardController> boardController,
                      std::shared_ptr<IInstructionsProcessor> instructionProcessor,
                      std::shared_ptr<IOrdersSyncController> ordersSyncController,
                      OrdersLocationId locationId, std::shared_ptr<const eng::Clock> clock);
    ~DailyTasksService() override;

    [[nodiscard]] int MaxActiveOrdersCount() const override {
        return BaseOrdersService::MaxActiveOrdersCount();
    }
    // The count set from outside (a negative one is ignored); a renewal returns to it.
    void MaxActiveOrdersCount(int value) override;
    eng::async::Task<bool> CompleteTask(std::string taskId) override;
    [[nodiscard]] int DailyTasksCount() const override;
    void Dispose() override;

    [[nodiscard]] const DailyTasksModelHandler& ModelHandler() const { return *_modelHandler; }

protected:
    void UpdateOrdersList() override;

private:
    [[nodiscard]] std::vector<OrderDtoPtr> FindActiveOrders(int count) const;
    void OnRenew();

    std::unique_ptr<DailyTasksModelHandler> _modelHandler;
    eng::rx::CompositeDisposable _disposables;
    int _lastSetCount = DefaultCount;
};

} // namespace game
