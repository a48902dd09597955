/*
 * Builds short duration texts from a span's total hours and its minute and second components.
 */
#include "game/ui/popups/common/TimeSpanExtensions.h"

#include <cstdint>

#include "engine/core/Format.h"

namespace game::TimeSpanExtensions {
namespace {

// Whole hours in total, not the hour of the day: days are part of them.
int64_t WholeHours(eng::TimeSpan span) { return span.Ticks() / eng::TimeSpan::TicksPerHour; }

} // namespace

std::string ToColonSmartFormat(eng::TimeSpan span, const std::string& empty) {
    const int64_t hours = WholeHours(span);
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    // Seconds are dropped once there is an hour or a minute: 1 h 0 min 30 s gives "1h".
    if (hours > 0 && minutes > 0) return eng::Format("{0}h {1}m", hours, minutes);
    if (hours > 0) return eng::Format("{0}h", hours);
    if (minutes > 0) return eng::Format("{0}m", minutes);
    if (seconds > 0) return eng::Format("{0}s", seconds);
    // A positive span of less than a second ends up here too, since all three parts are then zero.
    return empty;
}

std::string ToColonFormat(eng::TimeSpan span) {
    return eng::Format("{0:D2}:{1:D2}", WholeHours(span), span.Minutes());
}

std::string ToLongFormat(eng::TimeSpan span) {
    return eng::Format("{0}h {1}m {2}s", WholeHours(span), span.Minutes(), span.Seconds());
}

std::string ToHourMinuteFormat(eng::TimeSpan span) {
    return eng::Format("{0}h {1}m", WholeHours(span), span.Minutes());
}

// Whole minutes are left out, not converted: 90 seconds gives "30s".
std::string ToSecondFormat(eng::TimeSpan span) { return eng::Format("{0}s", span.Seconds()); }

} // namespace game::TimeSpanExtensions
