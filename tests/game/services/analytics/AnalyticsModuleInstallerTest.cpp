/*
 * Checks that the installer component puts a shared analytics service and an adapter into a
 * container, and that an event sent through the adapter is held until the service starts.
 */
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/services/analytics/AnalyticsModuleInstaller.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "tests/game/services/analytics/AnalyticsTestSupport.h"

using namespace game;

TEST(AnalyticsModuleInstallerTest, BindsOneSharedServiceAndAdapter) {
    analytics_test::AnalyticsFixture f;
    eng::di::Container container;
    container.BindInstance(std::make_shared<eng::sdk::SdkSet>(f.sdks.Set()));
    container.BindInstance(f.settings);
    auto& installer =
        f.scenes.ActiveScene().CreateRoot("Project").AddComponent<AnalyticsModuleMonoInstaller>();
    installer.InstallBindings(container);

    const auto service = container.Resolve<IAnalyticsService>();
    EXPECT_EQ(service, container.Resolve<IAnalyticsService>());
    const auto adapter = container.Resolve<IAnalyticsAdapter>();
    ASSERT_NE(adapter, nullptr);

    // Sent before Start, so the event has to wait. Start makes the network's set-up calls first
    // and then releases the event, which is why the check reads the last line of the trace.
    adapter->SendEvent(AnalyticsNetwork::Amplitude, EventBase("held"));
    service->Start();
    EXPECT_EQ(f.sink->Trace(eng::sdk::StandInNetwork::ProductAnalytics).back(), "LogEvent held");
}
