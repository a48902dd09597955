/*
 * Checks when ApplicationSessionHandler opens a new session: once when it is built, and again on a
 * resume after at least six minutes of pause. Each new number is one above the stored one and is
 * written back at once. A test therefore prepares storage, builds a handler, and then drives
 * pause, clock and resume by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/services/analytics/application/ApplicationSessionHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using game::ApplicationSessionHandler;

namespace {
// The order of the members matters: data is built from storage, and clock is taken from the App
// inside t.
struct ApplicationSessionHandlerTest : ::testing::Test {
    eng::test::LogCapture log;
    eng::test::TestApp t;
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>(storage);
    std::shared_ptr<const eng::Clock> clock = t.app().ClockPtr();
};
} // namespace

TEST_F(ApplicationSessionHandlerTest, EveryLaunchStartsTheNextSessionStoredAndFlushed) {
    {
        ApplicationSessionHandler handler(data, clock);
        EXPECT_EQ(handler.SessionNumber().Value(), 1);
    }
    storage->SimulateCrash(); // only what was flushed survives
    // Reads the flushed 1 and moves on to 2. Had the first handler not flushed, this one would
    // start at 1 again.
    ApplicationSessionHandler second(data, clock);
    EXPECT_EQ(second.SessionNumber().Value(), 2);
    EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), 2);
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Info),
              (std::vector<std::string>{"[Application] New Session started (1)",
                                        "[Application] New Session started (2)"}));
}

TEST_F(ApplicationSessionHandlerTest, ANewSessionStartsOnlyAfterSixWholeMinutesInTheBackground) {
    struct Case {
        eng::TimeSpan away;
        int session;
    };
    // The limit is inclusive: 5:59 keeps session 1, 6:00 opens session 2. Two hours away also open
    // just one session, not one for every six minutes.
    const Case cases[] = {
        {eng::TimeSpan(0, 5, 59), 1},
        {eng::TimeSpan(0, 6, 0), 2},
        {eng::TimeSpan(2, 0, 0), 2},
        {eng::TimeSpan(0, 0, 0), 1},
    };
    for (const Case& c : cases) {
        // Puts each round back to session 1; otherwise the second row would already start at 2.
        storage->DeleteAll();
        ApplicationSessionHandler handler(data, clock);
        t.app().RaisePause(true);
        t.clock().Advance(c.away);
        t.app().RaisePause(false);
        EXPECT_EQ(handler.SessionNumber().Value(), c.session) << c.away.ToString();
        EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), c.session);
    }
}

TEST_F(ApplicationSessionHandlerTest, AResumeWithoutAPauseOrASecondResumeStartsNothing) {
    ApplicationSessionHandler handler(data, clock);
    // With no pause before it, this resume is ignored. The later pause of ten minutes gives
    // session 2, and the last resume changes nothing because its pause was already used up.
    t.app().RaisePause(false);
    t.app().RaisePause(true);
    t.clock().Advance(eng::TimeSpan(0, 10, 0));
    t.app().RaisePause(false);
    t.clock().Advance(eng::TimeSpan(0, 10, 0));
    t.app().RaisePause(false);
    EXPECT_EQ(handler.SessionNumber().Value(), 2);
}

TEST_F(ApplicationSessionHandlerTest, AStoredNumberOutOfRangeNeitherWrapsNorGoesNegative) {
    struct Case {
        int stored;
        int session;
    };
    // The largest int stays as it is, since adding one would overflow, and the value just below it
    // still rises by one. Negative numbers count as no earlier session: -5 gives 1, not -4.
    for (const Case& c : {Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                          Case{std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()},
                          Case{-5, 1}, Case{std::numeric_limits<int>::min(), 1}}) {
        storage->DeleteAll();
        storage->SetInt(ApplicationSessionHandler::SessionNumberKey, c.stored);
        ApplicationSessionHandler handler(data, clock);
        EXPECT_EQ(handler.SessionNumber().Value(), c.session) << c.stored;
        EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), c.session) << c.stored;
    }
}
