#pragma once
// The live set of a context's entities that a matcher accepts. The context keeps one group per
// matcher and brings it up to date on every component change, before any handler of that change
// runs. Members are visited in slot order and walked over a dense array of them (see SlotSet). Events: an
// entity joined, left, and - for a replace of one of the matcher's components on a member - removed, added
// and updated in that order (so a collector on "added" also collects replaces).
//
// A group also keeps its members' components packed by slot: for each slot a row of the member's
// objects of the matcher's all-of components (flags aside), kept right on every join, leave and
// replace. The typed group walks those rows (Each), so a walk reads one array in order and then the
// objects themselves, not the members; the objects never move, so references to them stay valid.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentList.h"
#include "engine/ecs/EntityList.h"
#include "engine/ecs/Event.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/SlotSet.h"

namespace eng::ecs {

class Context;

enum class GroupEvent { Added, Removed, AddedOrRemoved };

class Group {
public:
    explicit Group(const Matcher& matcher) : _matcher(matcher) {}
    virtual ~Group() = default;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    [[nodiscard]] const Matcher& GetMatcher() const { return _matcher; }
    [[nodiscard]] Context& GetContext() const { return *_context; }
    [[nodiscard]] int Count() const { return _members.Count(); }
    [[nodiscard]] bool ContainsEntity(const Entity* entity) const {
        return entity && _members.Contains(entity);
    }
    // The dense array of members; a snapshot that stays intact while members come and go.
    [[nodiscard]] EntityList<Entity> GetEntities() const { return EntityList<Entity>(Snapshot()); }
    [[nodiscard]] std::shared_ptr<const std::vector<Entity*>> Snapshot() const { return _members.Dense(); }
    // Clears the buffer, then copies the members into it.
    void GetEntities(std::vector<Entity*>& buffer) const;
    // The only member, or null when there is none; refused when there are several.
    [[nodiscard]] Entity* GetSingleEntity() const;
    [[nodiscard]] const SlotSet& Members() const { return _members; }
    // "Group(AllOf(Position))".
    [[nodiscard]] std::string ToString() const;

    // The component indices a member's row holds, in index order: the matcher's all-of components
    // that are no flags.
    [[nodiscard]] const std::vector<int>& PackedIndices() const { return _packed; }
    // A slot's row: the member's component objects in the order of PackedIndices(), all null for a
    // vacated slot (the member itself is Members().SlotAt(slot)). Valid up to the next change of
    // membership.
    [[nodiscard]] size_t RowCount() const { return _packed.empty() ? 0 : _rows.size() / _packed.size(); }
    [[nodiscard]] void* const* RowAt(size_t slot) const { return _rows.data() + slot * _packed.size(); }

    Event<Group&, Entity&, int, void*> OnEntityAdded;          // group, entity, index, component
    Event<Group&, Entity&, int, void*> OnEntityRemoved;        // group, entity, index, component
    Event<Group&, Entity&, int, void*, void*> OnEntityUpdated; // group, entity, index, previous, new

protected:
    // Where a component's object sits in a row (its place in PackedIndices()); refused for a
    // component the rows do not hold.
    [[nodiscard]] size_t RowOffsetOf(int index) const;

    // Calls visit(slot, row) for every member in slot order. A member that leaves before its turn
    // is not visited, nor is one that joins while the walk is under way (one that leaves and joins
    // again included); a component replaced before the member's turn is seen as the new object.
    // A vacated slot's row is null throughout: the walk tests the entry at `test`, one it reads
    // anyway, unless no slot is vacated (the usual case: a newcomer takes the last vacated slot),
    // when every row is a member's and the walk tests none. `Stride`, when not 0, is the row's
    // length known to the caller.
    template <size_t Stride, class Visit> void Walk(size_t test, Visit&& visit) {
        const uint64_t version = _members.Version();
        const size_t stride = Stride != 0 ? Stride : _packed.size();
        const size_t slots = RowCount();
        void* const* rows = _rows.data();
        if (static_cast<size_t>(_members.Count()) == slots) {
            for (size_t slot = 0; slot < slots; ++slot) {
                visit(slot, rows + slot * stride);
                if (_members.Version() != version) [[unlikely]]
                    return WalkChanged(slot + 1, slots, version, test, stride, visit);
            }
            return;
        }
        for (size_t slot = 0; slot < slots; ++slot) {
            void* const* row = rows + slot * stride;
            if (!row[test]) continue;
            visit(slot, row);
            if (_members.Version() != version) [[unlikely]]
                return WalkChanged(slot + 1, slots, version, test, stride, visit);
        }
    }

private:
    friend class Context;
    enum class Change : uint8_t { None, Added, Removed };

