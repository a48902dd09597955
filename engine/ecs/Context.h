#pragma once
// A context: one kind of entity with its fixed list of components. It creates entities (reusing
// parked ones), owns them and every component object it made, keeps one group per matcher up to
// date, holds the per-index pools of released component objects and the entity indices by name.
// TypedContext<E> is the form game code uses; this base is what the framework's generic parts
// (collectors, indices, save walks) work with.
//
// Order within one component change: groups settle their membership, then group events run
// (entity indices, collectors), then the entity's own component event (user handlers).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ecs/Arena.h"
#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityList.h"
#include "engine/ecs/Event.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/IEntityIndex.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/SlotSet.h"

namespace eng::ecs {

class Collector;

class Context {
public:
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int TotalComponents() const { return static_cast<int>(_components.size()); }
    [[nodiscard]] const ComponentInfo& ComponentAt(int index) const;
    // Short names by component index.
    [[nodiscard]] const std::vector<std::string_view>& ComponentNames() const { return _names; }

    // A parked entity when there is one, else a new one; OnEntityCreated is raised before it is
    // returned, so components added by its handlers come before the creator's own.
    Entity* CreateEntity();
    [[nodiscard]] bool HasEntity(const Entity* entity) const;
    // Destroys every live entity, in slot order, and counts creation indices from 0 again.
    void Reset();
    [[nodiscard]] int Count() const { return _entities.Count(); }
    // Changes with every entity that joins or leaves; caches compare it.
    [[nodiscard]] uint64_t Version() const { return _entities.Version(); }
    // A snapshot of the live entities, in slot order.
    [[nodiscard]] EntityList<Entity> GetEntities() const { return EntityList<Entity>(Snapshot()); }
    [[nodiscard]] std::shared_ptr<const std::vector<Entity*>> Snapshot() const { return _entities.Dense(); }

    // The one group for the matcher (made and filled on first request; OnGroupCreated).
    Group& GetGroup(const Matcher& matcher);
    // A collector of the matcher's group.
    [[nodiscard]] std::unique_ptr<Collector> CreateCollector(const Matcher& matcher,
                                                             GroupEvent event = GroupEvent::Added);

    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    [[nodiscard]] IEntityIndex& GetEntityIndex(std::string_view name) const;
    template <class Index> [[nodiscard]] Index& GetEntityIndex(std::string_view name) const {
        IEntityIndex& index = GetEntityIndex(name);
        if (index.Kind() != Index::KindId())
            throw EcsError("Entity index '" + std::string(name) + "' of context '" + _name +
                           "' is not of the requested kind.");
        return static_cast<Index&>(index);
    }
    // The same lookup for callers that make it often (every frame): what is found for `slot` - a
    // small number the callers give this name alone - is kept, so the names are compared once.
    template <class Index> [[nodiscard]] Index& GetEntityIndex(std::string_view name, size_t slot) const {
        if (slot < _indexSlots.size() && _indexSlots[slot].kind == Index::KindId())
            return static_cast<Index&>(*_indexSlots[slot].index);
        Index& index = GetEntityIndex<Index>(name);
        if (slot >= _indexSlots.size()) _indexSlots.resize(slot + 1);
        _indexSlots[slot] = {&index, Index::KindId()};
        return index;
    }

    // Released component objects of one index, waiting for reuse: a stack.
    [[nodiscard]] std::vector<void*>& ComponentPool(int index) {
        return _stores[static_cast<size_t>(index)].pool;
    }
    // Making a new component object for an index (the typed layer): reserve its memory, build the
    // object there, commit it; the context then owns it until the context goes.
    [[nodiscard]] void* ReserveComponent(int index) {
        ComponentStore& store = _stores[static_cast<size_t>(index)];
        ReserveOne(store.owned);
        return store.arena.Allocate();
    }
    void CommitComponent(int index, void* component) noexcept {
        ComponentStore& store = _stores[static_cast<size_t>(index)];
        store.arena.Commit();
        store.owned.push_back(component); // room reserved, so this cannot throw
    }

    // The entity class of this context, as a type identity.
    [[nodiscard]] TypeId EntityKind() const { return _entityClass.kind; }
    // Expires when the context is destroyed: collectors that outlive it leave its entities alone.
    [[nodiscard]] std::weak_ptr<const void> LifetimeToken() const { return _lifetime; }

    Event<Context&, Entity&> OnEntityCreated;
    Event<Context&, Entity&> OnEntityWillBeDestroyed;
    Event<Context&, Entity&> OnEntityDestroyed;
    Event<Context&, Group&> OnGroupCreated;

protected:
    using GroupFactory = Group* (*)(const Matcher&);
    struct EntityClass {
        TypeId kind;
        size_t size;
        size_t align;
        Entity* (*make)(void* memory); // builds an entity of the class in the given memory
        void (*destroy)(Entity*);      // ends its life there
    };
    Context(std::string name, std::span<const ComponentInfo> components, EntityClass entityClass,
            GroupFactory makeGroup);

private:
    friend class Entity;
    // Room for one more element, growing geometrically.
    template <class V> static void ReserveOne(V& items) {
        if (items.size() == items.capacity()) items.reserve(items.empty() ? 16 : items.capacity() * 2);
    }
    struct ComponentStore {
        explicit ComponentStore(const ComponentInfo& info) : arena(info.size, info.align) {}
        std::vector<void*> pool;
        std::vector<void*> owned;
        Arena arena;
    };

    void ComponentAddedOrRemoved(Entity& entity, int index, void* component);
    void ComponentReplaced(Entity& entity, int index, void* previous, void* replacement);
    void DestroyEntity(Entity& entity);
    // Puts a destroyed entity that nobody retains any more up for reuse.
    void Park(Entity& entity);

    std::string _name;
    std::vector<ComponentInfo> _components;
    std::vector<std::string_view> _names;
    EntityClass _entityClass;
    GroupFactory _makeGroup;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);

    Arena _entityArena;
    std::vector<Entity*> _store; // every entity made, by storage index
    std::vector<Entity*> _reusable;
    SlotSet _entities;
    int _nextCreationIndex = 0;
    std::vector<ComponentStore> _stores;

    std::unordered_map<Matcher, std::unique_ptr<Group>, MatcherHash> _groups;
    std::vector<std::vector<Group*>> _groupsForIndex;
    std::vector<std::unique_ptr<IEntityIndex>> _indices;
    // Indices are never taken away, so what a slot keeps stays valid.
    struct IndexSlot {
        IEntityIndex* index = nullptr;
        TypeId kind = nullptr;
    };
    mutable std::vector<IndexSlot> _indexSlots;
};

} // namespace eng::ecs
