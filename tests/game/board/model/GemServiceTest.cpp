/*
 * Checks the gem balance, from its start value through notification to what is stored, and the
 * conversion of dates to Unix time. The balance tests run on a storage that counts writes and
 * flushes, which separates a change that is announced from one that is merely saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "game/board/model/DateTimeExtensions.h"
#include "game/board/model/GemService.h"
#include "game/foundation/data/DataManager.h"
#include "tests/game/board/BoardFakes.h"

using namespace game;

TEST(GemServiceTest, TheBalanceStartsAtAHundredAndEveryChangeIsWrittenAtOnce) {
    auto storage = std::make_shared<game::test::CountingStorage>();
    GemService gems(std::make_shared<DataManager>(storage));
    std::vector<float> seen;
    // Subscribing delivers the current value at once, so 100 is seen before the first change.
    auto subscription = gems.Gems().Subscribe([&seen](float value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<float>{100}));

    gems.AddGems(-20);
    EXPECT_EQ(seen, (std::vector<float>{100, 80}));
    EXPECT_EQ(storage->GetFloat("Gems"), 80);
    EXPECT_EQ(storage->FlushCount(), 1u) << "saved at once";

    gems.AddGems(0);
    EXPECT_EQ(seen.size(), 2u) << "no change, nobody notified";
    // One write from -20 and one from 0; the starting 100 was not written.
    EXPECT_EQ(storage->FloatWrites("Gems"), 2) << "written all the same";

    gems.AddGems(-100.5f);
    EXPECT_EQ(gems.Gems().Value(), -20.5f) << "no lower bound: spenders check first";
    // 80 - 100.5 = -20.5. A second service on the same storage has to read this from there, as it
    // shares nothing else with the first.
    EXPECT_EQ(GemService(std::make_shared<DataManager>(storage)).Gems().Value(), -20.5f) << "read back";
}

TEST(DateTimeExtensionsTest, UnixTimeCountsFromTheEpochInUniversalTime) {
    const eng::DateTime oneSecond(1970, 1, 1, 0, 0, 1, 0, eng::DateTimeKind::Utc);
    EXPECT_EQ(ToUnixTime(oneSecond), 1);
    EXPECT_EQ(ToUnixTimeMilliSeconds(oneSecond), 1000);
    // 1000 + 1.5 ms is 1001.5, which becomes 1001.
    EXPECT_EQ(ToUnixTimeMilliSeconds(oneSecond.AddMilliseconds(1.5)), 1001) << "rounded down";
    // Half a second before the epoch is -0.5 s. Rounding down gives -1, where plain truncation
    // would give 0.
    EXPECT_EQ(ToUnixTime(eng::DateTime(1969, 12, 31, 23, 59, 59, 500, eng::DateTimeKind::Utc)), -1);

    const eng::DateTime utc(2024, 3, 1, 12, 0, 0, 0, eng::DateTimeKind::Utc);
    // 12:00 universal time reads 15:00 at this offset, but it is the same instant.
    const eng::DateTime local = utc.ToLocalTime(eng::TimeSpan::FromHours(3));
    EXPECT_EQ(ToUnixTime(local), ToUnixTime(utc));
    EXPECT_EQ(ToUnixTimeMilliSeconds(local), ToUnixTimeMilliSeconds(utc));

    // An unspecified date is local time at the device's offset.
    const eng::ManualClock clock(utc, eng::TimeSpan::FromHours(2));
    // 14:00 less the clock's 2 hours is 12:00, the universal time above.
    const eng::DateTime unspecified(2024, 3, 1, 14, 0, 0, 0, eng::DateTimeKind::Unspecified);
    EXPECT_EQ(ToUnixTime(unspecified, clock.LocalOffset()), ToUnixTime(utc));
}
