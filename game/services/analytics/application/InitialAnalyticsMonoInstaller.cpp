/*
 * Ties the application analytics together through one container. As single instances, the ticker
 * and the session handler are shared, so the handlers created later observe the same ticks and the
 * same session number.
 */
#include "game/services/analytics/application/InitialAnalyticsMonoInstaller.h"

#include "engine/di/Container.h"
#include "game/services/analytics/application/ApplicationEventsService.h"
#include "game/services/analytics/application/ApplicationSessionHandler.h"
#include "game/services/analytics/application/ApplicationTimeSpentHandler.h"

namespace game {

void InitialAnalyticsMonoInstaller::InstallBindings(eng::di::Container& container) {
    container.Bind<ApplicationTimeSpentHandler>()
        .As<IApplicationTimeSendable, eng::di::IDisposable>()
        .AsSingle();
    container.Bind<ApplicationSessionHandler>().As<IApplicationSessionHandler>().AsSingle();
    // The container's address fills the last constructor parameter; it is kept as a raw pointer,
    // so the container must still exist when StartService runs.
    container.Bind<ApplicationEventsService>().As<IApplicationEventsService>().AsSingle().WithArguments(
        &container);
}

} // namespace game
