// The application analytics end to end: the installers in a container, the real analytics
// service over the stand-in SDKs, frames driven by hand.
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/services/analytics/AnalyticsModuleInstaller.h"
#include "game/services/analytics/application/ApplicationEventsService.h"
#include "game/services/analytics/application/ApplicationSessionHandler.h"
#include "game/services/analytics/application/IngameTimePassedHandler.h"
#include "game/services/analytics/application/InitialAnalyticsMonoInstaller.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;
using eng::sdk::StandInNetwork::Attribution;
using eng::sdk::StandInNetwork::ProductAnalytics;
using Strings = std::vector<std::string>;

namespace {

// The fixture launches nothing by itself: events is null until a test calls Launch. A second
// Launch in the same test finds what the first one stored.
struct ApplicationEventsServiceTest : ::testing::Test, analytics_test::AnalyticsFixture {
    // One launch of the game: a fresh process (analytics state, container) over the same storage.
    void Launch() {
        container.reset();
        AnalyticsService::ResetForTests();
        // From here on the sink holds this launch's calls only, so the helpers below need no
        // filter by launch.
        sink->Clear();
        container = std::make_unique<eng::di::Container>(nullptr, "project");
        container->BindInstance(std::make_shared<eng::sdk::SdkSet>(sdks.Set()));
        container->BindInstance(settings);
        // The conversions fix the pointer type that is passed in: the interface IDataManager
        // instead of the member's DataManager, and below it a const Clock.
        container->BindInstance(std::shared_ptr<IDataManager>(data));
        container->BindInstance(std::shared_ptr<const eng::Clock>(t.app().ClockPtr()));
        AnalyticsModuleInstaller::Install(*container);
        installer->InstallBindings(*container);
        // The order counts: bindings first, then the eager services, then Initialize, and only
        // then is the events service resolved. Analytics still waits for a test to call
        // StartService.
        container->CreateEagerServices();
        container->Initialize();
        events = container->Resolve<IApplicationEventsService>();
    }

    // What reached the product-analytics network: its events and properties, without set-up.
    Strings ProductAnalyticsReports() const {
        Strings out;
        for (const auto& call : sink->Calls(ProductAnalytics)) {
            // Keeps LogEvent and the calls whose name begins with SetUserProperty, whatever type
            // suffix follows.
            if (call.call != "LogEvent" && call.call.rfind("SetUserProperty", 0) != 0) continue;
            out.push_back(analytics_test::Describe(call.call, call.name, &call.params));
        }
        return out;
    }
    Strings AttributionEvents() const {
        Strings out;
        for (const auto& call : sink->Calls(Attribution))
            if (call.call == "SendEvent") out.push_back(call.name);
        return out;
    }

    // A plain pointer that owns nothing: the component belongs to its scene object. The scene
    // manager sits in the base class, so it is built before this member and destroyed after it.
    InitialAnalyticsMonoInstaller* installer =
        &scenes.ActiveScene().CreateRoot("Bootstrap").AddComponent<InitialAnalyticsMonoInstaller>();
    std::unique_ptr<eng::di::Container> container;
    std::shared_ptr<IApplicationEventsService> events;
};

} // namespace

TEST_F(ApplicationEventsServiceTest, FirstLaunchEventsAreHeldUntilTheServiceStartsTwoFramesLater) {
    Launch();
    // These frames don't count towards the delay. The wait begins with StartService: after one
    // frame the service is still not started, after the second it is.
    t.Frames(3);
    events->StartService();
    t.Frame();
    EXPECT_FALSE(AnalyticsService::IsInitialized());
    EXPECT_TRUE(sink->Calls().empty());
    t.Frame();
    ASSERT_TRUE(AnalyticsService::IsInitialized());

    EXPECT_EQ(ProductAnalyticsReports(),
              (Strings{"LogEvent launch_first_time platform=GP", "LogEvent application_launch",
                       "SetUserPropertyInt session_number value=1"}));
    EXPECT_EQ(AttributionEvents(), (Strings{"launch_first_time", "application_launch", "af_app_opened"}));
    // af_app_opened goes to the attribution network alone.
    for (const auto& call : sink->Calls()) {
        if (call.name != "af_app_opened") continue;
        EXPECT_EQ(call.network, Attribution);
    }
    // The Editor network logs the events it receives, so a missing line shows that this one was
    // not sent there.
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, "af_app_opened"));

    Launch();
    events->StartService();
    t.Frames(2);
    // The storage of the first launch is still there, so launch_first_time is not repeated and the
    // session number goes from 1 to 2.
    EXPECT_EQ(ProductAnalyticsReports(),
              (Strings{"LogEvent application_launch", "SetUserPropertyInt session_number value=2"}));
    EXPECT_EQ(AttributionEvents(), (Strings{"application_launch", "af_app_opened"}));
}

