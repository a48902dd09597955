#pragma once
// The location's agent factory: every agent object goes under the root object the scene gives it
// ("==AgentsRoot==="), with an Agent injected from the location's container.
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "game/colonists/navigation/Agent.h"

namespace eng {
class Transform;
}

namespace game {

class AgentFactory final : public IAgentFactory {
public:
    static constexpr const char* RootName = "==AgentsRoot===";

    using Inject = eng::di::Deps<>;
    // The location's container (that injects the agents) and the root they go under.
    AgentFactory(eng::di::Container* container, eng::Transform* root);

    std::shared_ptr<IAgent> CreateSimple(const std::string& name) override;

private:
    eng::di::Container* _container;
    eng::Transform* _root;
};

} // namespace game
