#include "game/board/generators/TimerModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/board/model/DateTimeExtensions.h"

namespace game {

void TimerModel::UpdateAccesTimestamp(const eng::DateTime& date) {
    LastAccesTimestamp = ToUnixTimeMilliSeconds(date);
}

int GetSecondsPassed(const TimerModel& model, const eng::DateTime& now) {
    // The stored timestamp is outside input: the difference saturates rather than overflowing.
    int64_t passed = 0;
    if (__builtin_sub_overflow(ToUnixTimeMilliSeconds(now), model.LastAccesTimestamp, &passed))
        passed = model.LastAccesTimestamp < 0 ? std::numeric_limits<int64_t>::max()
                                              : std::numeric_limits<int64_t>::min();
    // Integer division truncates toward zero.
    return static_cast<int>(
        std::clamp<int64_t>(passed / 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace game
