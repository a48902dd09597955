/*
 * Checks the log lines of a broadcaster that writes reports to the log and sends them to no SDK.
 * One test covers its float formatting alone, the other the whole text of properties and events,
 * including nulls and an empty map.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/broadcasters/EditorAnalyticsBroadcaster.h"
#include "tests/support/LogCapture.h"

using game::EditorAnalyticsBroadcaster;

TEST(EditorAnalyticsBroadcasterTest, FormatsFloatsWithGroupsAndAtMostFiveDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // Thousands are grouped, trailing zeros and a lone leading zero are dropped, and the fifth
    // decimal is rounded: 0.123456 gives .12346 and 1.999999 gives 2. As a float, 1e20 is really
    // 100000002004087734272, so the zeros expected in its text require a short decimal form, not
    // the exact binary value.
    const Case cases[] = {
        {1234.5f, "1,234.5"},
        {0.5f, ".5"},
        {0.f, ""},
        {-1234.5f, "-1,234.5"},
        {1234567.f, "1,234,567"},
        {0.123456f, ".12346"},
        {2.5f, "2.5"},
        {1.999999f, "2"},
        {0.000004f, ""},
        {0.000005f, ".00001"},
        {99999.999f, "100,000"},
        {-0.25f, "-.25"},
        {1e20f, "100,000,000,000,000,000,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorAnalyticsBroadcaster::FormatFloat(c.value), c.text) << c.value;
}

TEST(EditorAnalyticsBroadcasterTest, WritesOneInfoLinePerReport) {
    // Must exist before the first report, since it catches only what is logged during its
    // lifetime.
    eng::test::LogCapture log;
    EditorAnalyticsBroadcaster broadcaster;
    broadcaster.SetProperty("playtime_game", 1);
    broadcaster.SetProperty("cohort", std::monostate{});
    broadcaster.SendEvent(
        "reward",
        std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{
            {"count", 1234.5f}, {"ratio", 0.5}, {"id", std::string("gems")}, {"none", std::monostate{}}}));
    broadcaster.SendEvent("application_launch", std::make_shared<const eng::sdk::ValueMap>());
    // Only floats take the grouped format: 1234.5f gives 1,234.5, while the double 0.5 keeps its
    // leading zero. The empty map leaves just the two heading lines.
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Info),
              (std::vector<std::string>{
                  "<color=\"BLUE\">Sent Property</color> playtime_game:1",
                  "<color=\"BLUE\">Sent Property</color> cohort:null",
                  "<color=\"RED\">Sent Event</color>\nEvent key : reward\ncount: 1,234.5\nratio: 0.5\nid: "
                  "gems\nnone: null\n",
                  "<color=\"RED\">Sent Event</color>\nEvent key : application_launch\n",
              }));
}
