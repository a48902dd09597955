/*
 * Checks that a session number is reported on the second frame after it is set, both for the
 * number present at Initialize and for a later change. The delay belongs to the handler, so
 * destroying it must cancel a report still waiting.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/application/SessionEventHandler.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using Strings = std::vector<std::string>;

TEST(SessionEventHandlerTest, ReportsEachSessionNumberTwoFramesAfterItIsSet) {
    eng::test::TestApp t;
    auto session = std::make_shared<analytics_test::ManualSession>();
    auto analytics = std::make_shared<analytics_test::RecordingAnalyticsService>();
    SessionEventHandler handler(session, analytics);
    handler.Initialize();

    t.Frame();
    EXPECT_TRUE(analytics->reports.empty());
    t.Frame();
    EXPECT_EQ(analytics->reports, (Strings{"444 property session_number=1"}));

    session->number.SetValue(2);
    t.Frame();
    EXPECT_EQ(analytics->reports.size(), 1u);
    t.Frame();
    EXPECT_EQ(analytics->reports,
              (Strings{"444 property session_number=1", "444 property session_number=2"}));
}

TEST(SessionEventHandlerTest, AHandlerGoneBeforeTheTwoFramesReportsNothing) {
    eng::test::TestApp t;
    auto session = std::make_shared<analytics_test::ManualSession>();
    auto analytics = std::make_shared<analytics_test::RecordingAnalyticsService>();
    {
        // The scope ends the handler after one of its two frames. Session and recorder live on, so
        // a report left pending would show up in the frames that follow.
        SessionEventHandler handler(session, analytics);
        handler.Initialize();
        t.Frame();
    }
    t.Frames(3);
    EXPECT_TRUE(analytics->reports.empty());
}
