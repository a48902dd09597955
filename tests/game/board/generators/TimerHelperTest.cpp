// A stored timer is outside input: timestamps and waits at the ends of their ranges catch up with
// the time without overflowing, and leave a timer within its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/board/generators/TimerHelper.h"
#include "game/board/model/DateTimeExtensions.h"
#include "tests/support/TestApp.h"

using namespace game;

TEST(TimerHelperTest, StoredTimestampsAndWaitsOutOfRangeLeaveATimerWithinItsBounds) {
    eng::test::TestApp t;
    const GeneratorModel generator{5, 60};
    const int64_t now = ToUnixTimeMilliSeconds(t.clock().UtcNow());
    struct Case {
        int64_t timestamp;
        float rate;
        int capacity; // afterwards
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c :
         {Case{std::numeric_limits<int64_t>::min(), 10, 5}, Case{std::numeric_limits<int64_t>::max(), 10, 1},
          Case{now, nan, 2}, Case{now, inf, 2}, Case{now, -inf, 2}, Case{now - 30'000, 20, 2},
          Case{now, -5, 2}}) {
        TimerModel model{"Board_x", 1, c.rate, c.timestamp};
        const auto timer = TimerHelper(t.app().ClockPtr()).RestoreTimer(generator, model);
        EXPECT_EQ(model.CurrentCapacity, c.capacity) << c.timestamp << " " << c.rate;
        EXPECT_TRUE(std::isfinite(model.CurrentRestoreRate)) << c.timestamp << " " << c.rate;
        EXPECT_GE(model.CurrentRestoreRate, 0) << c.timestamp << " " << c.rate;
        EXPECT_LE(model.CurrentRestoreRate, 60) << c.timestamp << " " << c.rate;
        EXPECT_EQ(model.LastAccesTimestamp, now);
    }
}
