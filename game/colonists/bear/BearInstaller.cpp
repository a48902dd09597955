/*
 * Registers the bear's objects in the location's container. The gift service is bound in every
 * case; the entity factory, view service, controller factory and provider follow only when there
 * are settings with at least one entry. One of these steps resolves a service during installation,
 * so the order of the bindings matters.
 */
#include "game/colonists/bear/BearInstaller.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/colonists/bear/BearCreation.h"
#include "game/colonists/bear/BearService.h"
#include "game/colonists/bear/BearStates.h"
#include "game/ecs/contexts/Contexts.h"

namespace game {

void BearInstaller::InstallBindings(eng::di::Container& container) {
    // The device's clock decides when a whole day has passed for the gifts.
    const std::shared_ptr<const eng::Clock> clock =
        eng::App::HasCurrent() ? std::shared_ptr<const eng::Clock>(eng::App::Current().ClockPtr())
                               : std::make_shared<eng::SystemClock>();
    // The clock goes in as an extra argument because BearService lists only IDataManager in its
    // Inject.
    container.Bind<BearService>()
        .As<IBearService, IInteractWithBearService, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(clock);
    // Without settings no bear can be made; the location runs without it.
    if (!_configsProvider || _configsProvider->Configs().empty()) {
        eng::Log::Error("The location has no bear settings: no bear is made");
        return;
    }
    container.BindInstance(_configsProvider);
    container.Bind<BearFactory>().As<IBearFactory>().AsSingle().WithArguments(_waypointsProvider);
    container.Bind<BearViewCreateService>().As<IBearViewCreateService>().AsSingle();
    // This resolves the service while bindings are still being made, so BearService must be bound
    // before this line, and its constructor, with the refill check, has run by the time it
    // returns.
    auto controllers = std::make_shared<SimpleBearAIControllerFactory>(container.Resolve<IBearService>(),
                                                                       _waypointsProvider);
    container.BindInstance(std::static_pointer_cast<IAIControllerFactory>(controllers))
        .WithId(ControllerFactoryId);
    container.Bind<BearProvider>()
        .As<IBearProvider, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(std::static_pointer_cast<IAIControllerFactory>(controllers));
}

} // namespace game
