/*
 * Converts between a single tick count and calendar dates, Unix time and ISO text. Calendar fields
 * are not stored: each getter for year, month or day works them out again from the ticks through
 * Split, and DateToTicks goes the other way. The ticks of a Local value are its own clock reading,
 * so Unix time first subtracts the offset by way of ToUniversalTime, while text output prints the
 * reading and appends the offset.
 */
#include "engine/core/DateTime.h"

#include <cassert>
#include <cstdio>

namespace eng {
namespace {

constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Counts the whole days before the date: 365 for each full year, plus the leap days of those
// years, plus the days of earlier months. 1 January 1970 gives 718,685 + 492 - 19 + 4 = 719,162
// days, which is UnixEpochTicks. The month must already be 1 to 12, as it indexes the table.
int64_t DateToTicks(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    const int64_t y = year - 1;
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Takes exactly len digits, with no sign or spaces, and leaves out untouched on failure.
bool ReadInt(std::string_view s, size_t pos, size_t len, int& out) {
    if (pos + len > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + len; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

} // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond),
      _kind(kind) {
    assert(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month));
}

// Peels off 400-, 100-, 4- and 1-year blocks in turn; what remains is the zero-based day of the
// year.
void DateTime::Split(int& year, int& month, int& day) const {
    int64_t n = _ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year block would count as a fifth century, since its fourth century
    // has one day more. 31 December 2000 leaves 146,096 days, and 146,096 / 36,524 is 4. The clamp
    // on y1 does the same for the last day of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // No month is longer than 31 days, so dividing by 32 never guesses too late a month, and the
    // loop only moves forward. Day 59 of a common year starts at month 2, steps to 3 and gives 1
    // March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m])
        ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    Split(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Split(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Split(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    return static_cast<int>((_ticks - DateToTicks(Year(), 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Split(y, m, d);
    // Months are counted from zero so that division carries the year: January 2023 less one month
    // is 24,275, which is year 2022, remainder 11, so December.
    int total = (y * 12 + (m - 1)) + months;
    y = total / 12;
    m = total % 12 + 1;
    // 31 January plus one month becomes 28 or 29 February instead of running into March.
    if (d > DaysInMonth(y, m)) d = DaysInMonth(y, m);
    return DateTime(DateToTicks(y, m, d) + _ticks % TimeSpan::TicksPerDay, _kind, _offsetMinutes);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The constructor keeps an offset only for Local, so an Unspecified value subtracts zero and
    // just changes kind.
    return DateTime(_ticks - static_cast<int64_t>(_offsetMinutes) * TimeSpan::TicksPerMinute,
                    DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(TimeSpan offset) const {
    // A Local value gives up its old offset first, or the two would add up: 10:00 at +02:00, asked
    // for at +03:00, goes through 08:00 to 11:00.
    const DateTime utc = _kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    const int minutes = static_cast<int>(offset.Ticks() / TimeSpan::TicksPerMinute);
    return DateTime(utc._ticks + offset.Ticks(), DateTimeKind::Local, minutes);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
    return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    const int64_t t = ToUniversalTime()._ticks - UnixEpochTicks;
    // floor division, as the Unix helpers do for dates before 1970
    return t >= 0 ? t / TimeSpan::TicksPerSecond
                  : -((-t + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

// Rounds down as the seconds version does: one tick before the epoch is -1, not 0.
int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t t = ToUniversalTime()._ticks - UnixEpochTicks;
    return t >= 0 ? t / TimeSpan::TicksPerMillisecond
                  : -((-t + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Split(y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    std::string s = buf;
    int fraction = static_cast<int>(_ticks % TimeSpan::TicksPerSecond);
    if (fraction != 0) {
        std::snprintf(buf, sizeof buf, ".%07d", fraction);
        std::string f = buf;
        // The fraction is not zero here, so a digit remains to stop the loop: 5,000,000 ticks
        // print as ".5000000" and end as ".5".
        while (f.back() == '0')
            f.pop_back();
        s += f;
    }
    if (_kind == DateTimeKind::Utc) {
        s += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const int off = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
        s += buf;
    }
    return s;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    // The length test stands before the separators are indexed, so short text fails without
    // reading past its end.
    if (!ReadInt(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !ReadInt(s, 5, 2, mo) || s[7] != '-' ||
        !ReadInt(s, 8, 2, d))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as a table index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    size_t pos = 10;
    int64_t fraction = 0;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        if (!ReadInt(s, pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' ||
            !ReadInt(s, pos + 4, 2, mi))
            return std::nullopt;
        pos += 6;
        // Seconds may be left out and then count as zero, but a colon must be followed by two
        // digits.
        if (pos < s.size() && s[pos] == ':') {
            if (!ReadInt(s, pos + 1, 2, se)) return std::nullopt;
            pos += 3;
        }
        if (h > 23 || mi > 59 || se > 59) return std::nullopt;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // Digits after the seventh are read past but dropped, so the value is cut, not
                // rounded.
                if (digits < 7) {
                    fraction = fraction * 10 + (s[pos] - '0');
                    ++digits;
                }
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            // Scales a short fraction up to ticks: ".5" reads as 5 and becomes 5,000,000.
            for (int i = digits; i < 7; ++i)
                fraction *= 10;
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    // The zone mark must end the text; anything else left over fails the parse. It may also follow
    // a bare date.
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            kind = DateTimeKind::Utc;
        } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
            int oh = 0, om = 0;
            if (!ReadInt(s, pos + 1, 2, oh) || !ReadInt(s, pos + 4, 2, om)) return std::nullopt;
            offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
            kind = DateTimeKind::Local;
        } else {
            return std::nullopt;
        }
    }
    // The clock reading is stored as written, and the offset goes beside it without being
    // subtracted.
    const int64_t ticks = DateToTicks(y, mo, d) + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
                          se * TimeSpan::TicksPerSecond + fraction;
    return DateTime(ticks, kind, offset);
}

} // namespace eng
