/*
 * Follows the broadcaster through the start of a social SDK that may be ready, pending or failed
 * when it is built. Events are held until the SDK has initialised and been activated, then go out
 * in the order they came; after a failure they stay held. Tests must choose the SDK's behaviour
 * before building the broadcaster, because its constructor is what asks for initialisation.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/broadcasters/FacebookAnalyticsBroadcaster.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using eng::sdk::StandInNetwork::Social;
using Strings = std::vector<std::string>;

namespace {
struct FacebookAnalyticsBroadcasterTest : ::testing::Test, analytics_test::AnalyticsFixture {
    static AnalyticsParams Map(int n) {
        return std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"n", n}});
    }
};
} // namespace

TEST_F(FacebookAnalyticsBroadcasterTest, AnSdkInitialisedBeforehandIsActivatedAndEventsGoAtOnce) {
    sdks.social->MarkInitialized();
    FacebookAnalyticsBroadcaster broadcaster(sdks.social);
    EXPECT_TRUE(broadcaster.IsReady());
    broadcaster.SendEvent("reward", Map(1));
    // Leaves no call behind, as the trace below shows: this broadcaster passes on events only.
    broadcaster.SetProperty("ignored", 1);
    // No Init appears, since the SDK was ready; activation and the switch for automatic events
    // still come before the first event.
    EXPECT_EQ(sink->Trace(Social),
              (Strings{"ActivateApp", "SetAutoLogAppEventsEnabled", "LogAppEvent reward"}));
    EXPECT_EQ(sink->Calls(Social)[1].params, (eng::sdk::ValueMap{{"enabled", false}}));
    EXPECT_EQ(sink->Calls(Social)[2].params, *Map(1));
}

TEST_F(FacebookAnalyticsBroadcasterTest, HoldsEventsUntilTheSdkInitialisesThenSendsThemInOrder) {
    // Holds back the answer to Init, so the events below arrive while the SDK is pending.
    sdks.social->HoldInit();
    FacebookAnalyticsBroadcaster broadcaster(sdks.social);
    broadcaster.SendEvent("a", Map(1));
    broadcaster.SendEvent("b", Map(2));
    EXPECT_EQ(sink->Trace(Social), (Strings{"Init"}));

    sdks.social->CompleteInit();
    EXPECT_TRUE(broadcaster.IsReady());
    // Activation has to come between the answer and the held events, or they would reach an SDK
    // that is not active.
    EXPECT_EQ(sink->Trace(Social), (Strings{"Init", "InitCompleted", "ActivateApp",
                                            "SetAutoLogAppEventsEnabled", "LogAppEvent a", "LogAppEvent b"}));
}

TEST_F(FacebookAnalyticsBroadcasterTest, AFailedInitIsLoggedAndKeepsEventsHeld) {
    sdks.social->HoldInit();
    // Decides the outcome in advance; the failure arrives only with CompleteInit.
    sdks.social->FailInit();
    FacebookAnalyticsBroadcaster broadcaster(sdks.social);
    broadcaster.SendEvent("a", Map(1));
    sdks.social->CompleteInit();
    // Sent after the failure, to show that this one is held just like the one before it.
    broadcaster.SendEvent("b", Map(2));
    EXPECT_FALSE(broadcaster.IsReady());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, FacebookAnalyticsBroadcaster::InitFailedMessage));
    EXPECT_EQ(sink->Trace(Social), (Strings{"Init", "InitCompleted"}));
}

TEST_F(FacebookAnalyticsBroadcasterTest, AnInitAnswerAfterTheBroadcasterIsGoneIsIgnored) {
    sdks.social->HoldInit();
    { FacebookAnalyticsBroadcaster broadcaster(sdks.social); }
    // True means that an answer was still due. It arrives after the broadcaster has gone, so no
    // ActivateApp may follow.
    EXPECT_TRUE(sdks.social->CompleteInit());
    EXPECT_EQ(sink->Trace(Social), (Strings{"Init", "InitCompleted"}));
}
