/*
 * Registers the analytics service and its adapter as single instances; the component version only
 * passes its container to the static Install, so both ways in give the same bindings.
 */
#include "game/services/analytics/AnalyticsModuleInstaller.h"

#include "engine/di/Container.h"
#include "game/services/analytics/AnalyticsAdapter.h"
#include "game/services/analytics/AnalyticsService.h"

namespace game {

void AnalyticsModuleInstaller::Install(eng::di::Container& container) {
    container.Bind<AnalyticsService>().As<IAnalyticsService>().AsSingle();
    container.Bind<AnalyticsAdapter>().As<IAnalyticsAdapter>().AsSingle();
}

void AnalyticsModuleMonoInstaller::InstallBindings(eng::di::Container& container) {
    AnalyticsModuleInstaller::Install(container);
}

} // namespace game
