/*
 * Keeps a full timer in one standard state and gives watchers a read-only view of its four values.
 */
#include "game/board/generators/Timer.h"

namespace game {

// A capacity of 12 with a maximum of 10 becomes 10, and any partly elapsed wait starts over.
void Timer::Validate() {
    if (CurrentCapacity.Value() < MaxCapacity.Value()) return;
    CurrentCapacity.SetValue(MaxCapacity.Value());
    CurrentRestoreRate.SetValue(MaxRestoreRate.Value());
}

std::shared_ptr<TimerDTO> Timer::ToDto() const {
    // Pairs the capacities before the rates, unlike Timer's constructor, which takes both maximums
    // first.
    return std::make_shared<TimerDTO>(MaxCapacity.ToReadOnly(), CurrentCapacity.ToReadOnly(),
                                      MaxRestoreRate.ToReadOnly(), CurrentRestoreRate.ToReadOnly());
}

void Timer::Dispose() {
    MaxCapacity.Dispose();
    MaxRestoreRate.Dispose();
    CurrentCapacity.Dispose();
    CurrentRestoreRate.Dispose();
}

} // namespace game
