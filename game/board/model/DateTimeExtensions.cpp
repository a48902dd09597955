/*
 * Pins a date of unspecified kind to the given local offset, then lets the date count its own Unix
 * time.
 */
#include "game/board/model/DateTimeExtensions.h"

namespace game {
namespace {

eng::DateTime AsInstant(const eng::DateTime& dateTime, eng::TimeSpan localOffset) {
    if (dateTime.Kind() != eng::DateTimeKind::Unspecified) return dateTime;
    // Whole minutes only, cut toward zero: an offset of 90 seconds becomes 1, and -90 seconds
    // becomes -1.
    const int minutes = static_cast<int>(localOffset.Ticks() / eng::TimeSpan::TicksPerMinute);
    return eng::DateTime(dateTime.Ticks(), eng::DateTimeKind::Local, minutes);
}

} // namespace

int64_t ToUnixTime(const eng::DateTime& dateTime, eng::TimeSpan localOffset) {
    return AsInstant(dateTime, localOffset).ToUnixTimeSeconds();
}

int64_t ToUnixTimeMilliSeconds(const eng::DateTime& dateTime, eng::TimeSpan localOffset) {
    return AsInstant(dateTime, localOffset).ToUnixTimeMilliseconds();
}

} // namespace game
