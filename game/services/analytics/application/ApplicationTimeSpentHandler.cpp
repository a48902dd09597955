/*
 * Counts the ticks of a one-second interval and publishes the running count; the pause
 * subscription only flips a flag.
 */
#include "game/services/analytics/application/ApplicationTimeSpentHandler.h"

#include "engine/rx/Sources.h"

namespace game {

ApplicationTimeSpentHandler::ApplicationTimeSpentHandler() {
    _interval = eng::rx::Interval(1.0).Subscribe([this](int64_t) {
        // Returns before counting, so the count resumes without a gap: 1, 2, pause, 3.
        if (isPaused) return;
        ++seconds;
        _secondWasPassed.OnNext(seconds);
    });
    _pause = eng::rx::OnApplicationPause().Subscribe([this](bool paused) { isPaused = paused; });
}

void ApplicationTimeSpentHandler::Dispose() {
    _interval.Dispose();
    _pause.Dispose();
}

} // namespace game
