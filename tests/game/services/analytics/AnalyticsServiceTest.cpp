/*
 * Runs the real analytics service against recording SDKs and checks what each network receives.
 * Reports made before Start are held and then released together; later ones go straight to the
 * broadcasters named by the mask. The broadcasters and the started flag belong to the process, not
 * to a service object, so each test relies on the fixture's reset. Tests of SDK calls read sink,
 * whereas tests of routing call Start, swap in spies with SpyOnEveryNetwork and read trace.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sdk/JsonLinesSdkCallSink.h"
#include "engine/sdk/StandInSdks.h"
#include "game/services/analytics/AnalyticsAdapter.h"
#include "game/services/analytics/AnalyticsConstants.h"
#include "game/services/analytics/AnalyticsService.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using analytics_test::AnalyticsFixture;
using eng::sdk::StandInNetwork::Attribution;
using eng::sdk::StandInNetwork::ProductAnalytics;
using Strings = std::vector<std::string>;

namespace {

// GoogleTest builds a new object of this struct for each test, so AnalyticsFixture's constructor
// and destructor reset the process-wide state around every one.
struct AnalyticsServiceTest : ::testing::Test, AnalyticsFixture {
    // The calls of the product-analytics network after its set-up.
    Strings ProductAnalyticsReports() const {
        Strings out;
        // rfind with position 0 is a starts-with test. The short prefix SetUserProperty lets both
        // SetUserPropertyInt and SetUserPropertyString through; lines of other calls are dropped.
        for (const std::string& line : sink->Trace(ProductAnalytics))
            if (line.rfind("LogEvent", 0) == 0 || line.rfind("SetUserProperty", 0) == 0) out.push_back(line);
        return out;
    }
};

class ThrowingBroadcaster final : public IAnalyticsBroadcaster {
public:
    void SetProperty(std::string_view, const eng::sdk::Value&) override {
        throw std::runtime_error("sdk down");
    }
    void SendEvent(std::string_view, const AnalyticsParams&) override {
        throw std::runtime_error("sdk down");
    }
};

} // namespace

TEST_F(AnalyticsServiceTest, HoldsReportsUntilStartThenSendsEventsFirstEachWithItsOwnMask) {
    auto service = MakeService();
    service->SendEvent(AnalyticsConstants::ActualNetworks, "first", nullptr);
    service->SetProperty(AnalyticsNetwork::Amplitude, "level", 3);
    service->SendEvent(AnalyticsNetwork::Appsflyer, "second",
                       std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"count", 3}}));
    service->SetProperty(AnalyticsConstants::ActualNetworks, "cohort", std::monostate{});
    service->SendEvent(AnalyticsNetwork::D2D, "third", nullptr);
    // Nothing has reached an SDK yet, not even a set-up call: those wait for Start too.
    EXPECT_TRUE(sink->Calls().empty());
    EXPECT_FALSE(AnalyticsService::IsInitialized());

    service->Start();

    EXPECT_TRUE(AnalyticsService::IsInitialized());
    // Held events are released before held properties, whatever order they came in. The second
    // event is absent because its mask names Appsflyer alone. A property without a value
    // (std::monostate) goes out through the string call.
    EXPECT_EQ(ProductAnalyticsReports(),
              (Strings{"LogEvent first", "SetUserPropertyInt level", "SetUserPropertyString cohort"}));
    // Held with null parameters, delivered with an empty map.
    for (const auto& call : sink->Calls(ProductAnalytics)) {
        if (call.name != "first") continue;
        EXPECT_TRUE(call.params.Empty());
    }
    const auto attribution = sink->Calls(Attribution);
    ASSERT_FALSE(attribution.empty());
    EXPECT_EQ(attribution.back().name, "second");
    // The integer 3 arrives as the text "3": the attribution network is given its parameter as a
    // string.
    EXPECT_EQ(attribution.back().params, (eng::sdk::ValueMap{{"count", std::string("3")}}));
    // Only D2D was named for "third", and D2D drops everything.
    for (const auto& call : sink->Calls())
        EXPECT_NE(call.name, "third");
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, "Event key : third"));
}

TEST_F(AnalyticsServiceTest, RegistersOneBroadcasterPerNetworkInDispatchOrder) {
    MakeService()->Start();
    EXPECT_EQ(AnalyticsService::Networks(),
              (std::vector<AnalyticsNetwork>{AnalyticsNetwork::Amplitude, AnalyticsNetwork::D2D,
                                             AnalyticsNetwork::Facebook, AnalyticsNetwork::Appsflyer,
                                             AnalyticsNetwork::Firebase, AnalyticsNetwork::AppMetrica,
                                             AnalyticsNetwork::Editor}));
}

TEST_F(AnalyticsServiceTest, DispatchesToTheNetworksOfTheMaskInRegistrationOrder) {
    auto service = MakeService();
    service->Start();
    SpyOnEveryNetwork();
    struct Case {
        int mask;
        Strings reached;
    };
    // The mask is a sum of bits, one per network: 444 = 256 + 128 + 32 + 16 + 8 + 4. It leaves out
    // D2D's 64, so six networks are reached. A mask of 0 reaches none.
    const Case cases[] = {
        {0, {}},
        {64, {"D2D: event e"}},
        {32, {"Appsflyer: event e"}},
        {444,
         {"Amplitude: event e", "Facebook: event e", "Appsflyer: event e", "Firebase: event e",
          "AppMetrica: event e", "Editor: event e"}},
    };
    for (const Case& c : cases) {
        // The spies hold this same vector, so it is emptied in place; they would not see a new
        // one.
        trace->clear();
        service->SendEvent(static_cast<AnalyticsNetwork>(c.mask), "e", nullptr);
        EXPECT_EQ(*trace, c.reached) << "mask " << c.mask;
    }
    trace->clear();
    service->SetProperty(static_cast<AnalyticsNetwork>(8 | 128), "p", 1);
    EXPECT_EQ(*trace, (Strings{"Amplitude: property p=1", "Editor: property p=1"}));
}

TEST_F(AnalyticsServiceTest, HandsEveryBroadcasterTheCallersMapAndAnEmptyOneForNull) {
    auto service = MakeService();
    service->Start();
    SpyOnEveryNetwork();
    const auto map = std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"a", 1}});
    service->SendEvent(AnalyticsNetwork::Amplitude | AnalyticsNetwork::Editor, "e", map);
    service->SendEvent(AnalyticsNetwork::Amplitude, "empty", nullptr);
    // The unchecked cast is valid only because SpyOnEveryNetwork has put a SpyBroadcaster in each
    // network's place.
    auto amplitude = std::static_pointer_cast<analytics_test::SpyBroadcaster>(
        AnalyticsService::Broadcaster(AnalyticsNetwork::Amplitude));
    auto editor = std::static_pointer_cast<analytics_test::SpyBroadcaster>(
        AnalyticsService::Broadcaster(AnalyticsNetwork::Editor));
    ASSERT_EQ(amplitude->maps.size(), 2u);
    // Comparing the pointers shows that both broadcasters got the caller's own map and not a copy.
    EXPECT_EQ(amplitude->maps[0], map);
    EXPECT_EQ(editor->maps[0], map);
    // A null from the caller turns into a real, empty map before it reaches the broadcaster.
    ASSERT_NE(amplitude->maps[1], nullptr);
    EXPECT_TRUE(amplitude->maps[1]->Empty());
}

TEST_F(AnalyticsServiceTest, AdapterSendsToEveryNetworkButD2DOrToTheGivenMask) {
    auto service = MakeService();
    service->Start();
    SpyOnEveryNetwork();
    AnalyticsAdapter adapter(service);

    adapter.SendEvent(EventBase("reward"));
    // Seven networks are registered and the adapter's default mask leaves out D2D, so six spies
    // write one line each.
    EXPECT_EQ(trace->size(), 6u);
    for (const std::string& line : *trace)
        EXPECT_EQ(line.rfind("D2D", 0), std::string::npos) << line;

    trace->clear();
    adapter.SendEvent(AnalyticsNetwork::Appsflyer, EventBase("af_app_opened"));
    EXPECT_EQ(*trace, (Strings{"Appsflyer: event af_app_opened"}));
}

TEST_F(AnalyticsServiceTest, InstancesShareOneStartedStateAndOneSetOfBroadcasters) {
    auto first = MakeService();
    auto second = MakeService();
    second->SendEvent(AnalyticsNetwork::Amplitude, "held", nullptr);
    first->Start();
    // The event was handed to second, yet starting first releases it: held reports are shared
    // between instances.
    EXPECT_EQ(ProductAnalyticsReports(), (Strings{"LogEvent held"}));

    // A further Start only warns. It neither adds broadcasters (still 7) nor sends the held event
    // again.
    second->Start();
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "started already"));
    EXPECT_EQ(AnalyticsService::Networks().size(), 7u);
    second->SendEvent(AnalyticsNetwork::Amplitude, "direct", nullptr);
    EXPECT_EQ(ProductAnalyticsReports(), (Strings{"LogEvent held", "LogEvent direct"}));
}

TEST_F(AnalyticsServiceTest, ABroadcasterThatThrowsIsLoggedAndTheOthersStillGetTheReport) {
    auto service = MakeService();
    service->Start();
    SpyOnEveryNetwork();
    AnalyticsService::ReplaceBroadcasterForTests(AnalyticsNetwork::Facebook,
                                                 std::make_shared<ThrowingBroadcaster>());

    EXPECT_NO_THROW(service->SendEvent(AnalyticsConstants::ActualNetworks, "e", nullptr));
    EXPECT_NO_THROW(service->SetProperty(AnalyticsConstants::ActualNetworks, "p", 1));
    // ActualNetworks covers six networks. With Facebook throwing, five spies remain, and two
    // reports make 5 x 2 = 10 lines. Each throw is logged once, hence two exceptions.
    EXPECT_EQ(trace->size(), 10u);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "Facebook"));
}

TEST_F(AnalyticsServiceTest, AMissingSdkIsAnErrorLineAndLeavesItsNetworkOut) {
    // MakeService would pass on the complete set, so this test builds its own. The service is a
    // temporary, but the static calls below still work because the registered broadcasters outlive
    // it.
    auto set = std::make_shared<eng::sdk::SdkSet>(sdks.Set());
    set->social = nullptr;
    AnalyticsService(set, settings).Start();
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no SDK for Facebook"));
    EXPECT_EQ(AnalyticsService::Broadcaster(AnalyticsNetwork::Facebook), nullptr);
    EXPECT_EQ(AnalyticsService::Networks().size(), 6u);
}

TEST_F(AnalyticsServiceTest, AnEventForEveryNetworkReachesEachSdkAndTheLogInDispatchOrder) {
    auto service = MakeService();
    service->Start();
    // Drops the set-up calls made by Start, so that only this event's calls are compared.
    sink->Clear();
    service->SendEvent(AnalyticsConstants::ActualNetworks, "e",
                       std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"n", 1}}));
    Strings networks;
    for (const auto& call : sink->Calls())
        networks.push_back(call.network + " " + call.call);
    // Six networks are named but five calls appear: Editor writes to the log instead, as checked
    // below.
    EXPECT_EQ(networks, (Strings{"product-analytics LogEvent", "social LogAppEvent", "attribution SendEvent",
                                 "crash-analytics LogEvent", "metrics ReportEvent"}));
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Event key : e\nn: 1\n"));
}

TEST_F(AnalyticsServiceTest, TheSdkKeysReachNeitherTheLogNorTheCallLog) {
    settings->amplitudeKey = "0123456789abcdef0123456789abcdef";
    settings->appsflyerDevKey = "AbCdEfGhIjKlMnOpQrStUv";
    settings->appMetricaApiKey = "01234567-89ab-cdef-0123-456789abcdef";
    auto service = MakeService();
    service->Start();
    service->SendEvent(AnalyticsConstants::ActualNetworks, "e", nullptr);

    std::string written;
    for (const auto& call : sink->Calls())
        written += eng::sdk::JsonLinesSdkCallSink::ToLine(call) + "\n";
    for (const auto& line : log.sink().Lines())
        written += line.text + "\n";
    for (const std::string& key :
         {settings->amplitudeKey, settings->appsflyerDevKey, settings->appMetricaApiKey})
        EXPECT_EQ(written.find(key), std::string::npos) << written;
    // Each SDK was given its key.
    EXPECT_NE(written.find(R"("call":"Init","name":"","params":{"hasKey":true})"), std::string::npos);
    // The flags tell only that a key is present. Without these checks the search above would also
    // pass if no key had been handed over at all.
    EXPECT_NE(written.find(R"("hasDevKey":true)"), std::string::npos);
    EXPECT_NE(written.find(R"("hasApiKey":true)"), std::string::npos);
}
