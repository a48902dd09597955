#pragma once
// The entity set of the entity world: a context's entities, a group's members, an index entry and a
// collector's entities are all kept in one. Members are visited in slot order: a new member takes
// the most recently vacated slot, or a new slot at the end when none is vacated, and the set starts
// afresh when it becomes empty. So members are visited in join order until one leaves, and a later
// member fills the hole of the last one that left; the game's systems rely on that order.
//
// A small set finds a member by scanning its slots; past a few slots it keeps a position table by
// the entity's storage index in its context. So all members of one set belong to one context.
//
// Walks go over the members kept densely (Dense(): no vacated slots, in visiting order), made the
// first time they are asked for. A member joining at the end is added to that array as it joins; a
// leave or a join into a vacated slot has it made again once, at the next walk. The array is shared
// with whoever holds it (a group's GetEntities()), so that a walk survives changes: while it is
// held, the set makes a new one rather than change it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/Entity.h"

namespace eng::ecs {

class SlotSet {
public:
    SlotSet() = default;

    // False when the entity already is a member.
    bool Add(Entity* entity);
    // False when the entity is no member.
    bool Remove(const Entity* entity);
    [[nodiscard]] bool Contains(const Entity* entity) const { return SlotOf(entity) >= 0; }
    void Clear();

    // The member's slot, or -1 when the entity is no member.
    [[nodiscard]] int32_t SlotOf(const Entity* entity) const {
        if (_indexed) {
            const auto key = static_cast<size_t>(entity->StorageIndex());
            return key < _positions.size() ? _positions[key] - 1 : -1;
        }
        return ScanFor(entity);
    }

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] bool Empty() const { return _count == 0; }
    // Changes with every change of membership; caches compare it.
    [[nodiscard]] uint64_t Version() const { return _version; }
    // Slots in visiting order; a vacated slot holds null.
    [[nodiscard]] size_t SlotCount() const { return _slots.size(); }
    [[nodiscard]] Entity* SlotAt(size_t slot) const { return _slots[slot]; }
    // The first member in visiting order, or null.
    [[nodiscard]] Entity* First() const;
    // The members in visiting order, without gaps.
    [[nodiscard]] const std::shared_ptr<const std::vector<Entity*>>& Dense() const;

    static const SlotSet& EmptySet();

private:
    static constexpr size_t ScanLimit = 16;

    [[nodiscard]] int32_t ScanFor(const Entity* entity) const;
    void SetPosition(const Entity* entity, int32_t slotPlusOne);
    void StartIndexing();
    // The dense array no longer follows the slots (made again at the next Dense()).
    void DenseChanged() { _denseCurrent = false; }

    std::vector<Entity*> _slots;
    std::vector<int32_t> _vacated;
    std::vector<int32_t> _positions; // by storage index: slot + 1, 0 for no member
    bool _indexed = false;
    mutable bool _denseCurrent = false;
    int _count = 0;
    uint64_t _version = 0;
    // Null until first asked for; shared as const with its holders (see Dense()).
    mutable std::shared_ptr<const std::vector<Entity*>> _dense;
};

} // namespace eng::ecs
