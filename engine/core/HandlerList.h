#pragma once
// The flat handler store behind Signal, the App's stages and the rx observer lists (internal).
//
// Handlers are called in the order they were added. A walk (ForEach) visits the handlers present
// when it starts: one added meanwhile waits for the next walk, one removed meanwhile is skipped.
// Walks may nest (a handler may raise the same list again).
//
// Handlers sit in stable slots and the walk order is a flat array of tickets (the slot, its
// address, its generation), so a walk goes straight from a ticket to its handler. A slot's
// generation is odd while it holds a handler.
// Removing is O(1): the slot's generation moves on, so its ticket goes stale where it lies; stale
// tickets are compacted away after the outermost walk, or when a handler is added while they make
// up half the array (so disposing thousands of handlers at once only marks them). The generations
// are kept in an array of their own, so compacting reads 4 bytes a slot rather than the handlers'
// memory. A removed handler is destroyed at once between walks, and after the outermost walk when removed
// during one (it may be the very handler running).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace eng::detail {

template <class F> class HandlerList {
public:
    struct Handle {
        uint32_t slot = UINT32_MAX;
        uint32_t generation = 0;

        // As one word, for a connection to keep.
        [[nodiscard]] uint64_t Word() const { return uint64_t{slot} << 32 | generation; }
        [[nodiscard]] static Handle FromWord(uint64_t word) {
            return {static_cast<uint32_t>(word >> 32), static_cast<uint32_t>(word & UINT32_MAX)};
        }
    };

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    Handle Add(F handler) {
        uint32_t index = 0;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = _size++;
            if (ChunkOf(index) == _chunks.size())
                _chunks.push_back(std::make_unique<Slot[]>(size_t{4} << _chunks.size()));
            _generations.push_back(0);
            // Room for every slot to be freed: removing never allocates (nor moves a large array
            // while thousands of subscriptions are disposed).
            if (_free.capacity() < _generations.capacity()) _free.reserve(_generations.capacity());
        }
        if (_depth == 0 && _stale * 2 > _order.size()) Compact();
        At(index).handler = std::move(handler);
        // Odd while the slot holds a handler.
        const uint32_t generation = ++_generations[index];
        _order.push_back({&At(index), index, generation});
        ++_live;
        return {index, generation};
    }

    // False when the handle is stale (removed already, or from another list's slot range).
    bool Remove(Handle handle) {
        if (!IsLive(handle)) return false;
        ++_generations[handle.slot];
        --_live;
        ++_stale;
        if (_depth > 0) {
            _pendingFree.push_back(handle.slot);
            return true;
        }
        // Taken out before it is destroyed: its destructor may add or remove handlers here.
        Slot& slot = At(handle.slot);
        F removed = std::move(slot.handler);
        slot.handler = F{};
        _free.push_back(handle.slot);
        return true;
    }

    // Calls visit(handler) for every handler present now, in order. An exception from visit leaves
    // the walk and propagates.
    template <class Visit> void ForEach(Visit&& visit) {
        ForEachUntil(std::forward<Visit>(visit), [] { return false; });
    }
    // As ForEach, but stops before the next handler once stop() is true.
    template <class Visit, class Stop> void ForEachUntil(Visit&& visit, Stop&& stop) {
        const Walk walk(*this);
        const size_t count = _order.size();
        for (size_t i = 0; i < count; ++i) {
            const Ticket ticket = _order[i];
            if (_generations[ticket.slot] != ticket.generation) continue;
            if (stop()) return;
            visit(ticket.at->handler);
        }
    }

    // Calls visit(handler) for the one handler, when it is still there, as a walk does.
    template <class Visit> void ForOne(Handle handle, Visit&& visit) {
        if (!IsLive(handle)) return;
        const Walk walk(*this);
        visit(At(handle.slot).handler);
    }

    // Removes every handler (each destroyed as Remove does).
    void Clear() {
        // As a walk: the tickets stay in place while they are removed.
        const Walk walk(*this);
        for (size_t i = 0; i < _order.size(); ++i) {
            const Ticket ticket = _order[i];
            if (_generations[ticket.slot] == ticket.generation) Remove({ticket.slot, ticket.generation});
        }
    }

    [[nodiscard]] size_t Count() const { return _live; }
    [[nodiscard]] bool Empty() const { return _live == 0; }

private:
    struct Slot {
        F handler{};
    };
    // The slot's address spares the walk finding it.
    struct Ticket {
        Slot* at;
        uint32_t slot;
        uint32_t generation;
    };
    class Walk {
    public:
        explicit Walk(HandlerList& list) : _list(list) { ++_list._depth; }
        ~Walk() {
            if (--_list._depth == 0) _list.AfterWalk();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        HandlerList& _list;
    };

    void AfterWalk() {
        if (_stale > 0) Compact();
        if (_pendingFree.empty()) return;
        std::vector<F> removed;
        removed.reserve(_pendingFree.size());
        for (const uint32_t index : std::exchange(_pendingFree, {})) {
            removed.push_back(std::move(At(index).handler));
            At(index).handler = F{};
            _free.push_back(index);
        }
        // `removed` goes last, with the list consistent again.
    }

    // The handle names a slot holding a handler (a slot's generation is odd while it holds one and
    // moves on when it is removed).
    [[nodiscard]] bool IsLive(Handle handle) const {
        return handle.slot < _size && (handle.generation & 1) != 0 &&
               _generations[handle.slot] == handle.generation;
    }

    void Compact() {
        size_t kept = 0;
        for (const Ticket ticket : _order)
            if (_generations[ticket.slot] == ticket.generation) _order[kept++] = ticket;
        _order.resize(kept);
        _stale = 0;
    }

    // Slots sit in chunks of 4, 8, 16, ... that never move, so a handler that adds others while it
    // runs stays in place; slot i is in chunk bit_width(i + 4) - 3.
    [[nodiscard]] static size_t ChunkOf(uint32_t index) {
        return static_cast<size_t>(std::bit_width(index + 4u)) - 3;
    }
    [[nodiscard]] Slot& At(uint32_t index) const {
        const size_t chunk = ChunkOf(index);
        return _chunks[chunk][(index + 4u) - (4u << chunk)];
    }

    std::vector<std::unique_ptr<Slot[]>> _chunks;
    uint32_t _size = 0;                 // slots made
    std::vector<uint32_t> _generations; // by slot: odd while it holds a handler
    std::vector<Ticket> _order;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _pendingFree;
    size_t _live = 0;
    size_t _stale = 0;
    int _depth = 0;
};

} // namespace eng::detail
