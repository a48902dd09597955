/*
 * Ticks a session timer by hand and checks its minute property and its threshold events, which
 * both start again when the session number changes. The last test checks the threshold tables
 * themselves, since the labels in the events depend on them. The handler here is part of the
 * fixture and is therefore subscribed before a test body begins.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/application/PlayTimeThresholds.h"
#include "game/services/analytics/application/SessionTimePassedHandler.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {
struct SessionTimePassedHandlerTest : ::testing::Test {
    std::shared_ptr<analytics_test::ManualTicker> ticker = std::make_shared<analytics_test::ManualTicker>();
    std::shared_ptr<analytics_test::ManualSession> session =
        std::make_shared<analytics_test::ManualSession>();
    std::shared_ptr<analytics_test::RecordingAnalyticsService> analytics =
        std::make_shared<analytics_test::RecordingAnalyticsService>();
    // Must stay below the three members it is built from, because members are initialised in the
    // order of their declaration.
    SessionTimePassedHandler handler{ticker, session, analytics};

    // Leaves out the property lines, which come every minute and would blur the count of threshold
    // events.
    Strings Events() const {
        Strings out;
        for (const std::string& r : analytics->reports)
            if (r.find(" event ") != std::string::npos) out.push_back(r);
        return out;
    }
};
} // namespace

TEST_F(SessionTimePassedHandlerTest, ReportsEveryMinuteAndEachSessionThresholdOnce) {
    ticker->Tick(60);
    EXPECT_EQ(analytics->reports, (Strings{"444 property playtime_session=1",
                                           "444 event playtime_per_session session=1,time=1m"}));
    // Brings the session to 600 seconds, where the minutes 1 to 10 have given one event each.
    ticker->Tick(600 - 60);
    const Strings events = Events();
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[1], "444 event playtime_per_session session=1,time=2m");
    EXPECT_EQ(events[9], "444 event playtime_per_session session=1,time=10m");
    // At 899 seconds the minutes 11 to 14 have passed without an event, as they are no thresholds;
    // the next tick makes 900, which is 15m.
    ticker->Tick(299);
    EXPECT_EQ(Events().size(), 10u);
    ticker->Tick();
    EXPECT_EQ(Events().back(), "444 event playtime_per_session session=1,time=15m");
}

TEST_F(SessionTimePassedHandlerTest, ANewSessionStartsTheCountAndTheThresholdsAgain) {
    // Stops 30 seconds into the second minute. Had the count been kept, the 60 ticks below would
    // pass second 120 and report minute 2 instead of minute 1.
    ticker->Tick(90);
    session->number.SetValue(2);
    EXPECT_EQ(handler.TotalSecondsPassed(), 0);
    analytics->reports.clear();
    ticker->Tick(60);
    EXPECT_EQ(analytics->reports, (Strings{"444 property playtime_session=1",
                                           "444 event playtime_per_session session=2,time=1m"}));
}

TEST(PlayTimeThresholdsTest, SessionThresholdsAreEveryMinuteToTenThenTheTotalOnes) {
    EXPECT_EQ(TotalPlayTimeThresholds.size(), 16u);
    // Ten single minutes and 16 total thresholds make 26 entries; 23 remain because three are in
    // both sets, 60 and 300 seconds among them.
    EXPECT_EQ(SessionPlayTimeThresholds.size(), 23u);
    for (int minute = 1; minute <= 10; ++minute)
        EXPECT_EQ(ThresholdLabel(SessionPlayTimeThresholds, minute * 60), std::to_string(minute) + "m");
    for (const PlayTimeThreshold& t : TotalPlayTimeThresholds)
        EXPECT_EQ(ThresholdLabel(SessionPlayTimeThresholds, t.seconds), t.label);
    // Two minutes is a threshold of a session only, so the total table has no label for it. 5400
    // seconds are 5400 / 3600 = 1.5 hours.
    EXPECT_EQ(ThresholdLabel(TotalPlayTimeThresholds, 120), std::nullopt);
    EXPECT_EQ(ThresholdLabel(TotalPlayTimeThresholds, 5400), "1.5h");
}
