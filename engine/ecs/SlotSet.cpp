/*
 * Keeps members in numbered slots, with a stack of vacated ones, and derives a gapless array from
 * them for walks. Lookups scan the slots until the set has outgrown ScanLimit, then read a
 * position table that has to be updated with every join and leave. Each membership change also
 * raises the version and either extends the dense array or marks it stale.
 */
#include "engine/ecs/SlotSet.h"

namespace eng::ecs {

bool SlotSet::Add(Entity* entity) {
    if (SlotOf(entity) >= 0) return false;
    int32_t slot = 0;
    // The last vacated slot is reused first: with A, B, C in slots 0, 1, 2, removing A and then B
    // sends the next member to slot 1 and the one after to slot 0.
    if (!_vacated.empty()) {
        slot = _vacated.back();
        _vacated.pop_back();
        _slots[static_cast<size_t>(slot)] = entity;
        DenseChanged();
    } else {
        slot = static_cast<int32_t>(_slots.size());
        _slots.push_back(entity);
        // Joined at the end: the dense array takes it at its end, unless a walk holds the array.
        if (_denseCurrent && _dense.use_count() == 1)
            const_cast<std::vector<Entity*>&>(*_dense).push_back(entity);
        else
            DenseChanged();
    }
    // The 17th slot switches the set to the table, and it stays indexed even after being emptied.
    // StartIndexing runs after the slot is filled, so it covers the new member too.
    if (_indexed)
        SetPosition(entity, slot + 1);
    else if (_slots.size() > ScanLimit)
        StartIndexing();
    ++_count;
    ++_version;
    return true;
}

bool SlotSet::Remove(const Entity* entity) {
    const int32_t slot = SlotOf(entity);
    if (slot < 0) return false;
    // SlotOf trusts the table without looking at the slot, so an entry left behind would still
    // report the entity as a member.
    if (_indexed) _positions[static_cast<size_t>(entity->StorageIndex())] = 0;
    --_count;
    ++_version;
    DenseChanged();
    if (_count == 0) {
        // An emptied set starts afresh: the next member takes the first slot.
        _slots.clear();
        _vacated.clear();
        return true;
    }
    _slots[static_cast<size_t>(slot)] = nullptr;
    _vacated.push_back(slot);
    return true;
}

void SlotSet::Clear() {
    if (_count == 0) return;
    if (_indexed)
        for (const Entity* entity : _slots)
            if (entity) _positions[static_cast<size_t>(entity->StorageIndex())] = 0;
    _slots.clear();
    _vacated.clear();
    _count = 0;
    ++_version;
    DenseChanged();
}

Entity* SlotSet::First() const {
    for (Entity* entity : _slots)
        if (entity) return entity;
    return nullptr;
}

// The reference alone does not hold the array; a walk that must survive changes needs its own copy
// of the shared pointer.
const std::shared_ptr<const std::vector<Entity*>>& SlotSet::Dense() const {
    if (_dense && _denseCurrent) return _dense;
    // Made again in place when nobody holds it, else anew.
    std::shared_ptr<std::vector<Entity*>> dense;
    if (_dense && _dense.use_count() == 1)
        dense = std::const_pointer_cast<std::vector<Entity*>>(std::move(_dense));
    else
        dense = std::make_shared<std::vector<Entity*>>();
    dense->clear();
    dense->reserve(static_cast<size_t>(_count));
    for (Entity* entity : _slots)
        if (entity) dense->push_back(entity);
    _dense = std::move(dense);
    _denseCurrent = true;
    return _dense;
}

const SlotSet& SlotSet::EmptySet() {
    static const SlotSet empty;
    return empty;
}

int32_t SlotSet::ScanFor(const Entity* entity) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i] == entity) return static_cast<int32_t>(i);
    return -1;
}

void SlotSet::SetPosition(const Entity* entity, int32_t slotPlusOne) {
    const auto key = static_cast<size_t>(entity->StorageIndex());
    // Grows to at least double: with 30 entries, key 40 gives 60 and key 100 gives 101.
    if (key >= _positions.size())
        _positions.resize(key + 1 > _positions.size() * 2 ? key + 1 : _positions.size() * 2, 0);
    _positions[key] = slotPlusOne;
}

void SlotSet::StartIndexing() {
    _indexed = true;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i]) SetPosition(_slots[i], static_cast<int32_t>(i) + 1);
}

} // namespace eng::ecs
