/*
 * Tests a minute against a daily range and prints minutes as clock text.
 */
#include "game/foundation/contracts/MinuteRange.h"

#include "engine/core/Format.h"

namespace game {

bool MinuteRange::IsInRange(float minute) const {
    if (minuteStart == minuteEnd) return false;
    const auto start = static_cast<float>(minuteStart);
    const auto end = static_cast<float>(minuteEnd);
    if (minuteStart < minuteEnd) return minute >= start && minute < end;
    // With 1320 to 360, minutes 1380 and 100 are inside and 720 is not.
    return minute >= start || minute < end;
}

std::string MinuteRange::FormatMinutes(int minutes) {
    return eng::Format("{0:D2}:{1:D2}", minutes / 60, minutes % 60);
}

} // namespace game
