#pragma once
// The live set of a context's entities that a matcher accepts. The context keeps one group per
// matcher and brings it up to date on every component change, before any handler of that change
// runs. Members are visited in slot order and walked over a dense array of them (see SlotSet). Events: an
// entity joined, left, and - for a replace of one of the matcher's components on a member - removed, added
// and updated in that order (so a collector on "added" also collects replaces).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    Event<Group&, Entity&, int, void*> OnEntityAdded;          // group, entity, index, component
    Event<Group&, Entity&, int, void*> OnEntityRemoved;        // group, entity, index, component
    Event<Group&, Entity&, int, void*, void*> OnEntityUpdated; // group, entity, index, previous, new

private:
    friend class Context;
    enum class Change : uint8_t { None, Added, Removed };

    // Membership first, silently, for every group of a change; then the announcements.
    [[nodiscard]] Change HandleSilently(Entity& entity);
    void Announce(Change change, Entity& entity, int index, void* component);
    void Update(Entity& entity, int index, void* previous, void* replacement);

    Matcher _matcher;
    Context* _context = nullptr;
    SlotSet _members;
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
};

} // namespace eng::ecs
