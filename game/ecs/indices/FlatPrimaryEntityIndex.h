#pragma once
// A primary entity index for number and entity keys (ids, linked colonist ids, linked agents), kept
// in one flat table: the colonists' behaviours and the status marks look their colonist up by id
// every frame, and a lookup here reads one slot of an array (key and entity side by side) where a
// node-based map reads a bucket and then a node elsewhere in memory. It follows its group as the
// engine's primary index does: at most one entity per key, a second one refused with the same error,
// entities retained while indexed.
//
// Open addressing with linear probing, at most half full; a removal moves the following entries of
// its run back, so no marks of removed entries are left to skip.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/EntityIndex.h"

namespace game {

// The keys the flat index takes.
template <class K>
concept FlatIndexKey = std::is_integral_v<K> || std::is_pointer_v<K>;

template <class E, FlatIndexKey K> class FlatPrimaryEntityIndex final : public eng::ecs::GroupIndex<E, K> {
public:
    using typename eng::ecs::GroupIndex<E, K>::KeyGetter;

    FlatPrimaryEntityIndex(std::string name, eng::ecs::TypedGroup<E>& group, KeyGetter getKey)
        : eng::ecs::GroupIndex<E, K>(std::move(name), group, getKey) {
        try {
            this->Follow([this](E& entity, K key) { Enter(entity, key); },
                         [this](E& entity, const K& key) { Leave(entity, key); });
        } catch (...) {
            ReleaseAll(); // a duplicate among the group's members: leave nothing retained
            throw;
        }
    }
    ~FlatPrimaryEntityIndex() override {
        this->StopFollowing();
        if (this->ContextAlive()) ReleaseAll();
    }

    // The entity under the key, or null.
    [[nodiscard]] E* GetEntity(const K& key) const {
        if (_count == 0) return nullptr;
        for (size_t i = Home(key);; i = Next(i)) {
            const Entry& entry = _entries[i];
            if (!entry.entity || entry.key == key) return entry.entity;
        }
    }
    [[nodiscard]] int Count() const { return static_cast<int>(_count); }

    [[nodiscard]] static eng::ecs::TypeId KindId() { return eng::ecs::TypeIdOf<FlatPrimaryEntityIndex>(); }
    [[nodiscard]] eng::ecs::TypeId Kind() const override { return KindId(); }

private:
    struct Entry {
        K key{};
        E* entity = nullptr; // null: a free slot
    };

    [[nodiscard]] size_t Home(const K& key) const {
        uint64_t bits = 0;
        if constexpr (std::is_pointer_v<K>)
            bits = reinterpret_cast<uintptr_t>(key);
        else
            bits = static_cast<uint64_t>(key);
        // Fibonacci hashing: ids that follow one another spread over the whole table.
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> _shift);
    }
    [[nodiscard]] size_t Next(size_t slot) const { return (slot + 1) & (_entries.size() - 1); }

    void Enter(E& entity, K key) {
        if (E* holder = GetEntity(key))
            throw eng::ecs::EcsError("Entity index '" + this->Name() + "' cannot enter " + entity.ToString() +
                                     " under key " + eng::ecs::detail::KeyText(key) + ": " +
                                     holder->ToString() + " already holds it.");
        if ((_count + 1) * 2 > _entries.size()) Grow();
        Place(key, &entity);
        ++_count;
        entity.Retain(this);
    }

    void Leave(E& entity, const K& key) {
        if (_count == 0) return;
        size_t hole = Home(key);
        while (_entries[hole].entity && _entries[hole].key != key)
            hole = Next(hole);
        if (_entries[hole].entity != &entity) return;
        // Close the hole: an entry further along the run moves into it unless its home lies
        // between the hole and itself.
        const size_t mask = _entries.size() - 1;
        for (size_t next = Next(hole); _entries[next].entity; next = Next(next)) {
            const size_t home = Home(_entries[next].key);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                _entries[hole] = _entries[next];
                hole = next;
            }
        }
        _entries[hole] = Entry{};
        --_count;
        entity.Release(this);
    }

    void Place(const K& key, E* entity) {
        size_t slot = Home(key);
        while (_entries[slot].entity)
            slot = Next(slot);
        _entries[slot] = Entry{key, entity};
    }

    void Grow() {
        std::vector<Entry> old = std::move(_entries);
        const size_t size = old.empty() ? 16 : old.size() * 2;
        _entries.assign(size, Entry{});
        _shift = 64 - std::countr_zero(size);
        for (const Entry& entry : old)
            if (entry.entity) Place(entry.key, entry.entity);
    }

    void ReleaseAll() {
        for (Entry& entry : _entries)
            if (entry.entity) std::exchange(entry.entity, nullptr)->Release(this);
        _count = 0;
    }

    std::vector<Entry> _entries; // a power of two in size, or empty
    size_t _count = 0;
    int _shift = 64;
};

// The primary index the location world keeps for a key type: the flat one for numbers and entities,
// the engine's for text.
template <class E, class K> struct PrimaryIndexKind { using Type = eng::ecs::PrimaryEntityIndex<E, K>; };
template <class E, FlatIndexKey K> struct PrimaryIndexKind<E, K> {
    using Type = FlatPrimaryEntityIndex<E, K>;
};
template <class E, class K> using PrimaryIndexFor = typename PrimaryIndexKind<E, K>::Type;

} // namespace game
