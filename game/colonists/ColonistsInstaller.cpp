#include "game/colonists/ColonistsInstaller.h"

#include "game/colonists/navigation/AgentFactory.h"

namespace game {

void ColonistsInstaller::InstallBindings(eng::di::Container& container) {
    container.Bind<AgentFactory>().As<IAgentFactory>().AsSingle().WithArguments(&container, agentsRoot);
}

} // namespace game
