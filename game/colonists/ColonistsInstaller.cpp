#include "game/colonists/ColonistsInstaller.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/foundation/random/RandomService.h"

namespace game {

void ColonistsInstaller::InstallBindings(eng::di::Container& container) {
    // The device's clock paces the bed and work place requests.
    const std::shared_ptr<const eng::Clock> clock =
        eng::App::HasCurrent() ? std::shared_ptr<const eng::Clock>(eng::App::Current().ClockPtr())
                               : std::make_shared<eng::SystemClock>();
    container.Bind<RandomService>().As<IRandomService>().AsSingle();
    container.Bind<AgentFactory>().As<IAgentFactory>().AsSingle().WithArguments(&container, agentsRoot);
    container.Bind<FindBedToColonistService>().As<IFindBedToColonistService>().AsSingle().WithArguments(clock);
    container.Bind<FindManufactureToColonistService>()
        .As<IFindManufactureToColonistService, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(clock);
}

} // namespace game
