#include "game/gui/input/TouchLocker.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/gui/input/DisposeHandler.h"

namespace game {

namespace {

template <typename T> using HandleSet = std::vector<std::shared_ptr<DisposeHandler<T>>>;

// Global for the whole run. The sets hold handles by identity, in the order they were taken.
struct LockState {
    eng::rx::ReactiveProperty<bool> isLocked{false};
    eng::rx::ReactiveProperty<int> lockersCount{0};
    HandleSet<const void*> disposables;
    HandleSet<EngineObjectOwner> disposablesEngine;
};

LockState& State() {
    static LockState state;
    return state;
}

void UpdateCount() {
    LockState& state = State();
    state.lockersCount.SetValue(static_cast<int>(state.disposables.size() + state.disposablesEngine.size()));
}

template <typename T> std::shared_ptr<eng::rx::IDisposable> AddHandle(HandleSet<T>& set, T owner) {
    auto handle = std::make_shared<DisposeHandler<T>>(std::move(owner));
    // Given before the handle joins the set: a count watcher may release it at once.
    handle->AddCallback([&set, self = handle.get()] {
        const auto it =
            std::find_if(set.begin(), set.end(), [self](const auto& h) { return h.get() == self; });
        if (it == set.end()) return;
        // Kept until the count is updated: the set may have held the last reference.
        const std::shared_ptr<DisposeHandler<T>> keep = *it;
        set.erase(it);
        UpdateCount();
    });
    set.push_back(handle);
    UpdateCount();
    return handle;
}

// Disposes, from a copy of the set (each disposal removes its handle), the handles that match.
template <typename T, typename Match> void DisposeWhere(const HandleSet<T>& set, Match match) {
    const HandleSet<T> copy = set;
    for (const auto& handle : copy)
        if (match(handle->Handler())) handle->Dispose();
}

void UnlockAllEngine(const void* owner) {
    DisposeWhere(State().disposablesEngine, [owner](const EngineObjectOwner& h) { return h.Get() == owner; });
}

} // namespace

std::shared_ptr<eng::rx::IDisposable> TouchLocker::Lock(const eng::Component* owner) {
    return AddHandle(State().disposablesEngine, EngineObjectOwner::Of(owner));
}

std::shared_ptr<eng::rx::IDisposable> TouchLocker::Lock(const eng::GameObject* owner) {
    return AddHandle(State().disposablesEngine, EngineObjectOwner::Of(owner));
}

std::shared_ptr<eng::rx::IDisposable> TouchLocker::Lock(const void* owner) {
    return AddHandle(State().disposables, owner);
}

void TouchLocker::UnlockAll(const eng::Component* owner) { UnlockAllEngine(owner); }

void TouchLocker::UnlockAll(const eng::GameObject* owner) { UnlockAllEngine(owner); }

void TouchLocker::UnlockAll(const void* owner) {
    DisposeWhere(State().disposables, [owner](const void* h) { return h == owner; });
}

void TouchLocker::UnlockAll() {
    DisposeWhere(State().disposables, [](const void*) { return true; });
    DisposeWhere(State().disposablesEngine, [](const EngineObjectOwner&) { return true; });
}

const eng::rx::IReadOnlyReactiveProperty<bool>& TouchLocker::IsLocked() { return State().isLocked; }

const eng::rx::IReadOnlyReactiveProperty<int>& TouchLocker::LockersCount() { return State().lockersCount; }

eng::rx::ReactiveProperty<bool>& TouchLocker::IsLockedWritable() { return State().isLocked; }

} // namespace game
