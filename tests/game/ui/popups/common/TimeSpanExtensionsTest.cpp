/*
 * Pins the texts made from a time span: the smart form with a fallback for spans that have nothing
 * to show, and the forms with fixed units. Hours are counted in total across days in both groups.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/popups/common/TimeSpanExtensions.h"

using namespace game;
using eng::TimeSpan;

TEST(TimeSpanExtensionsTest, SmartFormatShowsTheLargestUnitsAndWholeHoursInTotal) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // TimeSpan(1, 2, 10, 0) is a day, two hours and ten minutes, so 24 + 2 gives "26h 10m". A zero
    // unit is dropped, and seconds appear only below a minute.
    for (const Case& c :
         {Case{TimeSpan(2, 15, 0), "2h 15m"}, Case{TimeSpan(2, 0, 30), "2h"},
          Case{TimeSpan(0, 15, 30), "15m"}, Case{TimeSpan::FromSeconds(45), "45s"},
          Case{TimeSpan(26, 5, 0), "26h 5m"}, Case{TimeSpan(1, 2, 10, 0), "26h 10m"},
          Case{TimeSpan::FromMinutes(120), "2h"}, Case{TimeSpan::Zero(), "none"},
          Case{TimeSpan::FromMilliseconds(400), "none"}, Case{TimeSpan::FromMinutes(-5), "none"}})
        EXPECT_EQ(TimeSpanExtensions::ToColonSmartFormat(c.span, "none"), c.expected) << c.expected;
}

TEST(TimeSpanExtensionsTest, TheOtherFormats) {
    const TimeSpan span(26, 5, 7);
    EXPECT_EQ(TimeSpanExtensions::ToColonFormat(TimeSpan(2, 5, 0)), "02:05");
    EXPECT_EQ(TimeSpanExtensions::ToColonFormat(span), "26:05");
    EXPECT_EQ(TimeSpanExtensions::ToLongFormat(span), "26h 5m 7s");
    EXPECT_EQ(TimeSpanExtensions::ToHourMinuteFormat(span), "26h 5m");
    // Only the seconds part is shown, 7, not the span's total of 93907 seconds.
    EXPECT_EQ(TimeSpanExtensions::ToSecondFormat(span), "7s");
}
