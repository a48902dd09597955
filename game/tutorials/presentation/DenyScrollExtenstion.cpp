/*
 * Adds a drag-absorbing component to an object and returns the handle that destroys it.
 */
#include "game/tutorials/presentation/DenyScrollExtenstion.h"

#include "engine/scene/GameObject.h"

namespace game::DenyScrollExtenstion {

void DisposableHandler::Dispose() {
    DenyScrollInstance* instance = _instance.Get();
    // Cleared before the destroy, so a second Dispose does nothing.
    _instance = nullptr;
    if (instance) eng::Destroy(instance);
}

std::shared_ptr<eng::rx::IDisposable> StopDrag(eng::GameObject& object) {
    return std::make_shared<DisposableHandler>(object.AddComponent<DenyScrollInstance>());
}

} // namespace game::DenyScrollExtenstion
