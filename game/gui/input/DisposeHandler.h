#pragma once
// The handle TouchLocker gives out: remembers its owner and runs its callback on the first
// Dispose only. Later calls do nothing. The owner and the callback are cleared by that first
// Dispose, so a released handle keeps nothing of its holder alive.
#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/Disposable.h"

namespace game {

template <typename T> class DisposeHandler final : public eng::rx::IDisposable {
public:
    explicit DisposeHandler(T handler) : _handler(std::move(handler)) {}

    // Sets the operation run on the first Dispose, replacing any earlier one.
    void AddCallback(std::function<void()> callback) { _callback = std::move(callback); }

    void Dispose() override {
        if (_isDisposed) return;
        _isDisposed = true;
        // Nothing of this handle is touched once the callback runs: it may drop the last owner of
        // the handle (the locker's set).
        std::function<void()> callback = std::exchange(_callback, nullptr);
        _handler = T{};
        if (callback) callback();
    }

    // The owner given to the lock; empty after disposal.
    [[nodiscard]] const T& Handler() const { return _handler; }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

private:
    std::function<void()> _callback;
    bool _isDisposed = false;
    T _handler;
};

// An engine object (scene object or component) held as a lock owner without owning it: it reads
// as null once the object is destroyed, as an ObjectRef does, so a later object at the same
// address is never taken for it.
struct EngineObjectOwner {
    const void* object = nullptr;
    std::shared_ptr<const bool> alive;

    template <typename T> [[nodiscard]] static EngineObjectOwner Of(const T* target) {
        if (!target) return {};
        return {target, target->AliveFlag()};
    }
    // The owner, or null once it is destroyed.
    [[nodiscard]] const void* Get() const { return alive && *alive ? object : nullptr; }
};

} // namespace game
