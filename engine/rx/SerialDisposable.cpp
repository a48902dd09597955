/*
 * Every path, the destructor included, ends in the shared_ptr Set or in Dispose, and both empty or
 * replace the field before disposing what it held.
 */
#include "engine/rx/SerialDisposable.h"

#include <utility>

namespace eng::rx {

SerialDisposable::~SerialDisposable() { Dispose(); }

void SerialDisposable::Set(Subscription subscription) { Set(subscription.Release()); }

void SerialDisposable::Set(std::shared_ptr<IDisposable> disposable) {
    if (_disposed) {
        if (disposable) disposable->Dispose();
        return;
    }
    // The new handle is stored first, so a call back into this holder from the old one's Dispose
    // finds it current.
    auto previous = std::exchange(_current, std::move(disposable));
    if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto current = std::exchange(_current, nullptr)) current->Dispose();
}

} // namespace eng::rx
