#pragma once
// An input lock held for a scope (a flow's wait): taken when made, released when destroyed, also
// when the flow ends with an error or is cancelled.
#include <memory>

#include "game/gui/input/TouchLocker.h"

namespace game {

class ScopedInputLock final {
public:
    explicit ScopedInputLock(const void* owner) : _handle(TouchLocker::Lock(owner)) {}
    ScopedInputLock(const ScopedInputLock&) = delete;
    ScopedInputLock& operator=(const ScopedInputLock&) = delete;
    ~ScopedInputLock() { _handle->Dispose(); }

private:
    std::shared_ptr<eng::rx::IDisposable> _handle;
};

} // namespace game
