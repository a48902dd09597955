#pragma once

namespace game {

// What a reward gives: a resource (or element) or a worker.
enum class RewardType : int { None = 0, Resource = 10, Worker = 20 };

} // namespace game
