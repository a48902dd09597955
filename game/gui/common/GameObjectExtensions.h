#pragma once
// Switches a scene object's own active flag only when it differs, so that the engine does no work
// (and sends no notifications) for a flag that already has the value. The object's own flag counts:
// an object switched on under an inactive parent is "active" here.
#include "engine/scene/GameObject.h"

namespace game::GameObjectExtensions {

inline void SetActiveSafe(eng::GameObject* object, bool isActive) {
    if (object && object->ActiveSelf() != isActive) object->SetActive(isActive);
}

} // namespace game::GameObjectExtensions
