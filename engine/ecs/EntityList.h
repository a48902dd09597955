#pragma once
// Typed views over the entity world's sets, so that game code iterates its own entity class:
//   for (BuildingEntity* building : buildings.GetEntities()) ...
// EntityList is a snapshot (a group's or a context's dense member array): members may join or
// leave while it is iterated and the iteration still visits the snapshot. EntitySetView is a live
// view of a set (an index entry, a collector); copy it before changing what it indexes.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/ecs/SlotSet.h"

namespace eng::ecs {

template <class E> class EntityList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E*;
        using difference_type = std::ptrdiff_t;
        using pointer = E* const*;
        using reference = E*;

        Iterator() = default;
        explicit Iterator(std::vector<Entity*>::const_iterator at) : _at(at) {}
        E* operator*() const { return static_cast<E*>(*_at); }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_at;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        std::vector<Entity*>::const_iterator _at;
    };

    EntityList() : _items(EmptyItems()) {}
    explicit EntityList(std::shared_ptr<const std::vector<Entity*>> items) : _items(std::move(items)) {}

    [[nodiscard]] Iterator begin() const { return Iterator(_items->begin()); }
    [[nodiscard]] Iterator end() const { return Iterator(_items->end()); }
    [[nodiscard]] size_t size() const { return _items->size(); }
    [[nodiscard]] bool empty() const { return _items->empty(); }
    [[nodiscard]] E* operator[](size_t i) const { return static_cast<E*>((*_items)[i]); }

private:
    static const std::shared_ptr<const std::vector<Entity*>>& EmptyItems() {
        static const std::shared_ptr<const std::vector<Entity*>> empty =
            std::make_shared<std::vector<Entity*>>();
        return empty;
    }
    std::shared_ptr<const std::vector<Entity*>> _items;
};

template <class E> class EntitySetView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E*;
        using difference_type = std::ptrdiff_t;
        using pointer = E* const*;
        using reference = E*;

        Iterator() = default;
        Iterator(const SlotSet* set, size_t slot) : _set(set), _slot(slot) { Settle(); }
        E* operator*() const { return static_cast<E*>(_set->SlotAt(_slot)); }
        Iterator& operator++() {
            ++_slot;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

    private:
        static constexpr size_t End = static_cast<size_t>(-1);
        // Slots are read afresh at every step, so a set that grows meanwhile is no fault.
        void Settle() {
            if (!_set) return;
            while (_slot < _set->SlotCount() && !_set->SlotAt(_slot))
                ++_slot;
            if (_slot >= _set->SlotCount()) _slot = End;
        }
        const SlotSet* _set = nullptr;
        size_t _slot = End;
    };

    EntitySetView() : _set(&SlotSet::EmptySet()) {}
    explicit EntitySetView(const SlotSet& set) : _set(&set) {}

    [[nodiscard]] Iterator begin() const { return Iterator(_set, 0); }
    [[nodiscard]] Iterator end() const { return Iterator(); }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(_set->Count()); }
    [[nodiscard]] bool empty() const { return _set->Empty(); }
    [[nodiscard]] bool Contains(const Entity* entity) const { return entity && _set->Contains(entity); }
    [[nodiscard]] std::vector<E*> ToVector() const { return std::vector<E*>(begin(), end()); }

private:
    const SlotSet* _set;
};

} // namespace eng::ecs