TEST_F(ApplicationEventsServiceTest, TheSixtiethSecondOfPlayReportsTotalThenSessionPlayTime) {
    Launch();
    t.Frames(5, 1.0); // seconds before the start are not play time
    events->StartService();
    // Counting begins with StartService, not with the analytics start two frames later. These are
    // seconds 1 to 59, so the next frame is the sixtieth.
    t.Frames(59, 1.0);
    for (const std::string& report : ProductAnalyticsReports())
        EXPECT_EQ(report.find("playtime"), std::string::npos);

    sink->Clear();
    t.Frame(1.0);
    EXPECT_EQ(ProductAnalyticsReports(),
              (Strings{"SetUserPropertyInt playtime_game value=1", "LogEvent playtime session=1,time=1m",
                       "SetUserPropertyInt playtime_session value=1",
                       "LogEvent playtime_per_session session=1,time=1m"}));
    // 59 + 1 = 60; the five seconds before the start would have made it 65.
    EXPECT_EQ(storage->GetInt(IngameTimePassedHandler::TotalSecondsKey), 60);
}

TEST_F(ApplicationEventsServiceTest, APauseOfSixMinutesStartsANewSessionThatTheReportsFollow) {
    Launch();
    events->StartService();
    t.Frames(30, 1.0);

    t.app().RaisePause(true);
    // One second short of six minutes, so session 1 goes on after the resume.
    t.clock().Advance(eng::TimeSpan(0, 5, 59));
    t.app().RaisePause(false);
    t.Frames(2);
    EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), 1);

    sink->Clear();
    t.app().RaisePause(true);
    t.clock().Advance(eng::TimeSpan(0, 6, 0));
    t.app().RaisePause(false);
    // The new number is stored during the resume itself, before another frame runs.
    EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), 2);
    t.Frames(2);
    EXPECT_EQ(ProductAnalyticsReports(), (Strings{"SetUserPropertyInt session_number value=2"}));

    // The total goes on from its 30 seconds (reaching its first minute in the new session); the
    // session's play time starts again from zero.
    sink->Clear();
    t.Frames(60, 1.0);
    // The total reaches 30 + 30 = 60 seconds halfway through these frames, the session's own count
    // only at the last one. Both events carry session 2, although half of the total's minute was
    // played in session 1.
    EXPECT_EQ(ProductAnalyticsReports(),
              (Strings{"SetUserPropertyInt playtime_game value=1", "LogEvent playtime session=2,time=1m",
                       "SetUserPropertyInt playtime_session value=1",
                       "LogEvent playtime_per_session session=2,time=1m"}));
    // 30 + 60 = 90: the time spent paused, almost twelve minutes, is not play time.
    EXPECT_EQ(storage->GetInt(IngameTimePassedHandler::TotalSecondsKey), 90);
}

TEST_F(ApplicationEventsServiceTest, ASecondStartIsAWarningAndChangesNothing) {
    Launch();
    events->StartService();
    // The repeated call ends in a warning, so each launch event below appears once and the session
    // number stays at 1.
    events->StartService();
    t.Frames(2);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "StartService was called already"));
    EXPECT_EQ(storage->GetInt(ApplicationSessionHandler::SessionNumberKey), 1);
    EXPECT_EQ(AttributionEvents(), (Strings{"launch_first_time", "application_launch", "af_app_opened"}));
}
