#pragma once

namespace game {

// What a task of the meta game is: an order of a building or a daily task.
enum class TaskType : int { None = 0, Order = 10, DailyTask = 20 };

} // namespace game
