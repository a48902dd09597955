/*
 * Checks how the broadcaster activates a metrics SDK, passes on properties and events, and copes
 * with reports that fail. Initialize must come before sending, as it supplies the configuration
 * whose callback runs after an event. Properties travel as user profile attributes, events as JSON
 * text that the sink turns back into a map. The static Activate is tested apart, because it keeps
 * a launch flag in storage to tell a first launch from later ones.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/broadcasters/AppMetricaAnalyticsBroadcaster.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using eng::sdk::StandInNetwork::Metrics;
using Strings = std::vector<std::string>;

namespace {

struct AppMetricaTest : ::testing::Test, analytics_test::AnalyticsFixture {
    AppMetricaAnalyticsBroadcaster broadcaster{sdks.metrics};
};

// A metrics SDK whose event report fails, as a device's can.
class FailingMetricsSdk final : public eng::sdk::IMetricsSdk {
public:
    // An empty connection, since this SDK has no activation to announce.
    eng::Connection OnActivation(std::function<void(const eng::sdk::MetricsConfig&)>) override { return {}; }
    void SetLocationTracking(bool) override {}
    void Activate(const eng::sdk::MetricsConfig&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void ReportUserProfile(const eng::sdk::UserProfile&) override {}
    void ReportEvent(std::string_view, std::string_view) override { throw std::runtime_error("queue full"); }
};

} // namespace

TEST_F(AppMetricaTest, ActivatesWithTheKeyAndFollowsThePauseWithTheSession) {
    settings->appMetricaApiKey = "01234567-89ab-cdef-0123-456789abcdef";
    // The key must be in the settings before this line, because the configuration is made from
    // them here.
    broadcaster.Initialize(AnalyticsConstants::GetAppMetricaConfig(*settings));
    t.app().RaisePause(true);
    t.app().RaisePause(false);
    // Location tracking is switched off before activation, and the order is part of what is
    // checked.
    EXPECT_EQ(sink->Trace(Metrics),
              (Strings{"SetLocationTracking", "Activate", "PauseSession", "ResumeSession"}));
    EXPECT_EQ(sink->Calls(Metrics)[0].params, (eng::sdk::ValueMap{{"enabled", false}}));
    EXPECT_EQ(*sink->Calls(Metrics)[1].params.Find("hasApiKey"), eng::sdk::Value(true));
}

TEST_F(AppMetricaTest, ANullOrKeylessConfigurationCountsAsAnEmptyOne) {
    auto keyless = std::make_shared<AppmetricaModuleConfig>();
    int sends = 0;
    keyless->OnEventSend = [&](const std::string&, const AnalyticsParams&) { ++sends; };
    // The first round passes a null pointer, the second a configuration with a callback but no
    // key; both must end in an activation without a key.
    for (const auto& config : {std::shared_ptr<AppmetricaModuleConfig>(), keyless}) {
        sink->Clear();
        AppMetricaAnalyticsBroadcaster b(sdks.metrics);
        b.Initialize(config);
        b.SendEvent("e", nullptr);
        // Call 0 is SetLocationTracking, so the activation is at index 1.
        EXPECT_EQ(*sink->Calls(Metrics)[1].params.Find("hasApiKey"), eng::sdk::Value(false));
    }
    // The keyless configuration was replaced, its callback with it.
    EXPECT_EQ(sends, 0);
}

TEST_F(AppMetricaTest, UserPropertiesBecomeProfileAttributesTypedByValue) {
    struct Case {
        eng::sdk::Value value;
        eng::sdk::Value attribute;
    };
    // Numbers become doubles only from int32 and float: 3 gives 3.0 and 0.5f gives 0.5. An int64
    // or a double goes out as text, so 1.25 gives "1.25".
    const Case cases[] = {
        {int32_t{3}, 3.0},
        {0.5f, 0.5},
        {true, true},
        {std::monostate{}, std::string("null")},
        {int64_t{9}, std::string("9")},
        {1.25, std::string("1.25")},
        {std::string("x"), std::string("x")},
    };
    for (const Case& c : cases) {
        sink->Clear();
        broadcaster.SetProperty("p", c.value);
        ASSERT_EQ(sink->Trace(Metrics), (Strings{"ReportUserProfile"}));
        // The attribute is stored under the name of the property, so the recorded map has the
        // single key p.
        EXPECT_EQ(sink->Calls()[0].params, (eng::sdk::ValueMap{{"p", c.attribute}}))
            << eng::sdk::TextForm(c.value);
    }
}

TEST_F(AppMetricaTest, EventsTravelAsJsonAndTheSendCallbackFollows) {
    auto config = std::make_shared<AppmetricaModuleConfig>();
    config->APIKey = "01234567-89ab-cdef-0123-456789abcdef";
    Strings sent;
    config->OnEventSend = [&](const std::string& name, const AnalyticsParams& p) {
        sent.push_back(name + " " + std::to_string(p ? p->Size() : 0));
    };
    broadcaster.Initialize(config);
    // Drops the calls made by Initialize, which leaves the event as call 0.
    sink->Clear();
    broadcaster.SendEvent("playtime", std::make_shared<const eng::sdk::ValueMap>(
                                          eng::sdk::ValueMap{{"session", 1}, {"time", std::string("1m")}}));
    ASSERT_EQ(sink->Calls().size(), 1u);
    EXPECT_EQ(sink->Calls()[0].call, "ReportEvent");
    // The session went in as int32 and comes back as int64, because JSON text does not keep the
    // width of an integer.
    EXPECT_EQ(sink->Calls()[0].params,
              (eng::sdk::ValueMap{{"session", int64_t{1}}, {"time", std::string("1m")}}));

    // A map that cannot be written as JSON is logged; the callback still runs.
    broadcaster.SendEvent(
        "bad", std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"text", std::string("\xff")}}));
    // The byte 0xFF cannot occur in valid UTF-8, so the map has no JSON form and the SDK is not
    // reached: the count stays at 1.
    EXPECT_EQ(sink->Calls().size(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, AppMetricaAnalyticsBroadcaster::SendErrorPrefix));
    // The number after each name is the size of the map given to the callback: two entries, then
    // one.
    EXPECT_EQ(sent, (Strings{"playtime 2", "bad 1"}));
}

TEST_F(AppMetricaTest, AFailingReportIsLoggedWithItsMessage) {
    AppMetricaAnalyticsBroadcaster failing(std::make_shared<FailingMetricsSdk>());
    // Without a configuration the event takes the same path to the SDK, where the report throws.
    failing.Initialize(nullptr);
    // Analytics must not break its caller: the exception ends inside SendEvent, and its text
    // follows the prefix in the log.
    EXPECT_NO_THROW(failing.SendEvent("e", nullptr));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "[AppMetricaAnalytics] Send analytics error: queue full"));
}

TEST_F(AppMetricaTest, ActivateTreatsEveryLaunchAfterTheFirstAsAnUpdate) {
    // Both rounds share one storage, so the first stands for a fresh install and the second for a
    // later launch.
    for (const bool expectedUpdate : {false, true}) {
        sink->Clear();
        AppMetricaAnalyticsBroadcaster::Activate(*sdks.metrics, *settings, *data);
        // The static call makes the activation directly, which puts it at index 0 and not at 1 as
        // after Initialize.
        EXPECT_EQ(*sink->Calls()[0].params.Find("firstActivationAsUpdate"), eng::sdk::Value(expectedUpdate));
    }
    EXPECT_EQ(storage->GetInt(AppMetricaAnalyticsBroadcaster::FirstLaunchKey), 1);
    // Two launches leave two flushes, so the flag does not wait for somebody else to save it.
    EXPECT_EQ(storage->FlushCount(), 2u);
}
