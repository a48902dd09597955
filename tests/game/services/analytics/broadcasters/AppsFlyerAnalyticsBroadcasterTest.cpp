#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/services/analytics/broadcasters/AppsFlyerAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/AppsflyerConfigureHandler.h"
#include "game/services/analytics/broadcasters/IAppsflyerListener.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using eng::sdk::StandInAttributionSdk;
using eng::sdk::StandInNetwork::Attribution;
using Strings = std::vector<std::string>;

namespace {

struct AppsflyerTest : ::testing::Test, analytics_test::AnalyticsFixture {};

// Turns each callback into one short line, so that a test can compare kind, order and payload in
// one go.
class RecordingListener final : public IAppsflyerListener {
public:
    void OnSDKInitialized() override { got.push_back("initialized"); }
    void OnSDKStarted() override { got.push_back("started"); }
    // The doubled On is part of the interface: the name must match it exactly for the override to
    // compile.
    void AppsFlyerOnOnInAppResponse(eng::sdk::IAttributionSdk&,
                                    const eng::sdk::AttributionResponse& a) override {
        got.push_back("inApp " + std::to_string(a.statusCode));
    }
    void AppsFlyerOnRequestResponse(eng::sdk::IAttributionSdk&,
                                    const eng::sdk::AttributionResponse& a) override {
        got.push_back("request " + std::to_string(a.statusCode));
    }
    // Keeps only the number of parsed entries, which is enough to show that the JSON text was
    // read.
    void OnConversionDataSuccess(std::string_view, const eng::sdk::ValueMap& parsed) override {
        got.push_back("conversion " + std::to_string(parsed.Size()));
    }
    void OnAppOpenAttributionFailure(std::string_view e) override {
        got.push_back("openFail " + std::string(e));
    }
    void OnAppOpenAttribution(std::string_view, const eng::sdk::ValueMap& parsed) override {
        got.push_back("open " + std::to_string(parsed.Size()));
    }
    void OnConversionDataFail(std::string_view e) override {
        got.push_back("conversionFail " + std::string(e));
    }
    void DidFinishValidateReceipt(std::string_view r) override { got.push_back("receipt " + std::string(r)); }
    void DidFinishValidateReceiptWithError(std::string_view e) override {
        got.push_back("receiptFail " + std::string(e));
    }
    std::vector<std::string> got;
};

// Starts from the configuration that default settings give and changes nothing but the listener,
// so a test without one runs with a null pointer.
AppsflyerConfig Config(std::shared_ptr<IAppsflyerListener> listener = nullptr) {
    AppsflyerConfig config = AnalyticsConstants::GetAppsflyerConfig(AnalyticsSettings{});
    config.AppsflyerListener = std::move(listener);
    return config;
}

} // namespace

TEST_F(AppsflyerTest, ConfigureHandlerSetsTheSdkUpOnAnObjectThatSurvivesSceneChanges) {
    auto listener = std::make_shared<RecordingListener>();
    // The pointer is a plain one: the component belongs to its game object, and the test must not
    // delete it.
    AppsflyerConfigureHandler* handler =
        AppsflyerConfigureHandler::Instance(sdks.attribution, Config(listener));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->gameObject().Name(), AppsflyerConfigureHandler::ObjectName);
    // Compares addresses, so it must be the persistent scene itself and not one that looks like
    // it.
    EXPECT_EQ(&handler->gameObject().GetScene(), &scenes.PersistentScene());
    // No frame has run yet, so the set-up is finished when Instance returns.
    EXPECT_TRUE(handler->IsConfigured()->Value());
    // The debug switch is set before InitSdk, and StartSdk comes last.
    EXPECT_EQ(sink->Trace(Attribution), (Strings{"SetIsDebug", "InitSdk", "StartSdk"}));
    EXPECT_EQ(sink->Calls(Attribution)[0].params, (eng::sdk::ValueMap{{"debug", false}}));
    EXPECT_EQ(*sink->Calls(Attribution)[1].params.Find("conversionData"), eng::sdk::Value(true));
    EXPECT_EQ(listener->got, (Strings{"initialized", "started"}));
}

