#include <gtest/gtest.h>

#include "engine/frontend/FramePacing.h"

TEST(FramePacingTest, VerticalSyncPacesByTheDisplayElseTheTargetFrameRate) {
    struct Case {
        int vSyncCount;
        int targetFrameRate;
        int refreshRate;
        double period;
    };
    const Case cases[] = {
        {1, 60, 144, 1.0 / 144}, // with sync on, the target frame rate does not count
        {2, 60, 120, 2.0 / 120}, // every second refresh
        {1, 60, 0, 1.0 / 60},    // a display that does not say its rate
        {0, 30, 144, 1.0 / 30},  {0, -1, 144, 0}, {0, 0, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(eng::frontend::FramePeriod(c.vSyncCount, c.targetFrameRate, c.refreshRate), c.period)
            << c.vSyncCount << " " << c.targetFrameRate << " " << c.refreshRate;
}
