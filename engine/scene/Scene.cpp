/*
 * Owns the root objects through unique_ptr in creation or adoption order, and lets a root change
 * owner without being destroyed: ReleaseRoot hands it out and AdoptRoot appends it to the
 * receiving scene.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace eng {

Scene::Scene(SceneManager& manager, std::string name) : _manager(&manager), _name(std::move(name)) {}

// The manager destroys the roots (with their callbacks) before it frees a scene.
Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    // The reference stays valid when the vector grows, because only the owning pointers move.
    GameObject& ref = *object;
    _roots.push_back(std::move(object));
    return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (const auto& root : _roots)
        out.push_back(root.get());
    return out;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) { _roots.push_back(std::move(object)); }

// Passes ownership to the caller, so dropping the result destroys the object. Returns null when
// the object is not a root of this scene; the remaining roots keep their order.
std::unique_ptr<GameObject> Scene::ReleaseRoot(const GameObject& object) {
    const auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

// Gives RootCount() when the object is not among the roots.
size_t Scene::RootIndex(const GameObject& object) const {
    const auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &object; });
    return static_cast<size_t>(it - _roots.begin());
}

} // namespace eng
