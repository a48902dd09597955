#include "game/board/model/DateTimeExtensions.h"

#include "engine/core/App.h"

namespace game {
namespace {

eng::DateTime AsInstant(const eng::DateTime& dateTime) {
    if (dateTime.Kind() != eng::DateTimeKind::Unspecified) return dateTime;
    const eng::TimeSpan offset =
        eng::App::HasCurrent() ? eng::App::Current().GetClock().LocalOffset() : eng::TimeSpan::Zero();
    const int minutes = static_cast<int>(offset.Ticks() / eng::TimeSpan::TicksPerMinute);
    return eng::DateTime(dateTime.Ticks(), eng::DateTimeKind::Local, minutes);
}

} // namespace

int64_t ToUnixTime(const eng::DateTime& dateTime) { return AsInstant(dateTime).ToUnixTimeSeconds(); }

int64_t ToUnixTimeMilliSeconds(const eng::DateTime& dateTime) {
    return AsInstant(dateTime).ToUnixTimeMilliseconds();
}

} // namespace game
