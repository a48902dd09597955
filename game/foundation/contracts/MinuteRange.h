#pragma once
// A time range of the in-game day in minutes (0 to 1440), the rule that the day schedule, the
// workshop schedules and the temperature tables share. The range holds minuteStart up to, not
// including, minuteEnd; a start above the end wraps past midnight; equal bounds hold nothing.
#include <string>

namespace game {

struct MinuteRange {
    int minuteStart = 0;
    int minuteEnd = 0;

    // Compared as floats, so fractional minutes count as they come.
    [[nodiscard]] bool IsInRange(float minute) const;
    // The bounds as "hh:mm" (1440 reads "24:00").
    [[nodiscard]] std::string GetStart() const { return FormatMinutes(minuteStart); }
    [[nodiscard]] std::string GetEnd() const { return FormatMinutes(minuteEnd); }

    [[nodiscard]] static std::string FormatMinutes(int minutes);
};

} // namespace game
