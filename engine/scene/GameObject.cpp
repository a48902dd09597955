/*
 * Keeps the object tree consistent while objects are created, moved, reordered, switched on or off
 * and destroyed. A child is owned by a unique_ptr in its parent's list and a root by its scene,
 * with _parent as the raw link back, so a move has to change both. Component callbacks are not run
 * here: attaching, activity changes and destroy requests go to the Lifecycle found through the
 * object's scene. The destroy token and disposables are allocated at first use and closed by
 * EndLife.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {

struct GameObject::LifeServices {
    async::CancellationTokenSource destroySource;
    rx::CompositeDisposable disposables;
};

namespace detail {
Lifecycle& LifecycleOf(const GameObject& object) { return object.GetScene().Manager().GetLifecycle(); }
} // namespace detail

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

// Children first, then components: a component's destructor may still look at its object.
GameObject::~GameObject() {
    _children.clear();
    _transform._keptChild = nullptr; // a component's destructor may still move the object
    _components.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return SceneManager::Current().ActiveScene().CreateRoot(std::move(name));
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<GameObject>(new GameObject(*_scene, std::move(name)));
    child->_parent = this;
    GameObject& ref = *child;
    _children.push_back(std::move(child));
    return ref;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The effective flag is compared before and after: under an inactive parent both are false,
    // and switching this object sends no callbacks.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    const bool now = ActiveInHierarchy();
    if (was != now) detail::LifecycleOf(*this).PropagateActivity(*this, now);
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (const auto& child : _children)
        out.push_back(child.get());
    return out;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Runs before anything is changed, so a refused move leaves the tree as it was; a null parent
    // skips the loop.
    for (const GameObject* p = parent; p; p = p->_parent) {
        if (p != this) continue;
        Log::Error("Cannot parent '{0}' under itself or one of its descendants ('{1}')", _name,
                   parent->_name);
        return;
    }
    // The world pose and activity have to be read while the old ancestors are still in place.
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Needs the old _parent to find the holder, so it comes before _parent is overwritten.
    std::unique_ptr<GameObject> owned = DetachFromHolder();
    if (parent) {
        _parent = parent;
        // The whole subtree switches scene, since LifecycleOf finds the manager through each
        // object's own _scene.
        if (parent->_scene != _scene) SetSceneRecursive(*parent->_scene);
        parent->_children.push_back(std::move(owned));
    } else {
        _parent = nullptr;
        _scene->AdoptRoot(std::move(owned));
    }
    // The world pose kept under the old parent holds no more.
    _transform.WorldChanged();
    if (worldPositionStays) _transform.SetWorldPose(position, rotation, scale);

    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) detail::LifecycleOf(*this).PropagateActivity(*this, nowActive);
}

size_t GameObject::SiblingIndex() const {
    if (!_parent) return _scene->RootIndex(*this);
    const auto& siblings = _parent->_children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    const auto from = static_cast<size_t>(it - siblings.begin());
    // The list holds at least this object, so size() - 1 cannot wrap; with four siblings an index
    // of 9 becomes 3.
    const size_t to = std::min(index, siblings.size() - 1);
    // Only the span between the two places shifts, by one. With A B C D, moving A to 2 rotates [0,
    // 3) and gives B C A D; moving D to 1 rotates [1, 4) and gives A D B C.
    if (from < to)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

void GameObject::OrderChildren(const std::vector<GameObject*>& first) {
    // A listed child is marked by clearing its parent for the time of the pass: no lookup table.
    std::vector<GameObject*> listed;
    listed.reserve(first.size());
    for (GameObject* child : first)
        if (child && child->_parent == this) {
            // A second mention of the same child no longer matches and is dropped; kept, it would
            // give the child two owners in the new list.
            child->_parent = nullptr;
            listed.push_back(child);
        }
    // The listed children change owner in place (the room is reserved: nothing throws meanwhile).
    std::vector<std::unique_ptr<GameObject>> ordered;
    ordered.reserve(_children.size());
    // Until the next loop ends, a listed child has two owners. Its cleared parent tells it apart
    // there: the old pointer is released without deleting, while unlisted children are moved in
    // behind.
    for (GameObject* child : listed)
        ordered.emplace_back(child);
    for (auto& child : _children)
        if (child->_parent)
            ordered.push_back(std::move(child));
        else
            static_cast<void>(child.release());
    for (GameObject* child : listed)
        child->_parent = this;
    _children = std::move(ordered);
}

void GameObject::OrderChildrenByIndex(const std::vector<size_t>& first) {
    const size_t count = _children.size();
    std::vector<uint8_t> taken(count, 0);
    std::vector<std::unique_ptr<GameObject>> ordered;
    ordered.reserve(count);
    // With children A B C D, the list {2, 0, 2, 7} gives C A B D: the second 2 is already taken
    // and 7 is out of range.
    for (const size_t index : first)
        if (index < count && !taken[index]) {
            taken[index] = 1;
            ordered.push_back(std::move(_children[index]));
        }
    for (size_t i = 0; i < count; ++i)
        if (!taken[i]) ordered.push_back(std::move(_children[i]));
    _children = std::move(ordered);
}

void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children)
        child->SetSceneRecursive(scene);
}

// The caller must keep the result, as dropping it frees the object with its subtree. _parent is
// not changed here.
std::unique_ptr<GameObject> GameObject::DetachFromHolder() {
    if (!_parent) return _scene->ReleaseRoot(*this);
    _parent->_transform.ChildLeaves(_transform);
    auto& siblings = _parent->_children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

async::CancellationToken GameObject::DestroyToken() {
    if (!_services) _services = std::make_unique<LifeServices>();
    return _services->destroySource.Token();
}

rx::CompositeDisposable& GameObject::Disposables() {
    if (!_services) _services = std::make_unique<LifeServices>();
    return _services->disposables;
}

void GameObject::EndLife() {
    if (!_services) return;
    // Cancelled before the disposables go, so what the cancellation wakes runs while they are
    // still held.
    _services->destroySource.Cancel();
    _services->disposables.Dispose();
}

Component& GameObject::Attach(std::unique_ptr<Component> component, ComponentInjector injector) {
    component->_gameObject = this;
    component->_injector = injector;
    Component& ref = *component;
    _components.push_back(std::move(component));
    // Comes last: Register may run Awake and OnEnable at once, and they need the object link and
    // the component in the list.
    detail::LifecycleOf(*this).Register(ref);
    return ref;
}

void Destroy(GameObject* object) {
    if (object) detail::LifecycleOf(*object).RequestDestroy(*object);
}

void Destroy(Component* component) {
    if (component) detail::LifecycleOf(component->gameObject()).RequestDestroy(*component);
}

} // namespace eng
