#pragma once
// The amount per real second of a production cycle: count / duration. A cycle without a positive
// duration has no finite rate and counts as 0; the buffers' production rates and the reward texts
// that quote a rate both go through here, in their own precision.
namespace game {

template <class T> [[nodiscard]] constexpr T RatePerSecond(T countPerCycle, T cycleSeconds) {
    return cycleSeconds > 0 ? countPerCycle / cycleSeconds : T(0);
}

} // namespace game