    // Binds the group to its context and chooses what its rows hold.
    void Start(Context& context);
    // Adds a member of the context while the group is being made (no announcement).
    void Fill(Entity& entity);
    // Membership first, silently, for every group of a change; then the announcements.
    [[nodiscard]] Change HandleSilently(Entity& entity);
    void Announce(Change change, Entity& entity, int index, void* component);
    void Update(Entity& entity, int index, void* previous, void* replacement);
    void WriteRow(Entity& entity);
    // The rest of a walk once membership changed under it, up to the slots it started with: the rows
    // are read afresh, member by member, and members that joined after `version` are passed over.
    template <class Visit>
    void WalkChanged(size_t from, size_t slots, uint64_t version, size_t test, size_t stride, Visit& visit) {
        for (size_t slot = from; slot < slots && slot < RowCount(); ++slot)
            if (_joined[slot] <= version && _rows[slot * stride + test]) visit(slot, RowAt(slot));
    }

    Matcher _matcher;
    Context* _context = nullptr;
    SlotSet _members;
    std::vector<int> _packed;
    std::vector<uint16_t> _rowOffsets; // by component index: 1 + its place in a row, 0 for none
    std::vector<void*> _rows;          // by slot, one entry per packed index
    std::vector<uint64_t> _joined;     // by slot: the membership version right after its member joined
    mutable Entity* _single = nullptr;
    mutable uint64_t _singleVersion = static_cast<uint64_t>(-1);
};

// The group of one entity class: the same group, with typed views.
template <class E> class TypedGroup final : public Group {
public:
    using Group::Group;

    [[nodiscard]] EntityList<E> GetEntities() const { return EntityList<E>(Snapshot()); }
    void GetEntities(std::vector<E*>& buffer) const {
        const std::vector<Entity*>& members = *Members().Dense();
        buffer.clear();
        buffer.reserve(members.size());
        for (Entity* entity : members)
            buffer.push_back(static_cast<E*>(entity));
    }
    [[nodiscard]] E* GetSingleEntity() const { return static_cast<E*>(Group::GetSingleEntity()); }

    // Calls fn(T&...) or fn(E&, T&...) for every member, in visiting order, reading the packed rows:
    //     group.Each<PositionComponent, VelocityComponent>(
    //         [](PositionComponent& position, const VelocityComponent& velocity) { ... });
    // Each T is one of the matcher's all-of components. Members that join or leave meanwhile: see Walk.
    template <class... T, class F> void Each(F&& fn) {
        static_assert(sizeof...(T) > 0, "name the components to walk");
        static_assert((!IsFlag<T> && ...), "a flag component has no object to walk");
        static_assert((E::Components::template Contains<T> && ...),
                      "the component is not in this entity's component list");
        constexpr size_t count = sizeof...(T);
        const std::array<size_t, count> offsets{RowOffsetOf(E::template IndexOf<T>)...};
        // Walking the whole row in its order (the usual case) reads it at places known here.
        bool wholeRow = PackedIndices().size() == count;
        for (size_t i = 0; i < count; ++i)
            wholeRow = wholeRow && offsets[i] == i;
        if (wholeRow) {
            static constexpr std::array<size_t, count> inOrder = [] {
                std::array<size_t, count> places{};
                for (size_t i = 0; i < count; ++i)
                    places[i] = i;
                return places;
            }();
            Walk<count>(0, [this, &fn](size_t slot, void* const* row) {
                Visit<T...>(fn, slot, row, inOrder, std::index_sequence_for<T...>{});
            });
        } else {
            Walk<0>(offsets[0], [this, &fn, &offsets](size_t slot, void* const* row) {
                Visit<T...>(fn, slot, row, offsets, std::index_sequence_for<T...>{});
            });
        }
    }

private:
    template <class... T, class F, size_t... I>
    void Visit(F& fn, size_t slot, void* const* row, const std::array<size_t, sizeof...(T)>& offsets,
               std::index_sequence<I...>) const {
        if constexpr (std::is_invocable_v<F&, E&, T&...>)
            fn(*static_cast<E*>(Members().SlotAt(slot)), *static_cast<T*>(row[offsets[I]])...);
        else
            fn(*static_cast<T*>(row[offsets[I]])...);
    }
};

} // namespace eng::ecs
