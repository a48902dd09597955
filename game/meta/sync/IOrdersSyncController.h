#pragma once
#include <vector>

#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/sync/OrderSyncContainer.h"

namespace game {

class IOrdersSyncController {
public:
    virtual ~IOrdersSyncController() = default;
    // Registers an order service (null is ignored); it stays registered until RemoveSyncable.
    virtual void AddSyncable(IOrdersSyncable* syncable) = 0;
    // An order service that goes away; its subscriptions end.
    virtual void RemoveSyncable(IOrdersSyncable* syncable) = 0;
    // The indexed cells marked for the order: per distinct element id of its items, in order of first
    // appearance, the cells listing the order's id, in index order.
    [[nodiscard]] virtual std::vector<BoardOrderedItem> GetOrderedItems(const OrderModelDto& order) const = 0;
};

} // namespace game
