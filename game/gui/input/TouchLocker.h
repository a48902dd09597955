#pragma once
// The one global, counted lock on the player's input.
//
// Code that runs a sequence the player must not disturb takes a lock and keeps the returned handle;
// input stays locked while at least one handle lives and comes back when the last one is disposed.
// Every Lock call makes a new handle (one owner may hold several, each counts once); disposing a
// handle twice counts once; there is no timeout.
//
//   auto lock = game::TouchLocker::Lock(this);   // this: a component, a scene object or any object
//   ...                                          // LockersCount, IsLocked change inside Lock
//   lock->Dispose();
//
// The locker only counts: LockersCount is the number of live handles. IsLocked (LockersCount != 0)
// and the switching off of the UI event system are kept by the persistent InputEventSystemLocker;
// while no such locker exists IsLocked stays false. All state lives for the whole run, on the main
// thread.
#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace game {

class InputEventSystemLocker;

class TouchLocker {
public:
    TouchLocker() = delete;

    // Owners that are engine objects (scene objects, components): the overload most holders use.
    [[nodiscard]] static std::shared_ptr<eng::rx::IDisposable> Lock(const eng::Component* owner);
    [[nodiscard]] static std::shared_ptr<eng::rx::IDisposable> Lock(const eng::GameObject* owner);
    // Any other owner, kept by address.
    [[nodiscard]] static std::shared_ptr<eng::rx::IDisposable> Lock(const void* owner);

    // Disposes every live handle of that owner. Engine owners compare as ObjectRef does: a handle
    // whose owner was destroyed matches no live object (and matches a null owner).
    static void UnlockAll(const eng::Component* owner);
    static void UnlockAll(const eng::GameObject* owner);
    static void UnlockAll(const void* owner);
    // Disposes every live handle: those of any owner first, then those of engine owners.
    static void UnlockAll();

    static const eng::rx::IReadOnlyReactiveProperty<bool>& IsLocked();
    static const eng::rx::IReadOnlyReactiveProperty<int>& LockersCount();

private:
    friend class InputEventSystemLocker;
    // The writable flag behind IsLocked, kept by InputEventSystemLocker.
    static eng::rx::ReactiveProperty<bool>& IsLockedWritable();
};

} // namespace game
