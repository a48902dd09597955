/*
 * Drives a ticker through simulated frames and checks that its count of seconds runs from
 * construction, stands still while the app is paused and ends with Dispose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/services/analytics/application/ApplicationTimeSpentHandler.h"
#include "tests/support/TestApp.h"

using game::ApplicationTimeSpentHandler;

TEST(ApplicationTimeSpentHandlerTest, PublishesEachSecondInTheForegroundFromItsCreation) {
    eng::test::TestApp t;
    ApplicationTimeSpentHandler ticker;
    std::vector<int> seconds;
    auto subscription = ticker.OnSecondPassed().Subscribe([&](int s) { seconds.push_back(s); });

    t.Frames(120); // two seconds at 60 frames a second, before anyone started it
    EXPECT_FALSE(ticker.IsStarted());
    EXPECT_EQ(seconds, (std::vector<int>{1, 2}));

    // Three one-second frames pass under the pause and add nothing; the two after it carry on with
    // 3 and 4.
    t.app().RaisePause(true);
    t.Frames(3, 1.0);
    t.app().RaisePause(false);
    t.Frames(2, 1.0);
    EXPECT_EQ(seconds, (std::vector<int>{1, 2, 3, 4}));

    ticker.Dispose();
    t.Frames(2, 1.0);
    EXPECT_EQ(seconds.size(), 4u);
}
