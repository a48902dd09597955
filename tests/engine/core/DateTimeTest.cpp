/*
 * Checks the calendar arithmetic, ISO text, Unix time and spans of DateTime and TimeSpan, and the
 * form of new Guids. A DateTime holds ticks of 100 nanoseconds, a kind and, for local times, an
 * offset from UTC. Its ticks are those of the clock shown, so conversions to Unix time have to
 * take the offset off again.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;

TEST(DateTimeTest, CalendarPartsAndDayOfWeek) {
    const DateTime d(2023, 1, 1, 9, 0, 0);
    EXPECT_EQ(d.Year(), 2023);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 1);
    EXPECT_EQ(d.Hour(), 9);
    EXPECT_EQ(d.GetDayOfWeek(), eng::DayOfWeek::Sunday);
    const DateTime leap(2024, 2, 29, 23, 59, 59, 999);
    // One millisecond past the last one of 29 February carries through every part into March.
    EXPECT_EQ(leap.AddMilliseconds(1).Month(), 3);
    EXPECT_EQ(leap.DayOfYear(), 60);
    // 31 January plus a month has no matching day, so it ends on the last day of February, the
    // 29th in 2024.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).Day(), 29);
    EXPECT_EQ((DateTime(2023, 1, 2) - DateTime(2023, 1, 1)).TotalHours(), 24);
}

TEST(DateTimeTest, TextRoundTripsKeepTheKind) {
    struct Case {
        DateTime value;
        std::string text;
    };
    // The text shows the kind: nothing when unspecified, Z for UTC, an offset for local. Trailing
    // zeros of a fraction are dropped, so 1,234,500 ticks are written as .12345, and -330 minutes
    // becomes -05:30.
    const Case cases[] = {
        {DateTime(2023, 1, 1, 9, 0, 0), "2023-01-01T09:00:00"},
        {DateTime(2026, 12, 30, 5, 41, 7, 0, DateTimeKind::Utc), "2026-12-30T05:41:07Z"},
        {DateTime(2026, 12, 30, 5, 41, 7, 0, DateTimeKind::Utc).ToLocalTime(TimeSpan::FromHours(2)),
         "2026-12-30T07:41:07+02:00"},
        {DateTime(DateTime(2026, 1, 2, 3, 4, 5).Ticks() + 1'234'500, DateTimeKind::Utc),
         "2026-01-02T03:04:05.12345Z"},
        {DateTime(DateTime(2026, 1, 2).Ticks() + 1, DateTimeKind::Local, -330),
         "2026-01-02T00:00:00.0000001-05:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.text);
        const auto back = DateTime::Parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
        EXPECT_EQ(back->ToIsoString(), c.text);
    }
}

TEST(DateTimeTest, ParseAcceptsShortFractionsAndRejectsGarbage) {
    EXPECT_EQ(DateTime::Parse("2023-01-01T09:00:00.5")->Millisecond(), 500);
    // Digits past the seventh are cut, not rounded: .123456789 gives 1234567 ticks.
    EXPECT_EQ(DateTime::Parse("2023-01-01T09:00:00.123456789Z")->Ticks() % TimeSpan::TicksPerSecond, 1234567);
    EXPECT_EQ(DateTime::Parse("2023-01-01")->Hour(), 0);
    for (const char* bad : {"", "2023-13-01T00:00:00", "2023-02-30", "2023-01-01T25:00:00", "yesterday",
                            "2023-01-01T09:00:00+0200", "2023-01-01T09:00:00Zjunk"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(DateTimeTest, UnixConversionsCountTheUtcInstant) {
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000).ToIsoString(), "2023-11-14T22:13:20Z");
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'700'000'000'123).ToUnixTimeMilliseconds(),
              1'700'000'000'123);
    // 3600 seconds is 01:00 UTC, shown as 04:00 at +3 hours. The instant stays the same.
    const DateTime local = DateTime::FromUnixTimeSeconds(3600).ToLocalTime(TimeSpan::FromHours(3));
    EXPECT_EQ(local.Hour(), 4);
    EXPECT_EQ(local.ToUnixTimeSeconds(), 3600);
    // Rounds down, not toward zero, so a millisecond before the epoch belongs to second -1.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
}

TEST(TimeSpanTest, PartsAndText) {
    const TimeSpan t = TimeSpan::FromHours(26.5) + TimeSpan::FromSeconds(3);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 30);
    EXPECT_EQ(t.ToString(), "1.02:30:03");
    EXPECT_EQ((-TimeSpan::FromMinutes(90)).ToString(), "-01:30:00");
    // The half millisecond is kept: 1.5 times 10,000 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
}

TEST(GuidTest, NewGuidsAreDistinctLowercaseAndParse) {
    const auto a = eng::Guid::NewGuid();
    const auto b = eng::Guid::NewGuid();
    EXPECT_NE(a, b);
    const std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
    // Position 14 follows two groups of 8 and 4 digits and their hyphens. It holds the UUID
    // version, 4 for random ones.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(eng::Guid::Parse(text), a);
    EXPECT_FALSE(eng::Guid::Parse("not-a-guid").has_value());
}
