#pragma once
// Dates as Unix time, as the generator timers store them: whole seconds (or milliseconds) from
// 1970-01-01 00:00:00 UTC to the date's universal time, rounded down. A Local date converts with its
// own offset; an Unspecified one is taken as local time at the given offset (the device's, from its
// clock; none by default).
#include <cstdint>

#include "engine/core/DateTime.h"

namespace game {

[[nodiscard]] int64_t ToUnixTime(const eng::DateTime& dateTime,
                                 eng::TimeSpan localOffset = eng::TimeSpan::Zero());
[[nodiscard]] int64_t ToUnixTimeMilliSeconds(const eng::DateTime& dateTime,
                                             eng::TimeSpan localOffset = eng::TimeSpan::Zero());

} // namespace game
