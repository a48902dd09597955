#pragma once
// The arithmetic of the generator timers, on a live timer and its saved model together. Every
// change also moves the model's timestamp to now (the device's real clock).
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/generators/Timer.h"
#include "game/board/generators/TimerModel.h"

namespace game {

class TimerHelper {
public:
    explicit TimerHelper(std::shared_ptr<const eng::Clock> clock);

    // A live timer from the saved model, making up the time passed since its timestamp: with
    // e = seconds passed - the saved wait and D = RestoreDuration, e >= 0 brings back trunc(e / D) + 1
    // units and leaves D - (e mod D) to wait; e < 0 (the clock was set back, or too little time
    // passed) brings back none and leaves |e|. The result is written back into the model.
    [[nodiscard]] std::shared_ptr<Timer> RestoreTimer(const GeneratorModel& generatorModel,
                                                      TimerModel& timerModel) const;
    // Full capacity and a whole wait, stamped now.
    [[nodiscard]] TimerModel CreateNewTimerModel(const std::string& boardId,
                                                 const GeneratorModel& defaultModel) const;
    // A new level model: the maximums follow it, the wait keeps its share of the whole wait, the
    // capacity stays as it is (also above the new maximum).
    void UpdateTimerModel(Timer& timer, TimerModel& timerModel, const GeneratorModel& generatorModel) const;
    // Adds delta units (negative to use them), kept from 0 to the maximum.
    void IncreaseCapacity(Timer& timer, TimerModel& timerModel, int delta) const;
    // Adds delta seconds to the wait (negative to count down); reaching 0 brings back one unit and
    // restarts a whole wait (the rest of the frame below 0 is dropped).
    void IncreaseRestoreRate(Timer& timer, TimerModel& timerModel, float delta) const;

private:
    std::shared_ptr<const eng::Clock> _clock;
};

} // namespace game
