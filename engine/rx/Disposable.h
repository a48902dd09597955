#pragma once
// Disposables and the RAII subscription handle.
//
// Keeping a subscription alive: every Subscribe returns a [[nodiscard]] Subscription, and the
// subscription lasts exactly as long as that handle (or whatever the handle is moved into: a
// member, a CompositeDisposable via AddTo, a SerialDisposable). Destroying or disposing the handle
// unsubscribes. A subscription does not keep its source alive, and a source does not keep its
// subscriber alive beyond the handler it was given; a source that goes away simply stops emitting.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Signal.h"

namespace eng::rx {

class CompositeDisposable;

class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Idempotent: the second call does nothing.
    virtual void Dispose() = 0;
};

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<IDisposable> disposable) : _disposable(std::move(disposable)) {}
    // A handler in a list (a signal's, a frame stage's, an observer list's), taken out of the list
    // when disposed. The handle holds the connection itself: nothing is allocated for it.
    explicit Subscription(Connection connection) noexcept : _connection(std::move(connection)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _disposable(std::move(other._disposable)), _connection(std::move(other._connection)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _disposable = std::move(other._disposable);
            _connection = std::move(other._connection);
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (_connection.Connected()) {
            _connection.Disconnect();
            return;
        }
        if (auto d = std::exchange(_disposable, nullptr)) d->Dispose();
    }
    [[nodiscard]] bool IsEmpty() const { return _disposable == nullptr && !_connection.Connected(); }

    // Moves the subscription into the group, which disposes it with itself.
    void AddTo(CompositeDisposable& group) &&;
    // Hands the disposable over without disposing it; the handle is empty afterwards.
    [[nodiscard]] std::shared_ptr<IDisposable> Release();

private:
    // One of the two at most.
    std::shared_ptr<IDisposable> _disposable;
    Connection _connection;
};

struct Disposable {
    // A subscription that runs action once when disposed.
    [[nodiscard]] static Subscription Create(std::function<void()> action);
    // A subscription that does nothing.
    [[nodiscard]] static Subscription Empty() { return {}; }
};

// Adds a shared disposable to the group.
void AddTo(std::shared_ptr<IDisposable> disposable, CompositeDisposable& group);

} // namespace eng::rx
