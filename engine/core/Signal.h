#pragma once
// A plain callback list: handlers run in subscription order on a snapshot taken at each Emit, so a
// handler may subscribe or unsubscribe others while it runs. A Connection unsubscribes when it is
// destroyed or disconnected.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        _slots->push_back(slot);
        std::weak_ptr<std::vector<std::shared_ptr<Slot>>> weakSlots = _slots;
        std::weak_ptr<Slot> weakSlot = slot;
        return Connection([weakSlots, weakSlot] {
            auto s = weakSlot.lock();
            if (!s) return;
            s->alive = false;
            if (auto slots = weakSlots.lock()) std::erase(*slots, s);
        });
    }

    void Emit(Args... args) const {
        const auto snapshot = *_slots;
        for (const auto& slot : snapshot)
            if (slot->alive) slot->handler(args...);
    }

    [[nodiscard]] size_t Count() const { return _slots->size(); }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> _slots = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
};

} // namespace eng
