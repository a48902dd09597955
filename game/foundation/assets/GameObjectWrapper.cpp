/*
 * Gives an existing scene object the awaitable wrapper form: awaiting completes immediately with
 * the object, and disposing the wrapper destroys it.
 */
#include "game/foundation/assets/GameObjectWrapper.h"

namespace game {

eng::async::Task<eng::GameObject*> GameObjectWrapper::ToTask() const {
    return eng::async::Task<eng::GameObject*>::FromResult(_gameObject.Get());
}

void GameObjectWrapper::ProcessDispose() { eng::Destroy(_gameObject.Get()); }

std::shared_ptr<GameObjectWrapper> Wrap(eng::GameObject* object) {
    return std::make_shared<GameObjectWrapper>(object);
}

} // namespace game
