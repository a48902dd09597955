/*
 * Runs the component callbacks, driven by four stages of the app's frame: starts, updates, late
 * updates, then queued destroys. A component enters through Register, is awoken and enabled by
 * Activate, started by RunStarts, and leaves through Forget. Once it has started, UpdateRunning
 * must follow a change of _enableDelivered, or the callback lists disagree with its flags.
 * Callbacks may re-enter this code, so flags are set before the call, and lists a callback can
 * change are walked by index, with removed entries nulled and closed up later.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/TypeName.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng::detail {
namespace {

std::string ClassName(const Component& component) {
    const std::type_info& type = typeid(component);
    return eng::TypeName(type);
}

// A callback that throws is reported with its class and object, and the frame goes on.
template <typename F> void Guarded(const char* callback, const Component& component, F&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), Format("{0} of '{1}' on '{2}'", callback,
                                                        ClassName(component), component.gameObject().Name()));
    }
}

} // namespace

Lifecycle::Lifecycle(App& app) {
    _connections.push_back(app.AddHandler(Stage::Start, [this] { RunStarts(); }));
    _connections.push_back(app.AddHandler(Stage::UpdateComponents, [this] { RunUpdates(); }));
    _connections.push_back(app.AddHandler(Stage::LateUpdateComponents, [this] { RunLateUpdates(); }));
    _connections.push_back(app.AddHandler(Stage::EndOfFrame, [this] { FlushDestroys(); }));
}

Lifecycle::~Lifecycle() = default;

uint32_t Lifecycle::CallbackList::Add(Component& component) {
    components.push_back(&component);
    running.push_back(0); // it has not started yet
    return static_cast<uint32_t>(components.size() - 1);
}

// Leaves a hole rather than erasing, so other slots stay valid and a walk in progress keeps its
// place. A slot that no longer holds this component is ignored.
void Lifecycle::CallbackList::Forget(uint32_t slot, const Component& component) {
    if (slot >= components.size() || components[slot] != &component) return;
    components[slot] = nullptr;
    running[slot] = 0;
    ++holes;
}

// Runs and Paused are separate bits, each kept when the other changes, so a pause set before Start
// or while disabled survives; Run calls an entry only when Runs is set alone.
void Lifecycle::CallbackList::SetRunning(uint32_t slot, const Component& component, bool runs) {
    if (slot < components.size() && components[slot] == &component)
        running[slot] = static_cast<uint8_t>((running[slot] & Paused) | (runs ? Runs : 0));
}

void Lifecycle::CallbackList::SetPaused(uint32_t slot, const Component& component, bool paused) {
    if (slot < components.size() && components[slot] == &component)
        running[slot] = static_cast<uint8_t>((running[slot] & Runs) | (paused ? Paused : 0));
}

template <typename SetSlot> void Lifecycle::CallbackList::Compact(SetSlot&& setSlot) {
    if (holes == 0) return;
    size_t kept = 0;
    // Survivors keep their order and learn their new slot: [A, null, B] becomes [A, B], and B is
    // told 1 instead of 2.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!components[i]) continue;
        components[kept] = components[i];
        running[kept] = running[i];
        setSlot(*components[kept], static_cast<uint32_t>(kept));
        ++kept;
    }
    components.resize(kept);
    running.resize(kept);
    holes = 0;
}

template <typename Call> void Lifecycle::CallbackList::Run(Call&& call) {
    // Indices, not iterators: a callback may add components (they join after this walk), and
    // may stop or destroy others (their entries change at once).
    const size_t count = components.size();
    // The running byte is read afresh at each step, so an entry stopped by an earlier callback is
    // passed over; a hole has 0 there, so its null pointer is not called.
    for (size_t i = 0; i < count; ++i) {
        if (running[i] != Runs) continue;
        // The object of the next but one is asked for now: its callback is found through it, and
        // at a crowded frame it is rarely in the cache.
        if (i + 2 < count && running[i + 2] == Runs) __builtin_prefetch(components[i + 2]);
        call(*components[i]);
    }
}

void Lifecycle::UpdateRunning(Component& c) {
    const bool runs = c._started && c._enableDelivered;
    if (c._runsUpdate) _updates.SetRunning(c._updateSlot, c, runs);
    if (c._runsLateUpdate) _lateUpdates.SetRunning(c._lateUpdateSlot, c, runs);
}

void Lifecycle::PauseUpdates(Component& c, bool paused) {
    if (c._runsUpdate) _updates.SetPaused(c._updateSlot, c, paused);
}

void Lifecycle::Register(Component& component) {
    // Joins the lists at registration, before it can run, so each pass of updates or starts
    // follows creation order whatever the ExecutionOrder or the time of activation.
    if (component._runsUpdate) component._updateSlot = _updates.Add(component);
    if (component._runsLateUpdate) component._lateUpdateSlot = _lateUpdates.Add(component);
    _startQueue.push_back(&component);
    if (Building()) {
        component._buildPending = true;
        _buildPending.push_back(&component);
        return;
    }
    Activate(component);
}

void Lifecycle::Activate(Component& c) {
    // A component still pending in a build returns here, so SetActive and SetEnabled only change
    // its flags until EndBuild activates it.
    if (c._buildPending || !*c._alive || !c._gameObject->ActiveInHierarchy()) return;
    if (!c._awoken) {
        // Set first so that a nested Activate from Awake does not call Awake again. _enabled is
        // not consulted yet: a disabled component on an active object is still awoken.
        c._awoken = true;
        Guarded("Awake", c, [&] { c.Awake(); });
    }
    // Awake may have disabled it or deactivated its object.
    if (!c._enabled || c._enableDelivered || !*c._alive || !c._gameObject->ActiveInHierarchy()) return;
    c._enableDelivered = true;
    // _readyToStart counts components that are enabled but not started; one that started earlier
    // goes straight back to updating.
    if (!c._started)
        ++_readyToStart;
    else
        UpdateRunning(c);
    Guarded("OnEnable", c, [&] { c.OnEnable(); });
}

void Lifecycle::Deactivate(Component& c) {
    if (!c._enableDelivered) return;
    c._enableDelivered = false;
    if (!c._started)
        --_readyToStart;
    else
        UpdateRunning(c);
    Guarded("OnDisable", c, [&] { c.OnDisable(); });
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
    if (enabled)
        Activate(component);
    else
        Deactivate(component);
}

void Lifecycle::PropagateActivity(GameObject& object, bool active) {
    // Indices, not iterators: callbacks may add components or children.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (active)
            Activate(c);
        else
            Deactivate(c);
    }
    for (size_t i = 0; i < object._children.size(); ++i) {
        GameObject& child = *object._children[i];
        // A child switched off itself was inactive before and stays so, and its whole subtree with
        // it.
        if (child._activeSelf) PropagateActivity(child, active);
    }
}

void Lifecycle::EndBuild() {
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    std::vector<Component*> pending = std::move(_buildPending);
    _buildPending.clear();
    std::erase(pending, nullptr);
    // All marks are cleared before the first callback, so a callback that enables a later
    // component activates it at once; that component's own turn then finds its flags set and does
    // nothing.
    for (Component* c : pending)
        c->_buildPending = false;
    // Stable, so equal orders keep creation order: A 0, B -10, C 0 wake as B, A, C.
    std::stable_sort(pending.begin(), pending.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    // Hold the alive flags: a callback may not free a component, but be safe against a later one
    // destroyed at once by a nested unload.
    std::vector<std::shared_ptr<bool>> alive;
    alive.reserve(pending.size());
    for (Component* c : pending)
        alive.push_back(c->_alive);
    for (size_t i = 0; i < pending.size(); ++i)
        if (*alive[i]) Activate(*pending[i]);
}

void Lifecycle::RequestDestroy(GameObject& object) {
    if (!*object._alive || object._destroyRequested) return;
    object._destroyRequested = true;
    _destroyQueue.push_back({&object, nullptr, object._alive});
}

void Lifecycle::RequestDestroy(Component& component) {
    if (!*component._alive || component._destroyRequested) return;
    component._destroyRequested = true;
    _destroyQueue.push_back({nullptr, &component, component._alive});
}

void Lifecycle::FlushDestroys() {
    while (!_destroyQueue.empty()) {
        // Taken out as a batch so that Destroy calls made by callbacks fill a new queue, which the
        // outer loop handles in the same flush. The alive flag is checked before the pointer is
        // used, since an earlier entry may have freed the target.
        std::vector<PendingDestroy> batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const PendingDestroy& p : batch) {
            if (!*p.alive) continue; // went with an ancestor
            if (p.object)
                DestroyNow(*p.object);
            else
                DestroyComponentNow(*p.component);
        }
    }
}

void Lifecycle::DisableSubtree(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i)
        Deactivate(*object._components[i]);
    for (size_t i = 0; i < object._children.size(); ++i)
        DisableSubtree(*object._children[i]);
}

void Lifecycle::DestroyCallbacks(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (!*c._alive || !c._awoken) continue;
        Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
    }
    for (size_t i = 0; i < object._children.size(); ++i)
        DestroyCallbacks(*object._children[i]);
}

void Lifecycle::MarkDead(GameObject& object) {
    *object._alive = false;
    for (const auto& c : object._components) {
        // Forget must not run twice for a component that has not started, or _readyToStart could
        // be lowered twice.
        if (!*c->_alive) continue;
        *c->_alive = false;
        Forget(*c);
    }
    for (const auto& child : object._children)
        MarkDead(*child);
}

void Lifecycle::DestroyNow(GameObject& object) {
    if (!*object._alive) return;
    object._destroyRequested = true;
    // Keeps the flag readable even if a callback frees the object together with its own pointer to
    // it.
    const std::shared_ptr<bool> alive = object._alive;
    DisableSubtree(object);
    DestroyCallbacks(object);
    if (!*alive) return; // a callback destroyed it already (it was part of a scene unload)
    MarkDead(object);
    // Cancellation resumes pending flows inside this call; the objects are dead but not freed, so a
    // flow that touches its owner while unwinding still finds valid memory.
    std::vector<GameObject*> subtree{&object};
    // Walked by index because the vector grows meanwhile. Parents come before children: a root
    // with A and B, and C under A, gives root, A, B, C. The list is complete before the first
    // EndLife, which may run other code.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (const auto& child : subtree[i]->_children)
            subtree.push_back(child.get());
    for (GameObject* o : subtree)
        o->EndLife();
    std::unique_ptr<GameObject> owned = object.DetachFromHolder();
    owned.reset();
}

void Lifecycle::DestroyComponentNow(Component& c) {
    Deactivate(c);
    if (c._awoken && *c._alive) Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
    if (!*c._alive) return;
    *c._alive = false;
    Forget(c);
    auto& list = c._gameObject->_components;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // Held until the function returns, so the destructor runs after the list has closed up.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
}

void Lifecycle::Forget(Component& c) {
    if (c._runsUpdate) _updates.Forget(c._updateSlot, c);
    if (c._runsLateUpdate) _lateUpdates.Forget(c._lateUpdateSlot, c);
    if (!c._started) {
        // An OnDestroy may have enabled it again.
        if (c._enableDelivered) --_readyToStart;
        // Nulled in place because RunStarts may be walking the queue by index; it erases the nulls
        // at its end.
        std::replace(_startQueue.begin(), _startQueue.end(), &c, static_cast<Component*>(nullptr));
    }
    if (c._buildPending)
        std::replace(_buildPending.begin(), _buildPending.end(), &c, static_cast<Component*>(nullptr));
}

void Lifecycle::RunStarts() {
    if (_readyToStart == 0) return;
    // Fixed before the walk: components registered by a Start wait for the next pass.
    const size_t count = _startQueue.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _startQueue[i];
        if (!c || !c->_enableDelivered) continue; // inactive, disabled or still building: later
        _startQueue[i] = nullptr;
        // The state is settled before Start is called, so a Start that disables its own component
        // goes through Deactivate as a started one and leaves _readyToStart alone.
        c->_started = true;
        --_readyToStart;
        UpdateRunning(*c);
        Guarded("Start", *c, [&] { c->Start(); });
    }
    std::erase(_startQueue, nullptr);
}

void Lifecycle::RunUpdates() {
    // Both lists are closed up here, before the walk, as slots must not move while Run is going
    // through them.
    _updates.Compact([](Component& c, uint32_t slot) { c._updateSlot = slot; });
    _lateUpdates.Compact([](Component& c, uint32_t slot) { c._lateUpdateSlot = slot; });
    _updates.Run([](Component& c) { Guarded("Update", c, [&] { c.Update(); }); });
}

void Lifecycle::RunLateUpdates() {
    _lateUpdates.Run([](Component& c) { Guarded("LateUpdate", c, [&] { c.LateUpdate(); }); });
}

} // namespace eng::detail
