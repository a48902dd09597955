/*
 * Feeds seconds by hand to a handler that keeps its running total in storage, and checks what it
 * reports. Whole minutes go out as a property, while thresholds go out as an event and are noted
 * in a stored list so that they are not sent twice. The fixture shares one ticker, session,
 * analytics recorder and storage among its handlers, so a test prepares the storage first and then
 * calls Make.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/application/IngameTimePassedHandler.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {
struct IngameTimePassedHandlerTest : ::testing::Test {
    std::unique_ptr<IngameTimePassedHandler> Make() {
        return std::make_unique<IngameTimePassedHandler>(ticker, session, analytics, data);
    }
    [[nodiscard]] int Total() const { return storage->GetInt(IngameTimePassedHandler::TotalSecondsKey); }

    // Declared first, so it is listening before the other members are built and outlives them.
    eng::test::LogCapture log;
    std::shared_ptr<analytics_test::ManualTicker> ticker = std::make_shared<analytics_test::ManualTicker>();
    std::shared_ptr<analytics_test::ManualSession> session =
        std::make_shared<analytics_test::ManualSession>();
    std::shared_ptr<analytics_test::RecordingAnalyticsService> analytics =
        std::make_shared<analytics_test::RecordingAnalyticsService>();
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
};
} // namespace

TEST_F(IngameTimePassedHandlerTest, CountsStoredSecondsAndReportsMinutesAndThresholds) {
    auto handler = Make();
    ticker->Tick(59);
    EXPECT_EQ(Total(), 59);
    EXPECT_TRUE(analytics->reports.empty());
    ticker->Tick();
    EXPECT_EQ(analytics->reports,
              (Strings{"444 property playtime_game=1", "444 event playtime session=1,time=1m"}));
    EXPECT_EQ(storage->GetString(IngameTimePassedHandler::HandledTimersKey), "[60]");

    // The session is read when the event is made, so the 5m event carries session 3 although
    // counting began in session 1.
    session->number.SetValue(3);
    ticker->Tick(240);
    // Seconds 61 to 300 add four minute properties (2 to 5) and one event for 300 seconds: 2 + 4 +
    // 1 = 7.
    EXPECT_EQ(analytics->reports.size(), 7u);
    EXPECT_EQ(analytics->reports.back(), "444 event playtime session=3,time=5m");
    EXPECT_EQ(analytics->reports.end()[-2], "444 property playtime_game=5");
    EXPECT_EQ(storage->GetString(IngameTimePassedHandler::HandledTimersKey), "[60,300]");
    // The count goes on every second without a flush of its own.
    EXPECT_EQ(storage->FlushCount(), 0u);
}

TEST_F(IngameTimePassedHandlerTest, GoesOnFromTheStoredTotalAndNeverRepeatsAThreshold) {
    // One tick makes 3600 seconds, which is minute 60 and also a threshold, but the list already
    // holds 3600, so only the property goes out.
    storage->SetInt(IngameTimePassedHandler::TotalSecondsKey, 3599);
    storage->SetString(IngameTimePassedHandler::HandledTimersKey, "[60,300,3600]");
    auto handler = Make();
    ticker->Tick();
    EXPECT_EQ(analytics->reports, (Strings{"444 property playtime_game=60"}));

    // A total that fell back reaches 60 again: the minute is reported, the threshold is not.
    analytics->reports.clear();
    // Written behind the back of a live handler: the next tick must read the total from storage,
    // for a copy kept in memory would go on to 3601.
    storage->SetInt(IngameTimePassedHandler::TotalSecondsKey, 59);
    ticker->Tick();
    EXPECT_EQ(analytics->reports, (Strings{"444 property playtime_game=1"}));
}

TEST_F(IngameTimePassedHandlerTest, CountsNothingOnceTheStoredTotalReachesFiftyDays) {
    struct Case {
        int stored;
        bool counts;
    };
    // Fifty days are 50 * 86,400 = 4,320,000 seconds. The last case starts one second below and
    // still counts all 60 ticks, up to 4,320,059, so a handler that has begun to count does not
    // stop at the limit.
    for (const Case& c : {Case{4'320'000, false}, Case{4'400'000, false}, Case{4'319'999, true}}) {
        storage->SetInt(IngameTimePassedHandler::TotalSecondsKey, c.stored);
        analytics->reports.clear();
        auto handler = Make();
        ticker->Tick(60);
        EXPECT_EQ(Total(), c.counts ? c.stored + 60 : c.stored) << c.stored;
        EXPECT_EQ(analytics->reports.empty(), !c.counts) << c.stored;
    }
}

TEST_F(IngameTimePassedHandlerTest, AnUnreadableHandledListIsLoggedAndReadAsNone) {
    storage->SetInt(IngameTimePassedHandler::TotalSecondsKey, 59);
    // The array is not closed, so it does not parse. With no threshold known as handled, second 60
    // is reported and the list is written afresh.
    storage->SetString(IngameTimePassedHandler::HandledTimersKey, "[60, \"x\"");
    auto handler = Make();
    ticker->Tick();
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, IngameTimePassedHandler::HandledTimersKey));
    EXPECT_EQ(analytics->reports.back(), "444 event playtime session=1,time=1m");
    EXPECT_EQ(storage->GetString(IngameTimePassedHandler::HandledTimersKey), "[60]");
}
