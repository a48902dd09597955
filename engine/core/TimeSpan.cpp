#include "engine/core/TimeSpan.h"

#include <cstdio>

namespace eng {

std::string TimeSpan::ToString() const {
    const bool negative = _ticks < 0;
    // Work on the magnitude; the minimum value cannot be negated, so clamp it by one tick.
    const uint64_t t = negative ? static_cast<uint64_t>(-(_ticks + 1)) + 1 : static_cast<uint64_t>(_ticks);
    const uint64_t days = t / TicksPerDay;
    char buf[64];
    std::string s = negative ? "-" : "";
    if (days > 0) s += std::to_string(days) + ".";
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>((t / TicksPerHour) % 24),
                  static_cast<int>((t / TicksPerMinute) % 60), static_cast<int>((t / TicksPerSecond) % 60));
    s += buf;
    const int fraction = static_cast<int>(t % TicksPerSecond);
    if (fraction != 0) {
        std::snprintf(buf, sizeof buf, ".%07d", fraction);
        s += buf;
    }
    return s;
}

} // namespace eng
