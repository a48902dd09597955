#pragma once
// Walks the objects of every loaded scene in hierarchy order: the scenes in load order, then the
// persistent (DontDestroyOnLoad) scene; within a scene its roots in order, each object before its
// children. Inactive objects and their subtrees are skipped. Drawing and hit-testing find cameras,
// canvases, sprites and colliders this way, so nothing has to register itself.
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {

// Nothing happens without a live SceneManager.
void ForEachActiveObject(const std::function<void(GameObject&)>& visit);

// Every component of type T that is active and enabled, in hierarchy order.
template <typename T> [[nodiscard]] std::vector<T*> FindActiveComponents() {
    std::vector<T*> found;
    ForEachActiveObject([&](GameObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* c = CachedCast<T>(&object.ComponentAt(i)); c && object.ComponentAt(i).Enabled())
                found.push_back(c);
    });
    return found;
}

} // namespace eng
