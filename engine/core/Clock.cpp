/*
 * Builds UTC time from the system clock, reads the zone offset from the C library and adds the two
 * for local time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace eng {

DateTime Clock::Now() const { return UtcNow().ToLocalTime(LocalOffset()); }

DateTime SystemClock::UtcNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, so 1,500 ns become 15 ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace eng
