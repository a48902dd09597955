#pragma once
// What the order services share: the active orders in their run-time and live forms (which the
// board marks follow), their read-only forms for the interface, and completion.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/meta/orders/OrderRecords.h"

namespace game {

using OrderDtoPtr = std::shared_ptr<const OrderModelDto>;
using OrderUIPtr = std::shared_ptr<OrderModelUI>;
using OrderReadOnlyPtr = std::shared_ptr<const OrderModelReadOnlyUI>;

class IOrdersSyncable {
public:
    virtual ~IOrdersSyncable() = default;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<OrderDtoPtr>& ActiveOrders() const = 0;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<OrderUIPtr>& UIOrders() const = 0;
};

class ISyncableOrderSerivce : public virtual IOrdersSyncable {
public:
    [[nodiscard]] virtual int MaxActiveOrdersCount() const = 0;
    // A negative count is ignored.
    virtual void MaxActiveOrdersCount(int value) = 0;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<OrderReadOnlyPtr>&
    LoadOrdersReadOnlyUI() const = 0;
    // Completes the active task: its marked elements leave the board, then it is recorded and leaves
    // the active list. Gives true once it is completed; false when it was not (an id that is not
    // active, a completion of it already running, or its elements taken meanwhile by another
    // completion). Fails with the board's error, leaving the task active and unrecorded.
    virtual eng::async::Task<bool> CompleteTask(std::string taskId) = 0;
    [[nodiscard]] virtual OrderReadOnlyPtr GetReadOnlyUIModelForTask(const std::string& taskId) const = 0;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>& GetActiveOrdersId() const = 0;
    // True once the first refill of the active lists has run.
    [[nodiscard]] virtual bool FirstSynced() const = 0;
};

class IOrderService : public virtual ISyncableOrderSerivce {
public:
    // The active order ids of the building, in activation order (the same list on every call).
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>&
    LoadActiveOrdersForBuilding(const std::string& buildingId) = 0;
    // Sets each building's count (ids that are no building entry are ignored), then refills.
    virtual eng::async::Task<> SetCountForBuilding(std::vector<std::pair<std::string, int>> pairs) = 0;
    // Every building back to its configured count, then a refill.
    virtual eng::async::Task<> ResetCountForBuildings() = 0;
    // Whether an order of the building is among the saved completions.
    [[nodiscard]] virtual bool HasCompletedOrderOf(const std::string& buildingId) const = 0;
};

} // namespace game
