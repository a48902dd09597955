#pragma once
// Helpers for code that gives objects back without knowing where they came from.
#include "engine/scene/GameObject.h"

namespace game {

// Sends a pooled object back to its pool (true); destroys any other object (false). A null object
// gives false and nothing happens.
bool DestroyOrReturnToPool(eng::GameObject* object);

// The object's T component, added when it has none.
template <eng::ComponentType T> T& GetOrCreateComponent(eng::GameObject& object) {
    return object.GetOrAddComponent<T>();
}

} // namespace game
