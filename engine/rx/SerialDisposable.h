#pragma once
// Holds one disposable at a time: setting a new one disposes the previous one. Once the holder is
// disposed, whatever is set is disposed at once. Destroying it disposes it.
#include <memory>

#include "engine/rx/Disposable.h"

namespace eng::rx {

class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() override;

    void Set(Subscription subscription);
    void Set(std::shared_ptr<IDisposable> disposable);
    void Dispose() override;

    [[nodiscard]] bool IsDisposed() const { return _disposed; }
    [[nodiscard]] bool HasCurrent() const { return _current != nullptr; }

private:
    std::shared_ptr<IDisposable> _current;
    bool _disposed = false;
};

} // namespace eng::rx
