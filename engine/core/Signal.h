#pragma once
// A plain callback list: handlers run in subscription order on what was subscribed when Emit
// began, so a handler may subscribe or unsubscribe others while it runs (a handler subscribed
// meanwhile runs from the next Emit on, one unsubscribed meanwhile is skipped). Subscribing and
// unsubscribing are O(1) (engine/core/HandlerList.h). A Connection unsubscribes when it is
// destroyed or disconnected.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/HandlerList.h"

namespace eng {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _disconnect = std::exchange(other._disconnect, nullptr);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto d = std::exchange(_disconnect, nullptr)) d();
    }
    // Leaves the handler subscribed for the life of its source.
    void Release() { _disconnect = nullptr; }
    [[nodiscard]] bool Connected() const { return static_cast<bool>(_disconnect); }

private:
    std::function<void()> _disconnect;
};

template <typename... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        const auto handle = _handlers->Add(std::move(handler));
        return Connection([weak = std::weak_ptr<List>(_handlers), handle] {
            if (const auto list = weak.lock()) list->Remove(handle);
        });
    }

    void Emit(Args... args) const {
        // Held for the walk: a handler may destroy the signal's owner.
        const std::shared_ptr<List> list = _handlers;
        list->ForEach([&](const Handler& handler) { handler(args...); });
    }

    [[nodiscard]] size_t Count() const { return _handlers->Count(); }

private:
    using List = detail::HandlerList<Handler>;
    std::shared_ptr<List> _handlers = std::make_shared<List>();
};

} // namespace eng
