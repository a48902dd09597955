#pragma once
// The configured tasks of the locations, by location id and task id (exact, case-sensitive).
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/contracts/TaskType.h"
#include "game/meta/orders/OrderRecords.h"

namespace game {

class ITaskConfigProvider {
public:
    virtual ~ITaskConfigProvider() = default;
    // The orders of the location's first order list, converted afresh on every call, in their
    // configured order; none without such a list.
    [[nodiscard]] virtual std::vector<OrderModelSerializable>
    LoadOrders(const std::string& locationId) const = 0;
    // The same for the current group of the location's first daily-task list.
    [[nodiscard]] virtual std::vector<OrderModelSerializable>
    LoadDailyTasks(const std::string& locationId) const = 0;
    // The entry of the location's first order list with that id; none without one.
    [[nodiscard]] virtual std::optional<OrderModelSerializable>
    LoadOrder(const std::string& locationId, const std::string& taskId) const = 0;
    // The rewards of the first list of the location (of any kind) that has the id; none when no list
    // has it or its reward text is empty.
    [[nodiscard]] virtual std::optional<std::vector<RewardSerializable>>
    LoadRewards(const std::string& location, const std::string& taskId) const = 0;
};

class ITaskTypeProvider {
public:
    virtual ~ITaskTypeProvider() = default;
    // The kind of the first list of the location that has the id; None when none has.
    [[nodiscard]] virtual TaskType GetTaskType(const std::string& locationId,
                                               const std::string& taskId) const = 0;
};

} // namespace game
