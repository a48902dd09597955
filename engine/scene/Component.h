#pragma once
// A behaviour attached to a GameObject. Override the callbacks you need; the scene calls them:
//
//   Awake      once, when the component first exists on an active object (at AddComponent, or at
//              the end of the scene/template build that created it, or when its object first
//              becomes active)
//   OnEnable   each time it becomes active and enabled (object active in hierarchy + Enabled())
//   Start      once, before its first Update: in the Start stage of the first frame that begins
//              after it was created (a component created during Update starts next frame)
//   Update / LateUpdate   every frame while active and enabled, in creation order
//   OnDisable  each time it stops being active and enabled (and before OnDestroy)
//   OnDestroy  once, when its object (or the component) is destroyed, if it was ever awoken
//
// A callback that throws is logged; the frame goes on. Components get no constructor arguments
// from the scene: fields are set by the builder that adds them (or by AddComponent's arguments),
// services come through the injection method (see engine/di/Container.h).
//
// Include "engine/scene/GameObject.h" to use a component: it defines the templates declared here.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace eng {

class GameObject;
class Transform;
class Component;

namespace async {
class CancellationToken;
}
namespace rx {
class CompositeDisposable;
}
namespace di {
class Container;
}
namespace detail {
class Lifecycle;
}

// Set by AddComponent<T> when T declares `using InjectMethod = eng::di::Deps<...>`; the DI
// container calls it to run T::Construct with resolved services. The scene never calls it.
using ComponentInjector = void (*)(Component&, di::Container&);

class Component : public detail::InScenePool {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // The object's destroy token and disposables (shared by every component of the object).
    [[nodiscard]] async::CancellationToken DestroyToken() const;
    [[nodiscard]] rx::CompositeDisposable& Disposables() const;

    // Order of Awake/OnEnable among the components built together by one scene or template build:
    // lower runs first, equal keeps creation order. The DI scene context uses it to inject the
    // scene before the other components wake up. Every other callback runs in creation order.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

    // Shortcuts to the object's lookups (defined in GameObject.h).
    template <typename T> [[nodiscard]] T* GetComponent() const;
    template <typename T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // Alive until the component (or its object) is destroyed; ObjectRef reads it.
    [[nodiscard]] const std::shared_ptr<bool>& AliveFlag() const { return _alive; }
    [[nodiscard]] ComponentInjector Injector() const { return _injector; }

protected:
    // While paused, the frame passes over this component's Update without touching it (its other
    // callbacks go on, and it updates again once resumed, if enabled and active): for a component
    // that has nothing to do for a while, such as an agent standing without a path. From Awake on.
    void PauseUpdates(bool paused);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class detail::Lifecycle;

    GameObject* _gameObject = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    ComponentInjector _injector = nullptr;
    // Indices in the lifecycle's Update and LateUpdate lists (for a class that has the callback).
    uint32_t _updateSlot = 0;
    uint32_t _lateUpdateSlot = 0;
    // One byte of flags, last: a derived class's first fields take the rest of the line.
    bool _enabled : 1 = true;
    bool _awoken : 1 = false;
    bool _enableDelivered : 1 = false; // OnEnable ran and no OnDisable since
    bool _started : 1 = false;
    bool _buildPending : 1 = false; // created inside a build that has not finished
    bool _destroyRequested : 1 = false;
    // Whether the class has an Update / LateUpdate of its own (the frame skips the empty ones).
    bool _runsUpdate : 1 = true;
    bool _runsLateUpdate : 1 = true;
};

} // namespace eng
