/*
 * Turns callbacks and list connections into shared disposables, so that a group can hold either
 * kind of subscription through one interface.
 */
#include "engine/rx/Disposable.h"

#include "engine/rx/CompositeDisposable.h"

namespace eng::rx {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        // The action is moved out before it runs, so a second or nested Dispose finds null and
        // does nothing.
        if (auto action = std::exchange(_action, nullptr)) action();
    }

private:
    std::function<void()> _action;
};

// A list's handler as a disposable of its own, for a subscription handed over as one.
class ConnectionDisposable final : public IDisposable {
public:
    explicit ConnectionDisposable(Connection connection) : _connection(std::move(connection)) {}
    void Dispose() override { _connection.Disconnect(); }

private:
    Connection _connection;
};

} // namespace

std::shared_ptr<IDisposable> Subscription::Release() {
    // A live connection gets its wrapper allocated only here; otherwise the result is the held
    // disposable, or null, which CompositeDisposable::Add ignores.
    if (_connection.Connected()) return std::make_shared<ConnectionDisposable>(std::move(_connection));
    return std::exchange(_disposable, nullptr);
}

Subscription Disposable::Create(std::function<void()> action) {
    return Subscription(std::make_shared<ActionDisposable>(std::move(action)));
}

void Subscription::AddTo(CompositeDisposable& group) && { group.Add(std::move(*this)); }

void AddTo(std::shared_ptr<IDisposable> disposable, CompositeDisposable& group) {
    group.Add(std::move(disposable));
}

} // namespace eng::rx
