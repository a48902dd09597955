#include <gtest/gtest.h>

#include "game/services/analytics/broadcasters/FirebaseAnalyticsBroadcaster.h"
#include "game/services/analytics/broadcasters/FirebaseApplication.h"
#include "game/services/analytics/broadcasters/IFirebaseListener.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using eng::sdk::DependencyStatus;
using eng::sdk::StandInNetwork::CrashAnalytics;
using Strings = std::vector<std::string>;

namespace {

struct FirebaseTest : ::testing::Test, analytics_test::AnalyticsFixture {
    // Shared with the broadcaster in most tests; the last one creates none, so that resetting this
    // pointer destroys the application.
    std::shared_ptr<FirebaseApplication> application =
        std::make_shared<FirebaseApplication>(sdks.crashAnalytics);

    // The calls that report something (not the set-up).
    Strings Reports() const {
        Strings out;
        for (const std::string& line : sink->Trace(CrashAnalytics))
            if (line.rfind("LogEvent", 0) == 0 || line.rfind("SetUserProperty", 0) == 0) out.push_back(line);
        return out;
    }
};

class RecordingListener final : public IFirebaseListener {
public:
    void OnSynced(DependencyStatus status) override {
        got.push_back("synced " + std::string(eng::sdk::ToString(status)));
    }
    // The app is null when the check has failed; the listener is told all the same, so it must
    // test the pointer.
    void OnInitialized(const std::shared_ptr<eng::sdk::CrashAnalyticsApp>& app) override {
        got.push_back(app ? "initialized " + app->name : "initialized without app");
    }
    std::vector<std::string> got;
};

AnalyticsParams Map(eng::sdk::ValueMap map) {
    return std::make_shared<const eng::sdk::ValueMap>(std::move(map));
}

} // namespace

TEST_F(FirebaseTest, ASuccessfulCheckKeepsTheAppAndMakesTheSdkVerbose) {
    auto listener = std::make_shared<RecordingListener>();
    // The check is not held here, so its answer has arrived by the time Initialize returns.
    application->Initialize(listener);
    EXPECT_TRUE(application->IsInitialized()->Value());
    EXPECT_FALSE(application->DependencyCheckFailed()->Value());
    ASSERT_NE(application->App(), nullptr);
    EXPECT_EQ(sink->Trace(CrashAnalytics),
              (Strings{"CheckAndFixDependencies", "DependencyCheckCompleted", "SetLogLevel"}));
    // The sink stores plain values, hence the cast of the log level to a 32-bit integer.
    EXPECT_EQ(sink->Calls(CrashAnalytics)[2].params,
              (eng::sdk::ValueMap{{"level", static_cast<int32_t>(eng::sdk::SdkLogLevel::Verbose)}}));
    // The result of the check is announced before the app is.
    EXPECT_EQ(listener->got, (Strings{"synced Available", "initialized [DEFAULT]"}));
}

TEST_F(FirebaseTest, ParametersAreTypedAsTheSdkTakesThem) {
    application->Initialize(nullptr);
    FirebaseAnalyticsBroadcaster broadcaster(sdks.crashAnalytics, application);
    broadcaster.SendEvent("e", Map({{"int", 3},
                                    {"long", int64_t{7}},
                                    {"double", 2.5},
                                    {"float", 0.5f},
                                    {"bool", true},
                                    {"none", std::monostate{}}}));
    // Only int64 and double stay numbers: 7 and 2.5 go through unchanged, while the int32 3
    // becomes "3", 0.5f becomes "0.5" and true becomes "True".
    EXPECT_EQ(sink->Calls().back().params, (eng::sdk::ValueMap{{"int", std::string("3")},
                                                               {"long", int64_t{7}},
                                                               {"double", 2.5},
                                                               {"float", std::string("0.5")},
                                                               {"bool", std::string("True")},
                                                               {"none", std::string()}}));
    broadcaster.SetProperty("p", std::monostate{});
    broadcaster.SetProperty("q", 4);
    EXPECT_EQ(Reports(), (Strings{"LogEvent e", "SetUserProperty p", "SetUserProperty q"}));
    // The last two calls are the properties p and q. A null property is sent as the word null,
    // unlike a null event parameter.
    EXPECT_EQ(*sink->Calls(CrashAnalytics).end()[-2].params.Find("value"),
              eng::sdk::Value(std::string("null")));
    EXPECT_EQ(*sink->Calls(CrashAnalytics).back().params.Find("value"), eng::sdk::Value(std::string("4")));
}

