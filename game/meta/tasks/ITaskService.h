#pragma once
// The one door of the interface, the tutorials and the analytics to a location's orders and daily
// tasks: their active lists and records, the counts tutorials change, and completion with its
// rewards.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/foundation/contracts/RewardElementDTO.h"
#include "game/meta/orders/IOrdersSyncable.h"

namespace game {

class ITaskService {
public:
    virtual ~ITaskService() = default;

    // One value per completed order or daily task, after its rewards were given.
    [[nodiscard]] virtual eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const = 0;
    // The active orders' (daily tasks') read-only records; T is OrderModelReadOnlyUI.
    template <typename T>
    [[nodiscard]] const eng::rx::ReactiveCollection<std::shared_ptr<const T>>& GetOrders() const {
        static_assert(std::is_same_v<T, OrderModelReadOnlyUI>);
        return OrdersReadOnly();
    }
    template <typename T>
    [[nodiscard]] const eng::rx::ReactiveCollection<std::shared_ptr<const T>>& GetDailyTasks() const {
        static_assert(std::is_same_v<T, OrderModelReadOnlyUI>);
        return DailyTasksReadOnly();
    }
    [[nodiscard]] virtual int DailyTasksCount() const = 0;
    virtual void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>& pairs) = 0;
    virtual void ResetActiveOrdersCountForBuilding() = 0;
    // A negative count is ignored; any other refills the daily list.
    virtual void SetActiveDailyTasksCount(int count) = 0;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string& buildingId) = 0;
    // The ids of all active orders.
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>& GetOrders() const = 0;
    [[nodiscard]] virtual OrderReadOnlyPtr GetOrderModel(const std::string& id) const = 0;
    // The active order's record, else the active daily task's, else null.
    [[nodiscard]] virtual OrderReadOnlyPtr GetAnyModel(const std::string& id) const = 0;
    // Completes an active order or daily task, then gives its rewards and raises OnOrderCompleted.
    // An id that is not active changes nothing (one error line). Fails, with nothing given, when the
    // configuration has no reward list for the id or the board fails the completion.
    virtual eng::async::Task<> CompleteTask(std::string taskId) = 0;
    [[nodiscard]] virtual std::vector<RewardElementDTO> GetRewards(const std::string& taskId) const = 0;
    virtual void ProcessClickDailyTask(const std::string& id) = 0;
    // True once both the orders and the daily tasks have filled their lists once.
    [[nodiscard]] virtual bool FirstSynced() const = 0;

protected:
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const = 0;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const = 0;
};

} // namespace game