TEST_F(AppsflyerTest, ConfigureHandlerLogsAndForwardsTheSdkCallbacks) {
    auto listener = std::make_shared<RecordingListener>();
    AppsflyerConfigureHandler::Instance(sdks.attribution, Config(listener));
    // Forgets the set-up notices and calls, so that only the callbacks raised below are compared.
    listener->got.clear();
    sink->Clear();
    sdks.attribution->RaiseRequestResponse({200, ""});
    sdks.attribution->RaiseInAppResponse({404, "not found"});
    // The text is parsed before it is forwarded; its two keys give "conversion 2" in the listener.
    sdks.attribution->Deliver(StandInAttributionSdk::Callback::ConversionDataSuccess, R"({"a":1,"b":"x"})");
    sdks.attribution->Deliver(StandInAttributionSdk::Callback::ConversionDataFail, "timeout");
    sdks.attribution->Deliver(StandInAttributionSdk::Callback::AppOpenAttribution, R"({"link":"l"})");
    sdks.attribution->Deliver(StandInAttributionSdk::Callback::AppOpenAttributionFailure, "no link");
    sdks.attribution->Deliver(StandInAttributionSdk::Callback::ValidateReceipt, "ok");
    sdks.attribution->Deliver(StandInAttributionSdk::Callback::ValidateReceiptWithError, "bad");
    EXPECT_EQ(listener->got, (Strings{"request 200", "inApp 404", "conversion 2", "conversionFail timeout",
                                      "open 1", "openFail no link", "receipt ok", "receiptFail bad"}));
    // Eight callbacks give six log calls: the request and in-app responses reach the listener but
    // are not logged through the SDK.
    EXPECT_EQ(sink->Trace(Attribution),
              (Strings{"Log didReceiveConversionData", "Log didReceiveConversionDataWithError",
                       "Log onAppOpenAttribution", "Log onAppOpenAttributionFailure",
                       "Log didFinishValidateReceipt", "Log didFinishValidateReceiptWithError"}));
}

TEST_F(AppsflyerTest, ConfigureHandlerWithoutListenerOrConversionDataCompletesItsSetUp) {
    AppsflyerConfig config = Config();
    config.GetConversionData = false;
    AppsflyerConfigureHandler* handler = AppsflyerConfigureHandler::Instance(sdks.attribution, config);
    EXPECT_TRUE(handler->IsConfigured()->Value());
    EXPECT_EQ(*sink->Calls(Attribution)[1].params.Find("conversionData"), eng::sdk::Value(false));
    // With conversion data turned off nobody is registered for it, which Deliver shows by
    // returning false.
    EXPECT_FALSE(sdks.attribution->Deliver(StandInAttributionSdk::Callback::ConversionDataSuccess, "{}"));
    // There is no listener to tell; the test passes if this returns without a crash.
    sdks.attribution->RaiseRequestResponse({200, ""});
}

TEST_F(AppsflyerTest, ConversionDataAfterTheHandlerIsDestroyedReachesNobody) {
    AppsflyerConfigureHandler* handler = AppsflyerConfigureHandler::Instance(sdks.attribution, Config());
    eng::Destroy(&handler->gameObject());
    // Gives the destruction a frame to take effect before the SDK tries to deliver.
    t.Frame();
    EXPECT_FALSE(sdks.attribution->Deliver(StandInAttributionSdk::Callback::ConversionDataSuccess, "{}"));
}

TEST_F(AppsflyerTest, BroadcasterSendsEveryValueAsText) {
    AppsflyerConfigureHandler* handler = AppsflyerConfigureHandler::Instance(sdks.attribution, Config());
    // The broadcaster takes the flag and not the handler, so it depends only on the set-up having
    // been done.
    AppsFlyerAnalyticsBroadcaster broadcaster(sdks.attribution, handler->IsConfigured());
    EXPECT_TRUE(broadcaster.IsReady());
    // Removes the set-up calls, so that the single call expected below can only be the event.
    sink->Clear();
    broadcaster.SendEvent(
        "e", std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{
                 {"i", 3}, {"f", 0.5f}, {"b", true}, {"s", std::string("x")}, {"n", std::monostate{}}}));
    // Properties have no counterpart in this broadcaster, so no second call may appear.
    broadcaster.SetProperty("ignored", 1);
    ASSERT_EQ(sink->Calls().size(), 1u);
    // Each value becomes a string: 3 gives "3", 0.5f gives "0.5" and true gives "True" with a
    // capital. A null gives a default-constructed string and not the word null, as it does for
    // user properties elsewhere.
    EXPECT_EQ(sink->Calls()[0].params, (eng::sdk::ValueMap{{"i", std::string("3")},
                                                           {"f", std::string("0.5")},
                                                           {"b", std::string("True")},
                                                           {"s", std::string("x")},
                                                           {"n", std::string()}}));
}

TEST_F(AppsflyerTest, BroadcasterHoldsEventsUntilConfigured) {
    // Stands in for the flag of the handler, so the test decides when the set-up counts as done.
    // Declared before the broadcaster, it also outlives it.
    eng::rx::ReactiveProperty<bool> configured{false};
    AppsFlyerAnalyticsBroadcaster broadcaster(sdks.attribution, configured.ToReadOnly());
    broadcaster.SendEvent("a", nullptr);
    broadcaster.SendEvent("b", std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"n", 1}}));
    EXPECT_TRUE(sink->Calls().empty());
    configured.SetValue(true);
    EXPECT_EQ(sink->Trace(Attribution), (Strings{"SendEvent a", "SendEvent b"}));
    // A held event gets the same conversion to text as one sent at once.
    EXPECT_EQ(sink->Calls()[1].params, (eng::sdk::ValueMap{{"n", std::string("1")}}));
    // Turning the flag off and on again must not send the two events a second time.
    configured.SetValue(false);
    configured.SetValue(true);
    EXPECT_EQ(sink->Calls().size(), 2u);
}
