/*
 * Checks the minute range rule that three config records share, the hour and minute text of its
 * bounds, and the choice of a temperature by furnace mode and wind. One table of cases runs
 * through each of the three records, so a record that drifts from the others fails on its own
 * line. The records are filled in by hand, with no config loading.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/foundation/contracts/ManufactureScheduleConfig.h"
#include "game/foundation/contracts/TemperatureConfig.h"

using namespace game;

TEST(MinuteRangeTest, HoldsTheStartButNotTheEndAndWrapsPastMidnight) {
    struct Case {
        int start;
        int end;
        float minute;
        bool expected;
    };
    // A start greater than the end means the range runs over midnight: 1320 to 360 holds 1320 up
    // to 1439 and then 0 up to 359. Equal bounds hold nothing, so 600 to 600 is an empty range and
    // not a whole day.
    const Case cases[] = {
        {480, 1020, 480, true},     {480, 1020, 1019.5f, true}, {480, 1020, 1020, false},
        {480, 1020, 479.9f, false}, {1320, 360, 1320, true},    {1320, 360, 1439, true},
        {1320, 360, 0, true},       {1320, 360, 359, true},     {1320, 360, 360, false},
        {1320, 360, 1000, false},   {600, 600, 600, false},     {600, 600, 0, false},
    };
    for (const Case& c : cases) {
        // The three records share the rule.
        MainSchedulePhaseConfig phase;
        phase.minuteStart = c.start;
        phase.minuteEnd = c.end;
        TemperatureConfig temperature;
        temperature.minuteStart = c.start;
        temperature.minuteEnd = c.end;
        SimpleManufactureScheduleConfigSO workshop;
        workshop.minuteStart = c.start;
        workshop.minuteEnd = c.end;
        EXPECT_EQ(phase.IsInRange(c.minute), c.expected) << c.start << "-" << c.end << " at " << c.minute;
        EXPECT_EQ(temperature.IsInRange(c.minute), c.expected);
        EXPECT_EQ(workshop.IsInRange(c.minute), c.expected);
    }
}

TEST(MinuteRangeTest, BoundsReadAsHoursAndMinutes) {
    MainSchedulePhaseConfig phase;
    // 545 is 9 * 60 + 5, which shows both parts padded to two digits. 1440 stays "24:00", so an
    // end at midnight reads differently from a start at 0.
    phase.minuteStart = 545;
    phase.minuteEnd = 1440;
    EXPECT_EQ(phase.GetStart(), "09:05");
    EXPECT_EQ(phase.GetEnd(), "24:00");
    EXPECT_EQ(MinuteRange::FormatMinutes(0), "00:00");
}

TEST(TemperatureConfigTest, ReadsTheTemperatureOfTheModeCalmOrWindy) {
    TemperatureConfig t;
    // The six values differ from one another, so a swapped mode or wind flag cannot pass by luck.
    t.t0 = -20;
    t.t1 = -5;
    t.t2 = 5;
    t.t0w = -25;
    t.t1w = -10;
    t.t2w = 0;
    EXPECT_EQ(t.GetTemperature(FurnaceMode::Mode2, true), 0);
    EXPECT_EQ(t.GetTemperature(FurnaceMode::Mode2, false), 5);
    EXPECT_EQ(t.GetTemperature(FurnaceMode::Mode1, true), -10);
    EXPECT_EQ(t.GetTemperature(FurnaceMode::None, false), -20);
    EXPECT_EQ(t.GetTemperature(static_cast<FurnaceMode>(7), true), -25) << "an unknown mode reads as None";
}
