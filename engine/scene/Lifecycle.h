#pragma once
// The component callback dispatcher of one SceneManager (internal to engine/scene). It keeps the
// live components whose class has an Update or a LateUpdate in creation order, runs the Start,
// Update and LateUpdate stages of the App for them, delivers OnEnable/OnDisable when effective
// activity changes, holds Awake back while a scene or template is being built, and carries out
// deferred destroys at the end of the frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace eng {
class App;
class Component;
class GameObject;
} // namespace eng

namespace eng::detail {

class Lifecycle {
public:
    explicit Lifecycle(App& app);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // A new component on its object: Awake/OnEnable now when its object is active (or at the end
    // of the running build).
    void Register(Component& component);
    void SetEnabled(Component& component, bool enabled);
    // The object's effective activity changed to `active`: walks its active subtree.
    void PropagateActivity(GameObject& object, bool active);

    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    [[nodiscard]] bool Building() const { return _buildDepth > 0; }

    // The component's Update is passed over while paused (see Component::PauseUpdates).
    void PauseUpdates(Component& component, bool paused);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Destroys at once (scene unload, shutdown): callbacks, token, disposables, then frees it.
    void DestroyNow(GameObject& object);
    // The end-of-frame work: every destroy requested so far, including those requested meanwhile.
    void FlushDestroys();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

private:
    struct PendingDestroy {
        GameObject* object;
        Component* component;
        std::shared_ptr<bool> alive;
    };

    void Activate(Component& component);
    void Deactivate(Component& component);
    void DisableSubtree(GameObject& object);
    void DestroyCallbacks(GameObject& object);
    void MarkDead(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Forget(Component& component);

    // The live components whose class has the callback, in creation order (the frame passes over
    // the rest without touching them); null where one was destroyed, until the next compaction.
    // Beside each one, whether it runs (started, and enabled and active) and whether it paused its
    // callback: the frame reads that from the list, so a component that does not run, or paused,
    // is not touched at all.
    struct CallbackList {
        static constexpr uint8_t Runs = 1;
        static constexpr uint8_t Paused = 2;
        std::vector<Component*> components;
        std::vector<uint8_t> running; // Runs and Paused bits; the callback is due when just Runs
        size_t holes = 0;

        uint32_t Add(Component& component);
        void Forget(uint32_t slot, const Component& component);
        void SetRunning(uint32_t slot, const Component& component, bool runs);
        void SetPaused(uint32_t slot, const Component& component, bool paused);
        // Closes the gaps, giving each component its new index.
        template <typename SetSlot> void Compact(SetSlot&& setSlot);
        // Calls each running component's callback; those added meanwhile wait for the next walk.
        template <typename Call> void Run(Call&& call);
    };
    // Brings the component's entries in the lists in line with its started and enabled state.
    void UpdateRunning(Component& component);
    CallbackList _updates;
    CallbackList _lateUpdates;
    std::vector<Component*> _startQueue; // created, not started yet (null where destroyed)
    // How many of the start queue's components are enabled and active, so due to start: an idle
    // frame skips the queue's walk (many components wait inactive for a long time).
    size_t _readyToStart = 0;
    std::vector<Component*> _buildPending; // created inside the running build
    int _buildDepth = 0;
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<Connection> _connections;
};

// The dispatcher an object belongs to (through its scene's manager).
[[nodiscard]] Lifecycle& LifecycleOf(const GameObject& object);

} // namespace eng::detail
