#pragma once
// A node of the scene: name, active-self flag, parent/children, Transform and components. Scenes
// own their root objects, objects own their children and components (unique_ptr); everyone else
// holds raw pointers for the current frame or an ObjectRef across frames.
//
//   eng::GameObject& root = scene.CreateRoot("Board");
//   auto& view = root.AddComponent<BoardView>(config);     // Awake + OnEnable now (or at build end)
//   eng::GameObject& cell = root.CreateChild("Cell");
//   eng::Destroy(&cell);                                    // OnDisable/OnDestroy at end of frame
//
// Activity: ActiveInHierarchy() is ActiveSelf() of the object and of every ancestor. Components of
// an inactive object get no Start/Update; OnEnable/OnDisable follow changes of that effective flag.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;
class SceneManager;

template <typename T>
concept ComponentType = std::is_base_of_v<Component, T>;

class alignas(detail::CacheLine) GameObject : public detail::InScenePool {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object under parent, or a root of the active scene of SceneManager::Current().
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& CreateChild(std::string name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return _transform; }
    [[nodiscard]] const Transform& transform() const { return _transform; }

    [[nodiscard]] GameObject* Parent() const { return _parent; }
    [[nodiscard]] size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] GameObject& Child(size_t index) const { return *_children.at(index); }
    [[nodiscard]] std::vector<GameObject*> Children() const;
    // Moves the object (and its subtree) under parent, or to the roots of its scene when null;
    // parenting into another scene moves it to that scene. Parenting under itself or a descendant
    // is refused with an error line.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Index among its siblings (or among the roots of its scene).
    [[nodiscard]] size_t SiblingIndex() const;
    // Moves the object to that index among its parent's children (past the end: last); a root
    // stays where it is.
    void SetSiblingIndex(size_t index);
    // Puts these children first, in this order, the others after them in their own order; the
    // same as moving each to its index in turn, in one pass over the children. An object that is
    // not a child (or comes twice) is passed over.
    void OrderChildren(const std::vector<GameObject*>& first);
    // The same by the children's indices, for a caller that knows where its children stand: the
    // children at these indices first, in this order, the others after them in their own order. No
    // child is read. An index past the children (or one that comes twice) is passed over.
    void OrderChildrenByIndex(const std::vector<size_t>& first);

    [[nodiscard]] Scene& GetScene() const { return *_scene; }

    // True from Destroy() on (the object still works until the end of the frame).
    [[nodiscard]] bool DestroyRequested() const { return _destroyRequested; }
    // Alive until the object is destroyed; ObjectRef reads it.
    [[nodiscard]] const std::shared_ptr<bool>& AliveFlag() const { return _alive; }

    // Cancelled when the object is destroyed.
    [[nodiscard]] async::CancellationToken DestroyToken();
    // Disposed when the object is destroyed: std::move(subscription).AddTo(object.Disposables()).
    [[nodiscard]] rx::CompositeDisposable& Disposables();

    template <ComponentType T, typename... Args> T& AddComponent(Args&&... args);
    template <ComponentType T> T& GetOrAddComponent();

    // Lookups go by each component's run-time class: whether that class is a T is worked out once
    // per class (engine/core/CachedCast.h), not by a dynamic_cast per component and call.
    template <typename T> [[nodiscard]] T* GetComponent() const;
    template <typename T> [[nodiscard]] std::vector<T*> GetComponents() const;
    // This object, then its descendants depth-first; inactive objects are skipped unless asked.
    template <typename T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <typename T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    [[nodiscard]] size_t ComponentCount() const { return _components.size(); }
    [[nodiscard]] Component& ComponentAt(size_t index) const { return *_components.at(index); }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class detail::Lifecycle;

    GameObject(Scene& scene, std::string name);
    // Whether T, or a class between it and Component, overrides the callback (the frame calls only
    // those). An override that cannot be named from here counts as one.
    template <typename T> static constexpr bool RunsUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <typename T> static constexpr bool RunsLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }
    Component& Attach(std::unique_ptr<Component> component, ComponentInjector injector);
    void SetSceneRecursive(Scene& scene);
    // Takes the object out of its parent's children (or its scene's roots), handing over ownership.
    std::unique_ptr<GameObject> DetachFromHolder();
    // Cancels the destroy token and disposes the disposables.
    void EndLife();
    template <typename T> void CollectInChildren(bool includeInactive, std::vector<T*>& out) const;

    // What a frame reads of a crowd's objects comes first, in the object's first line (the object
    // is aligned to a line): the parent, the flags, the transform's flags and local pose (the
    // transform finds its object from where it lies in it); the rest after it.
    GameObject* _parent = nullptr;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    Transform _transform;
    std::vector<std::unique_ptr<GameObject>> _children;
    Scene* _scene;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    struct LifeServices; // destroy token source + disposables, made on demand
    std::unique_ptr<LifeServices> _services;
};

// Deferred to the end of the frame: OnDisable/OnDestroy of the object's and its descendants'
// components, the destroy token cancelled, the disposables disposed, then the subtree freed.
// Null and repeated calls do nothing.
void Destroy(GameObject* object);
// Removes one component at the end of the frame (OnDisable, OnDestroy).
void Destroy(Component* component);

// ---- templates -------------------------------------------------------------------------------

template <ComponentType T, typename... Args> T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->_runsUpdate = RunsUpdate<T>();
    component->_runsLateUpdate = RunsLateUpdate<T>();
    ComponentInjector injector = nullptr;
    if constexpr (requires { &T::InjectMethod::template InjectComponent<T>; })
        injector = &T::InjectMethod::template InjectComponent<T>;
    T& ref = *component;
    Attach(std::move(component), injector);
    return ref;
}

template <ComponentType T> T& GameObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>();
}

template <typename T> T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* match = CachedCast<T>(c.get())) return match;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* match = CachedCast<T>(c.get())) out.push_back(match);
    return out;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T> void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components)
        if (auto* match = CachedCast<T>(c.get())) out.push_back(match);
    for (const auto& child : _children)
        child->CollectInChildren<T>(includeInactive, out);
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out);
    return out;
}

template <typename T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }

template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace eng
