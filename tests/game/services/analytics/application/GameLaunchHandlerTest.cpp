/*
 * Builds two handlers over one storage to stand for two launches, and compares the reports that
 * each constructor makes on its own. The stored flag is the only thing that tells the second
 * launch from the first.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/AnalyticsAdapter.h"
#include "game/services/analytics/application/GameLaunchHandler.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using Strings = std::vector<std::string>;

TEST(GameLaunchHandlerTest, TheFirstLaunchAloneReportsLaunchFirstTime) {
    auto analytics = std::make_shared<analytics_test::RecordingAnalyticsService>();
    auto adapter = std::make_shared<AnalyticsAdapter>(analytics);
    auto storage = std::make_shared<eng::MemoryStorage>();
    auto data = std::make_shared<DataManager>(storage);

    GameLaunchHandler first(adapter, data);
    EXPECT_EQ(analytics->reports, (Strings{"444 event launch_first_time platform=GP",
                                           "444 event application_launch", "32 event af_app_opened"}));
    storage->SimulateCrash();
    // The fallback of 1 differs from the expected 0, so a flag that did not outlast the crash
    // would fail here.
    EXPECT_EQ(storage->GetInt(GameLaunchHandler::IsFirstLaunchKey, 1), 0);

    analytics->reports.clear();
    GameLaunchHandler second(adapter, data);
    EXPECT_EQ(analytics->reports, (Strings{"444 event application_launch", "32 event af_app_opened"}));
}
