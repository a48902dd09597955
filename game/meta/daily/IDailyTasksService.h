#pragma once
// The daily tasks of a location: orders from the current group of its daily-task asset, which are
// not replaced when completed and come back in the next period.
#include "game/meta/orders/IOrdersSyncable.h"

namespace game {

class IDailyTasksService : public virtual ISyncableOrderSerivce {
public:
    // The number of daily tasks in the current group.
    [[nodiscard]] virtual int DailyTasksCount() const = 0;
};

} // namespace game
