/*
 * Holds one signed count of ticks and derives the rest from it: constructors and From functions
 * scale their arguments to ticks, Total functions express the whole span in one unit, and Days to
 * Milliseconds pick out single parts. Arithmetic works on the raw count, so results must stay
 * within int64_t.
 */
#pragma once
// A duration in 100-nanosecond ticks, as the game's saved dates and timers count it.
#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

namespace eng {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Parts may exceed their usual range or be negative: (0, 90, 0) equals (1, 30, 0). With four
    // arguments the first is days, not hours.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond) {}

    static TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    // Fractional values round to the nearest tick.
    static TimeSpan FromMilliseconds(double v) { return FromUnits(v, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double v) { return FromUnits(v, TicksPerSecond); }
    static TimeSpan FromMinutes(double v) { return FromUnits(v, TicksPerMinute); }
    static TimeSpan FromHours(double v) { return FromUnits(v, TicksPerHour); }
    static TimeSpan FromDays(double v) { return FromUnits(v, TicksPerDay); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    [[nodiscard]] constexpr int64_t Ticks() const { return _ticks; }
    // Beyond 2^53 ticks, about 28.5 years, the conversion to double can lose single ticks.
    [[nodiscard]] double TotalMilliseconds() const {
        return static_cast<double>(_ticks) / TicksPerMillisecond;
    }
    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    [[nodiscard]] double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    [[nodiscard]] double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    [[nodiscard]] double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    // Whole components, truncated toward zero like the clock's own parts.
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // The division drops the smaller units and the remainder the larger ones. Each part carries
    // the sign: for -90 minutes Hours() is -1 and Minutes() is -30, while TotalHours() is -1.5.
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>((_ticks / TicksPerMillisecond) % 1000);
    }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    // The smallest int64_t has no positive counterpart and must not be negated.
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    TimeSpan& operator+=(TimeSpan o) {
        _ticks += o._ticks;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        _ticks -= o._ticks;
        return *this;
    }
    // Orders by ticks; defaulting it also provides ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the constant form.
    [[nodiscard]] std::string ToString() const;

private:
    // llround takes halves away from zero, so v and -v give opposite spans. The product must fit
    // int64_t, which for seconds means a v below about 922 billion; NaN has no defined result.
    static TimeSpan FromUnits(double v, int64_t unit) {
        return TimeSpan(static_cast<int64_t>(std::llround(v * static_cast<double>(unit))));
    }
    int64_t _ticks = 0;
};

} // namespace eng
