#include "game/board/generators/TimerModel.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "game/board/model/DateTimeExtensions.h"

namespace game {

void TimerModel::UpdateAccesTimestamp(const eng::DateTime& date) {
    LastAccesTimestamp = ToUnixTimeMilliSeconds(date);
}

int GetSecondsPassed(const TimerModel& model) {
    const int64_t passed = ToUnixTimeMilliSeconds(TimerClockNow()) - model.LastAccesTimestamp;
    // Integer division truncates toward zero.
    return static_cast<int>(passed / 1000);
}

eng::DateTime TimerClockNow() {
    if (eng::App::HasCurrent()) return eng::App::Current().GetClock().UtcNow();
    return eng::SystemClock().UtcNow();
}

} // namespace game
