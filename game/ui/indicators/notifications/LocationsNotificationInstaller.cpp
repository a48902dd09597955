/*
 * Binds the notification sender and stream, the listeners' creator and the resource exhaustion
 * service into the container it is given, each as a single instance.
 */
#include "game/ui/indicators/notifications/LocationsNotificationInstaller.h"

#include "engine/di/Container.h"
#include "game/ui/indicators/notifications/ExhaustingResources.h"
#include "game/ui/indicators/notifications/LocationNotificationService.h"
#include "game/ui/indicators/notifications/NotificationListeners.h"

namespace game {

void LocationsNotificationInstaller::InstallBindings(eng::di::Container& container) {
    // Both interfaces must resolve to one object, or notifications sent through one would not
    // reach subscribers of the other.
    container.Bind<LocationNotificationService>()
        .As<ILocationNotificationSender, ILocationNotificationService>()
        .AsSingle();
    container.Bind<ListenInstaller>()
        .As<eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(&container);
    container.Bind<ExhaustingResourcesNotificationService>()
        .As<IExhaustingResourcesNotificationService, eng::di::ITickable, eng::rx::IDisposable>()
        .AsSingle();
}

} // namespace game
