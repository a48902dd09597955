#pragma once
// A handle disposed when its scope ends: at the closing brace, when an exception leaves the scope,
// and when a suspended coroutine frame holding it is destroyed.
//
//   const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
//   auto fade = AffectCanvas(group, 0);
//   co_await fade; // the lock goes however this ends
#include <memory>
#include <utility>

#include "engine/rx/Disposable.h"

namespace eng::rx {

class [[nodiscard]] ScopedDisposable final {
public:
    ScopedDisposable() = default;
    explicit ScopedDisposable(std::shared_ptr<IDisposable> handle) : _handle(std::move(handle)) {}
    // A subscription or an action (Disposable::Create) held for the scope.
    explicit ScopedDisposable(Subscription subscription) : _handle(subscription.Release()) {}
    ScopedDisposable(const ScopedDisposable&) = delete;
    ScopedDisposable& operator=(const ScopedDisposable&) = delete;
    ScopedDisposable(ScopedDisposable&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ScopedDisposable& operator=(ScopedDisposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    ~ScopedDisposable() { Dispose(); }

    // Disposes the handle held and holds this one instead.
    void Reset(std::shared_ptr<IDisposable> handle) {
        Dispose();
        _handle = std::move(handle);
    }
    // Disposes the handle before the scope ends; the end then does nothing more.
    void Dispose() {
        if (auto handle = std::exchange(_handle, nullptr)) handle->Dispose();
    }

private:
    std::shared_ptr<IDisposable> _handle;
};

} // namespace eng::rx
