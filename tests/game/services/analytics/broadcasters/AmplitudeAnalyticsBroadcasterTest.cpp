/*
 * Runs the broadcaster against a recording SDK and reads back the calls it made, in order and with
 * their parameters. Construction alone sets the client up and opens a session, after which pausing
 * and resuming the app end and start it. The value type then decides which SDK call a user
 * property takes, while event maps pass through as they are. Tests that look only at later calls
 * clear the sink first.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/broadcasters/AmplitudeAnalyticsBroadcaster.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using eng::sdk::StandInNetwork::ProductAnalytics;
using Strings = std::vector<std::string>;

namespace {
// The fixture is a base class, so its SDKs and test app exist before the broadcaster member is
// built from them.
struct AmplitudeAnalyticsBroadcasterTest : ::testing::Test, analytics_test::AnalyticsFixture {
    AmplitudeAnalyticsBroadcaster broadcaster{sdks.productAnalytics, "0123456789abcdef0123456789abcdef",
                                              false, true};
};
} // namespace

TEST_F(AmplitudeAnalyticsBroadcasterTest, SetsTheClientUpAndFollowsThePauseWithTheSession) {
    // The pause gives EndSession and the return a second StartSession; the first one came from
    // construction.
    t.app().RaisePause(true);
    t.app().RaisePause(false);
    EXPECT_EQ(sink->Trace(ProductAnalytics), (Strings{"SetServerUrl", "SetLogging", "TrackSessionEvents",
                                                      "Init", "StartSession", "EndSession", "StartSession"}));
    // Indexes follow the trace: 0 is the server URL, 1 logging (off), 2 session events (on) and 3
    // Init, where the sink notes that a key was given and not the key itself.
    const auto calls = sink->Calls(ProductAnalytics);
    EXPECT_EQ(calls[0].params,
              (eng::sdk::ValueMap{{"url", std::string(AmplitudeAnalyticsBroadcaster::ServerUrl)}}));
    EXPECT_EQ(calls[1].params, (eng::sdk::ValueMap{{"enabled", false}}));
    EXPECT_EQ(calls[2].params, (eng::sdk::ValueMap{{"enabled", true}}));
    EXPECT_EQ(calls[3].params, (eng::sdk::ValueMap{{"hasKey", true}}));
}

TEST_F(AmplitudeAnalyticsBroadcasterTest, TypesUserPropertiesByTheirValue) {
    struct Case {
        eng::sdk::Value value;
        const char* call;
        eng::sdk::Value recorded;
    };
    // Only int32, float and bool have typed calls here; the rest travels as text. So 1.5f stays a
    // number while the double 2.5 becomes "2.5", and int64 5 becomes "5".
    const Case cases[] = {
        {int32_t{3}, "SetUserPropertyInt", int32_t{3}},
        {1.5f, "SetUserPropertyFloat", 1.5f},
        {true, "SetUserPropertyBool", true},
        {std::monostate{}, "SetUserPropertyString", std::string("null")},
        {int64_t{5}, "SetUserPropertyString", std::string("5")},
        {2.5, "SetUserPropertyString", std::string("2.5")},
        {std::string("GP"), "SetUserPropertyString", std::string("GP")},
    };
    for (const Case& c : cases) {
        sink->Clear();
        broadcaster.SetProperty("p", c.value);
        // Exactly one call per property, so no value is sent both typed and as text.
        ASSERT_EQ(sink->Calls().size(), 1u);
        EXPECT_EQ(sink->Calls()[0].call, c.call);
        EXPECT_EQ(*sink->Calls()[0].params.Find("value"), c.recorded) << c.call;
    }
}

TEST_F(AmplitudeAnalyticsBroadcasterTest, LogsEventsWithTheirMapUnchanged) {
    // The double 0.5 stays a double here, whereas a double set as a user property is turned into
    // text.
    const eng::sdk::ValueMap map{{"session", 1}, {"time", std::string("1m")}, {"ratio", 0.5}};
    broadcaster.SendEvent("playtime", std::make_shared<const eng::sdk::ValueMap>(map));
    EXPECT_EQ(sink->Calls().back().call, "LogEvent");
    EXPECT_EQ(sink->Calls().back().params, map);
}

TEST_F(AmplitudeAnalyticsBroadcasterTest, AddsToPropertiesByType) {
    sink->Clear();
    broadcaster.AddProperty("coins", 2);
    broadcaster.AddProperty("ratio", 0.5f);
    broadcaster.AddProperty("tag", std::monostate{});
    EXPECT_EQ(
        sink->Trace(ProductAnalytics),
        (Strings{"AddUserPropertyInt coins", "AddUserPropertyFloat ratio", "AddUserPropertyString tag"}));
    // A null has no type to choose by, so it takes the string call with the word null.
    EXPECT_EQ(*sink->Calls()[2].params.Find("value"), eng::sdk::Value(std::string("null")));
}
