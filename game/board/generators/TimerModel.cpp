#include "game/board/generators/TimerModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "game/board/model/DateTimeExtensions.h"

namespace game {

void TimerModel::UpdateAccesTimestamp(const eng::DateTime& date) {
    LastAccesTimestamp = ToUnixTimeMilliSeconds(date);
}

int GetSecondsPassed(const TimerModel& model) {
    // The stored timestamp is outside input: the difference saturates rather than overflowing.
    int64_t passed = 0;
    if (__builtin_sub_overflow(ToUnixTimeMilliSeconds(TimerClockNow()), model.LastAccesTimestamp, &passed))
        passed = model.LastAccesTimestamp < 0 ? std::numeric_limits<int64_t>::max()
                                              : std::numeric_limits<int64_t>::min();
    // Integer division truncates toward zero.
    return static_cast<int>(std::clamp<int64_t>(passed / 1000, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

eng::DateTime TimerClockNow() {
    if (eng::App::HasCurrent()) return eng::App::Current().GetClock().UtcNow();
    return eng::SystemClock().UtcNow();
}

} // namespace game