TEST_F(FirebaseTest, HoldsUntilTheCheckSucceedsKeepingTheLatestValuePerProperty) {
    sdks.crashAnalytics->HoldDependencyCheck(DependencyStatus::Available);
    application->Initialize(nullptr);
    FirebaseAnalyticsBroadcaster broadcaster(sdks.crashAnalytics, application);
    broadcaster.SendEvent("a", nullptr);
    broadcaster.SetProperty("level", 1);
    broadcaster.SetProperty("cohort", std::string("x"));
    // Replaces the held 1 but keeps the place of its key, so level still goes out before cohort.
    broadcaster.SetProperty("level", 2);
    broadcaster.SendEvent("b", nullptr);
    EXPECT_TRUE(Reports().empty());

    sdks.crashAnalytics->CompleteDependencyCheck();
    EXPECT_TRUE(broadcaster.IsReady());
    // Properties first (in the order their keys were first held), then events.
    EXPECT_EQ(Reports(),
              (Strings{"SetUserProperty level", "SetUserProperty cohort", "LogEvent a", "LogEvent b"}));
    // Calls 0 to 2 are the check, its completion and the log level; call 3 is the first property,
    // and it carries the later value 2.
    EXPECT_EQ(*sink->Calls(CrashAnalytics)[3].params.Find("value"), eng::sdk::Value(std::string("2")));
}

TEST_F(FirebaseTest, AFailedCheckDropsEveryReportWithOneWarningAndNeverCallsTheSdk) {
    auto listener = std::make_shared<RecordingListener>();
    // The failing status is held back, so the first two reports arrive before the result is known
    // and the next two after it.
    sdks.crashAnalytics->HoldDependencyCheck(DependencyStatus::UnavailableMissing);
    application->Initialize(listener);
    FirebaseAnalyticsBroadcaster broadcaster(sdks.crashAnalytics, application);
    broadcaster.SendEvent("held", nullptr);
    broadcaster.SetProperty("level", 1);

    sdks.crashAnalytics->CompleteDependencyCheck();
    broadcaster.SendEvent("later", nullptr);
    broadcaster.SetProperty("later", 2);

    EXPECT_FALSE(application->IsInitialized()->Value());
    EXPECT_TRUE(application->DependencyCheckFailed()->Value());
    EXPECT_FALSE(broadcaster.IsReady());
    EXPECT_TRUE(broadcaster.IsDropping());
    // Not even the log level is set: after a failed check the SDK gets no further call.
    EXPECT_EQ(sink->Trace(CrashAnalytics), (Strings{"CheckAndFixDependencies", "DependencyCheckCompleted"}));
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Error),
              (Strings{"Could not resolve all Firebase dependencies: UnavailableMissing"}));
    // The two later reports are dropped without a warning of their own, so the count stays at 1
    // however many follow.
    ASSERT_EQ(log.Warnings(), 1u);
    // The figures cover what was waiting when the check failed: the event "held" and the property
    // "level".
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "1 held events and 1 held properties are dropped"));
    EXPECT_EQ(listener->got, (Strings{"synced UnavailableMissing", "initialized without app"}));
}

TEST_F(FirebaseTest, ACheckThatFailedBeforeTheBroadcasterExistedDropsFromTheStart) {
    // Set without holding, so the check has already failed when the broadcaster is built and no
    // change of the flags will follow. It has to read their present state.
    sdks.crashAnalytics->SetDependencyStatus(DependencyStatus::UnavailableOther);
    application->Initialize(nullptr);
    FirebaseAnalyticsBroadcaster broadcaster(sdks.crashAnalytics, application);
    broadcaster.SendEvent("e", nullptr);
    EXPECT_TRUE(broadcaster.IsDropping());
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(log.Warnings(), 1u);
}

TEST_F(FirebaseTest, ACheckAnsweredAfterTheApplicationIsGoneIsIgnored) {
    sdks.crashAnalytics->HoldDependencyCheck(DependencyStatus::Available);
    application->Initialize(nullptr);
    // Drops the last owner while the SDK still has the callback of the check, which must then not
    // touch the destroyed object.
    application.reset();
    EXPECT_TRUE(sdks.crashAnalytics->CompleteDependencyCheck());
    // The answer is delivered, but no SetLogLevel follows as it does after a check that succeeds
    // with the application alive.
    EXPECT_EQ(sink->Trace(CrashAnalytics), (Strings{"CheckAndFixDependencies", "DependencyCheckCompleted"}));
}
