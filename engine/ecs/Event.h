#pragma once
// The callback list behind every event of the entity world (component added, group entity removed,
// entity created, ...). Handlers run in subscription order. A handler connected while the event is
// being raised waits for the next raise; one disconnected meanwhile is skipped. The handler list is
// made on the first Connect, so an entity nobody listens to pays one pointer test per event, and an
// event is one pointer wide (entities carry five). Main thread only: the list's reference count is
// not atomic.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace eng::ecs {

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() { Clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The returned connection detaches the handler; it does nothing once the event is gone or cleared.
    [[nodiscard]] Connection Connect(Handler handler) {
        if (!_state) _state = new State();
        const uint64_t id = ++_state->lastId;
        _state->slots.push_back(std::make_unique<Slot>(Slot{id, true, std::move(handler)}));
        return Connection([ref = Ref(_state), id] {
            if (!ref.state->cleared) ref.state->Remove(id);
        });
    }

    void Emit(Args... args) const {
        if (!_state || _state->slots.empty()) return;
        // Holding the list keeps the running handlers alive when one of them clears the event.
        const Ref ref(_state);
        State& state = *ref.state;
        const size_t count = state.slots.size();
        ++state.emitting;
        const EmitEnd end{state};
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *state.slots[i];
            if (slot.alive) slot.handler(args...);
        }
    }

    [[nodiscard]] bool HasHandlers() const { return _state && !_state->slots.empty(); }

    // Detaches every handler (an entity drops its listeners when it is destroyed).
    void Clear() {
        if (!_state) return;
        _state->cleared = true;
        _state->RemoveAll();
        Ref::Drop(_state);
        _state = nullptr;
    }

private:
    struct Slot {
        uint64_t id;
        bool alive;
        Handler handler;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t lastId = 0;
        int references = 1; // the event's own
        int emitting = 0;
        bool dirty = false;
        bool cleared = false;

        void Remove(uint64_t id) {
            for (const auto& slot : slots) {
                if (slot->id != id || !slot->alive) continue;
                slot->alive = false;
                dirty = true;
                break;
            }
            Compact();
        }
        void RemoveAll() {
            for (const auto& slot : slots)
                slot->alive = false;
            dirty = true;
            Compact();
        }
        // Dead slots are dropped only when no raise is running, so running indices stay valid.
        void Compact() {
            if (emitting > 0 || !dirty) return;
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
            dirty = false;
        }
    };
    // A counted reference to the list, held by connections and by a running raise.
    struct Ref {
        explicit Ref(State* s) : state(s) { ++state->references; }
        Ref(const Ref& other) : state(other.state) { ++state->references; }
        Ref(Ref&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
        Ref& operator=(const Ref&) = delete;
        Ref& operator=(Ref&&) = delete;
        ~Ref() {
            if (state) Drop(state);
        }
        static void Drop(State* s) {
            if (--s->references == 0) delete s;
        }
        State* state;
    };
    struct EmitEnd {
        State& state;
        ~EmitEnd() {
            --state.emitting;
            state.Compact();
        }
    };

    State* _state = nullptr;
};

} // namespace eng::ecs
