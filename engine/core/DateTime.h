#pragma once
// A calendar date and time in 100-nanosecond ticks since 0001-01-01 00:00, with a kind:
// Unspecified (game clock times such as the location's 1 January 2023, 09:00), Utc, or Local.
// A Local value also carries the UTC offset it was read with, so that its text round-trips.
// Comparison and arithmetic use the ticks alone.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace eng {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified,
                                int offsetMinutes = 0)
        : _ticks(ticks), _kind(kind), _offsetMinutes(kind == DateTimeKind::Local ? offsetMinutes : 0) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime FromUnixTimeSeconds(int64_t seconds); // Utc
    static DateTime FromUnixTimeMilliseconds(int64_t ms); // Utc

    [[nodiscard]] constexpr int64_t Ticks() const { return _ticks; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] TimeSpan LocalOffset() const { return TimeSpan::FromMinutes(_offsetMinutes); }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    [[nodiscard]] int Millisecond() const {
        return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000);
    }
    [[nodiscard]] DayOfWeek GetDayOfWeek() const {
        return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    [[nodiscard]] DateTime Date() const { return With(_ticks - _ticks % TimeSpan::TicksPerDay); }
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    [[nodiscard]] DateTime Add(TimeSpan t) const { return With(_ticks + t.Ticks()); }
    [[nodiscard]] DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
    [[nodiscard]] DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
    [[nodiscard]] DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
    [[nodiscard]] DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
    [[nodiscard]] DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Kind conversions. Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime(TimeSpan offset) const;
    [[nodiscard]] DateTime WithKind(DateTimeKind kind) const {
        return DateTime(_ticks, kind, _offsetMinutes);
    }

    [[nodiscard]] int64_t ToUnixTimeSeconds() const; // of the UTC instant
    [[nodiscard]] int64_t ToUnixTimeMilliseconds() const;

    // ISO 8601 that keeps the kind: "2023-01-01T09:00:00" (Unspecified), "...Z" (Utc),
    // "...+hh:mm" (Local); fractional seconds only when present, trailing zeros dropped.
    [[nodiscard]] std::string ToIsoString() const;
    [[nodiscard]] std::string ToString() const { return ToIsoString(); }
    // Reads the forms above (and a space in place of 'T', 1 to 7 fraction digits). A value with an
    // offset reads as Local with that offset.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ticks - o._ticks); }
    DateTime operator+(TimeSpan t) const { return Add(t); }
    DateTime operator-(TimeSpan t) const { return With(_ticks - t.Ticks()); }
    constexpr bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    constexpr auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    [[nodiscard]] DateTime With(int64_t ticks) const { return DateTime(ticks, _kind, _offsetMinutes); }
    void Split(int& year, int& month, int& day) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    int _offsetMinutes = 0;
};

} // namespace eng
