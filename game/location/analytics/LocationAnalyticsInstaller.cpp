/*
 * Binds the analytics service as a single instance, made without waiting for a request, and hands
 * it the container from which it builds its handlers.
 */
#include "game/location/analytics/LocationAnalyticsInstaller.h"

#include "engine/di/Container.h"
#include "game/location/analytics/LocationAnalyticsService.h"

namespace game {

void LocationAnalyticsInstaller::InstallBindings(eng::di::Container& container) {
    container.Bind<LocationAnalyticsService>()
        .As<ILocationAnalyticsService, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy()
        .WithArguments(&container);
}

} // namespace game
