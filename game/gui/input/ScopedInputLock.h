#pragma once
// An input lock held for a scope (a flow's wait): taken when made, released when destroyed, also
// when the flow ends with an error or is cancelled.
#include "engine/rx/ScopedDisposable.h"
#include "game/gui/input/TouchLocker.h"

namespace game {

class ScopedInputLock final {
public:
    explicit ScopedInputLock(const void* owner) : _handle(TouchLocker::Lock(owner)) {}
    // Released before the scope ends.
    void Release() { _handle.Dispose(); }

private:
    eng::rx::ScopedDisposable _handle;
};

} // namespace game
