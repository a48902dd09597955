#include "game/colonists/ColonistsInstaller.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/creation/ColonistsCreation.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/foundation/random/RandomService.h"

namespace game {

void ColonistsInstaller::InstallBindings(eng::di::Container& container) {
    // The game's time paces the bed and work place requests, as it paces the states that ask.
    std::shared_ptr<const eng::FrameTime> frameTime = container.TryResolve<const eng::FrameTime>();
    if (!frameTime && eng::App::HasCurrent())
        frameTime = std::shared_ptr<const eng::FrameTime>(std::shared_ptr<const eng::FrameTime>(),
                                                          &eng::App::Current().Time());
    // The location's draws (colonists, boards), split from the run's generator on the project
    // context so that a seeded run repeats them; a fresh device seed without one.
    if (const auto run = container.TryResolve<IRandomService>())
        container.BindInstance(run->CreateSubService());
    else
        container.Bind<RandomService>().As<IRandomService>().AsSingle();
    container.Bind<AgentFactory>().As<IAgentFactory>().AsSingle().WithArguments(&container, agentsRoot);
    // Without settings no colonist can be made; the location runs without them.
    if (configsProvider && !configsProvider->Configs().empty()) {
        container.BindInstance(configsProvider);
        container.Bind<ColonistsFactory>().As<IColonistsFactory>().AsSingle();
        container.Bind<ColonistsViewCreateService>().As<IColonistsViewCreateService>().AsSingle();
        auto controllers = std::make_shared<SimpleAIControllerFactory>(frameTime);
        container.BindInstance(std::static_pointer_cast<IAIControllerFactory>(controllers))
            .WithId(ControllerFactoryId);
        container.Bind<ColonistsProvider>()
            .As<IColonistsProvider, eng::rx::IDisposable>()
            .AsSingle()
            .WithArguments(std::static_pointer_cast<IAIControllerFactory>(controllers));
    } else {
        eng::Log::Error("The location has no colonist settings: no colonist can be made");
    }
    container.Bind<RequestNewColonistAfterBedsAdd>()
        .As<IRequestNewColonistAfterBedsAdd, eng::rx::IDisposable>()
        .AsSingle()
        .NonLazy();
    container.Bind<FindBedToColonistService>().As<IFindBedToColonistService>().AsSingle().WithArguments(
        frameTime);
    container.Bind<FindManufactureToColonistService>()
        .As<IFindManufactureToColonistService, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(frameTime);
}

} // namespace game
