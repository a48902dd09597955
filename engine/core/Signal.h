#pragma once
// A plain callback list: handlers run in subscription order on what was subscribed when Emit
// began, so a handler may subscribe or unsubscribe others while it runs (a handler subscribed
// meanwhile runs from the next Emit on, one unsubscribed meanwhile is skipped). Subscribing and
// unsubscribing are O(1) (engine/core/HandlerList.h). A Connection unsubscribes when it is
// destroyed or disconnected.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/HandlerList.h"

namespace eng {

class Connection {
public:
    // How a handler list takes one of its handlers out: `remove(list, handle)`.
    using RemoveFunction = void (*)(void* list, uint64_t handle) noexcept;

    Connection() = default;
    explicit Connection(std::function<void()> disconnect)
        : _remove(disconnect ? &RunClosure : nullptr),
          _handle(disconnect ? reinterpret_cast<uintptr_t>(new std::function<void()>(std::move(disconnect)))
                             : 0) {}
    // A handler in a list that may go away first: `owner` owns the list at `list`, and the handler is
    // removed while the list is still alive. Nothing is allocated for it (a game disposes thousands
    // of subscriptions at once).
    Connection(std::weak_ptr<void> owner, void* list, RemoveFunction remove, uint64_t handle) noexcept
        : _owner(std::move(owner)), _list(list), _remove(remove), _handle(handle) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : _owner(std::move(other._owner)), _list(other._list), _remove(std::exchange(other._remove, nullptr)),
          _handle(other._handle) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _owner = std::move(other._owner);
            _list = other._list;
            _remove = std::exchange(other._remove, nullptr);
            _handle = other._handle;
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        const RemoveFunction remove = std::exchange(_remove, nullptr);
        if (!remove) return;
        if (remove == &RunClosure) {
            const std::unique_ptr<std::function<void()>> disconnect(TakeClosure());
            (*disconnect)();
            return;
        }
        // Only asks whether the list is still owned: taking a share of it would be an atomic
        // read-modify-write, a full fence that stalls on the memory of every subscription before
        // it when thousands are disposed in a row. Nothing else runs meanwhile, and a list's remove
        // touches the list no more once the handler is destroyed (its destructor may drop the list).
        const std::weak_ptr<void> owner = std::move(_owner);
        if (!owner.expired()) remove(_list, _handle);
    }
    // Leaves the handler subscribed for the life of its source.
    void Release() {
        if (std::exchange(_remove, nullptr) == &RunClosure) delete TakeClosure();
        _owner.reset();
    }
    [[nodiscard]] bool Connected() const { return _remove != nullptr; }

private:
    // A connection made from a closure keeps it on the heap, its address as the handle: a
    // subscription to a list, the common kind, stays five words.
    static void RunClosure(void* /*list*/, uint64_t /*handle*/) noexcept {}
    [[nodiscard]] std::function<void()>* TakeClosure() const {
        return reinterpret_cast<std::function<void()>*>(static_cast<uintptr_t>(_handle));
    }

    std::weak_ptr<void> _owner;
    void* _list = nullptr;
    RemoveFunction _remove = nullptr;
    uint64_t _handle = 0;
};

template <typename... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        const auto handle = _handlers->Add(std::move(handler));
        return Connection(std::weak_ptr<List>(_handlers), _handlers.get(), &RemoveFrom, handle.Word());
    }

    void Emit(Args... args) const {
        // Held for the walk: a handler may destroy the signal's owner.
        const std::shared_ptr<List> list = _handlers;
        list->ForEach([&](const Handler& handler) { handler(args...); });
    }

    [[nodiscard]] size_t Count() const { return _handlers->Count(); }

private:
    using List = detail::HandlerList<Handler>;

    static void RemoveFrom(void* list, uint64_t handle) noexcept {
        static_cast<List*>(list)->Remove(List::Handle::FromWord(handle));
    }

    std::shared_ptr<List> _handlers = std::make_shared<List>();
};

} // namespace eng
