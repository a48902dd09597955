#include "game/colonists/navigation/AgentFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

AgentFactory::AgentFactory(eng::di::Container* container, eng::Transform* root)
    : _container(container), _root(root) {}

std::shared_ptr<IAgent> AgentFactory::CreateSimple(const std::string& name) {
    eng::GameObject& object = _root->gameObject().CreateChild(name);
    auto& agent = object.AddComponent<Agent>();
    if (_container) _container->Inject(agent);
    // The object is the scene's: the pointer handed out does not own it.
    return std::shared_ptr<IAgent>(std::shared_ptr<IAgent>(), &agent);
}

} // namespace game
