/*
 * Does the arithmetic that keeps a live Timer and its stored TimerModel in step. RestoreTimer
 * rebuilds the timer from the model after an absence, and the other methods change both together
 * while it runs. Each of them stamps the model with the current time, which is the point the next
 * RestoreTimer measures from.
 */
#include "game/board/generators/TimerHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace game {

TimerHelper::TimerHelper(std::shared_ptr<const eng::Clock> clock) : _clock(std::move(clock)) {}

std::shared_ptr<Timer> TimerHelper::RestoreTimer(const GeneratorModel& generatorModel,
                                                 TimerModel& timerModel) const {
    // The stored values are outside input: a count below zero is none, and a wait below zero or that
    // is no number at all is no wait.
    const int capacity = std::max(timerModel.CurrentCapacity, 0);
    const float stored = timerModel.CurrentRestoreRate;
    const float rate = std::isfinite(stored) && stored > 0 ? stored : 0;
    const float duration = generatorModel.RestoreDuration;
    // Seconds left over once the current wait has ended; negative while it is still running.
    const float e = static_cast<float>(GetSecondsPassed(timerModel, _clock->UtcNow())) - rate;
    int64_t added = 0;
    // Still waiting; a timestamp from the future never makes the wait longer than it was.
    float newRate = std::min(std::fabs(e), std::max(rate, duration));
    if (e >= 0) {
        if (duration > 0) {
            // Saturates: a long absence over a short wait brings back at most INT_MAX units.
            const double units = std::trunc(static_cast<double>(e) / duration);
            // The extra 1 is the unit already being waited for. With 4 s left, a duration of 10
            // and 25 s passed, e is 21: units is 2, added is 3 and the next wait is 10 - 1 = 9 s.
            added = units < INT_MAX ? static_cast<int64_t>(units) + 1 : INT_MAX;
            newRate = duration - std::fmod(e, duration);
        } else {
            // A wait of no length: every unit is back.
            added = std::max<int64_t>(0, static_cast<int64_t>(generatorModel.Capacity) - capacity);
            newRate = 0;
        }
    }
    const int64_t total = std::min<int64_t>(static_cast<int64_t>(capacity) + added, INT_MAX);
    auto timer = std::make_shared<Timer>(generatorModel.Capacity, duration, static_cast<int>(total), newRate);
    // Cuts the total to the maximum and resets the wait when full, so it must run before the
    // values are copied to the model.
    timer->Validate();
    timerModel.CurrentCapacity = timer->CurrentCapacity.Value();
    timerModel.CurrentRestoreRate = timer->CurrentRestoreRate.Value();
    // Stamped after the elapsed time was read; stamping earlier would lose the absence.
    timerModel.UpdateAccesTimestamp(_clock->UtcNow());
    return timer;
}

TimerModel TimerHelper::CreateNewTimerModel(const std::string& boardId,
                                            const GeneratorModel& defaultModel) const {
    // A new board starts full, with a whole wait ahead.
    TimerModel model{boardId, defaultModel.Capacity, defaultModel.RestoreDuration, 0};
    model.UpdateAccesTimestamp(_clock->UtcNow());
    return model;
}

void TimerHelper::UpdateTimerModel(Timer& timer, TimerModel& timerModel,
                                   const GeneratorModel& generatorModel) const {
    const float oldMax = timer.MaxRestoreRate.Value();
    float rate = timer.CurrentRestoreRate.Value();
    if (oldMax != generatorModel.RestoreDuration) {
        // Keeps the share of the wait that is left: 5 s of 10 becomes 10 s of 20. An old maximum
        // of 0 has no share, so a whole new wait is taken.
        const float ratio = oldMax > 0 ? rate / oldMax : 1;
        rate = ratio * generatorModel.RestoreDuration;
    }
    timer.MaxCapacity.SetValue(generatorModel.Capacity);
    timer.MaxRestoreRate.SetValue(generatorModel.RestoreDuration);
    timer.CurrentRestoreRate.SetValue(rate);
    timerModel.CurrentRestoreRate = rate;
    timerModel.UpdateAccesTimestamp(_clock->UtcNow());
}

void TimerHelper::IncreaseCapacity(Timer& timer, TimerModel& timerModel, int delta) const {
    // Added in 64 bits so that a large delta can't overflow before the clamp.
    const int64_t wanted = static_cast<int64_t>(timerModel.CurrentCapacity) + delta;
    // The upper bound is held at 0 or more, since std::clamp is undefined when it lies below the
    // lower one.
    const int capacity =
        static_cast<int>(std::clamp<int64_t>(wanted, 0, std::max(0, timer.MaxCapacity.Value())));
    timerModel.CurrentCapacity = capacity;
    timerModel.UpdateAccesTimestamp(_clock->UtcNow());
    // Set last, so watchers of the capacity find the model already up to date.
    timer.CurrentCapacity.SetValue(capacity);
}

// Takes a negative delta to count down. At most one unit comes back per call, however large the
// step, and the wait then restarts at its maximum.
void TimerHelper::IncreaseRestoreRate(Timer& timer, TimerModel& timerModel, float delta) const {
    float value = timer.CurrentRestoreRate.Value() + delta;
    if (value <= 0) {
        IncreaseCapacity(timer, timerModel, 1);
        value = timer.MaxRestoreRate.Value();
    }
    timerModel.CurrentRestoreRate = value;
    timerModel.UpdateAccesTimestamp(_clock->UtcNow());
    timer.CurrentRestoreRate.SetValue(value);
}

} // namespace game
