/*
 * Runs the life of entities and carries component changes to groups. CreateEntity takes a parked
 * entity or builds one in the arena. Destroy on the entity leads back to DestroyEntity, which
 * strips it, takes it out of the live set and hands it to Park. Entity reports slot changes to
 * ComponentAddedOrRemoved and ComponentReplaced, which find the groups concerned through
 * _groupsForIndex, the lists GetGroup fills. Handlers run in the middle of these steps and may
 * call back in, so state is checked again after events.
 */
#include "engine/ecs/Context.h"

#include <array>

#include "engine/ecs/Collector.h"

namespace eng::ecs {

namespace {

// Per-group changes of one component change, on the stack for the usual few groups.
class ChangeBuffer {
public:
    // Up to 32 groups use the inline array; 33 move to the heap. _data may point into the object
    // itself, so a copy would still refer to the source's bytes.
    explicit ChangeBuffer(size_t count) {
        if (count > _local.size()) {
            _heap.resize(count);
            _data = _heap.data();
        }
    }
    uint8_t& operator[](size_t i) { return _data[i]; }

private:
    std::array<uint8_t, 32> _local{};
    std::vector<uint8_t> _heap;
    uint8_t* _data = _local.data();
};

} // namespace

Context::Context(std::string name, std::span<const ComponentInfo> components, EntityClass entityClass,
                 GroupFactory makeGroup)
    : _name(std::move(name)), _components(components.begin(), components.end()), _entityClass(entityClass),
      _makeGroup(makeGroup), _entityArena(entityClass.size, entityClass.align),
      _groupsForIndex(components.size()) {
    _names.reserve(_components.size());
    _stores.reserve(_components.size());
    // A component's index is its position here, so _names and _stores must be filled in this same
    // order.
    for (const ComponentInfo& info : _components) {
        _names.push_back(info.shortName);
        _stores.emplace_back(info);
    }
}

Context::~Context() {
    // Indices and collectors that see the token gone release nothing: the entities go with us.
    _lifetime.reset();
    _indices.clear();
    _groups.clear();
    // `owned` lists the committed objects whether they sit in a slot or in a pool, so walking the
    // pools as well would destroy objects twice.
    for (size_t index = 0; index < _stores.size(); ++index)
        for (void* component : _stores[index].owned)
            _components[index].destroy(component);
    for (Entity* entity : _store)
        _entityClass.destroy(entity);
}

const ComponentInfo& Context::ComponentAt(int index) const {
    if (index < 0 || index >= TotalComponents())
        throw EcsError("Context '" + _name + "' has no component index " + std::to_string(index) + ".");
    return _components[static_cast<size_t>(index)];
}

Entity* Context::CreateEntity() {
    Entity* entity = nullptr;
    if (!_reusable.empty()) {
        entity = _reusable.back();
        _reusable.pop_back();
    } else {
        // Room is made before the entity is built, so the push_back below has no need to allocate.
        ReserveOne(_store);
        entity = _entityClass.make(_entityArena.Allocate());
        _entityArena.Commit();
        entity->_context = this;
        // The size before the push is the new entity's position: 0 for the first, 1 for the
        // second. A reused entity keeps its position.
        entity->_storageIndex = static_cast<int32_t>(_store.size());
        _store.push_back(entity);
    }
    // Reuse gets a fresh number too: entity 0, parked and taken again after creations 1 to 4,
    // becomes 5.
    entity->_creationIndex = _nextCreationIndex++;
    entity->_state = Entity::State::Enabled;
    _entities.Add(entity);
    OnEntityCreated.Emit(*this, *entity);
    return entity;
}

// Groups, entity indices and component pools stay; just the entities go.
void Context::Reset() {
    const std::shared_ptr<const std::vector<Entity*>> live = Snapshot();
    // A destroy handler may take others with it: each is checked when its turn comes.
    for (Entity* entity : *live)
        if (entity->IsEnabled()) entity->Destroy();
    _nextCreationIndex = 0;
}

bool Context::HasEntity(const Entity* entity) const {
    // A destroyed entity keeps its _context, so membership in the live set decides. The pointer is
    // read, so it must be null or point to an entity whose context still lives.
    return entity && entity->_context == this && _entities.Contains(entity);
}

Group& Context::GetGroup(const Matcher& matcher) {
    if (const auto found = _groups.find(matcher); found != _groups.end()) return *found->second;
    // Groups hear of component changes, not of creation, so a group that accepted an entity
    // without components would miss new ones.
    if (matcher.AllOfIndices().empty() && matcher.AnyOfIndices().empty())
        throw EcsError("Cannot make a group of context '" + _name + "' for " + matcher.ToString() +
                       ": a group needs all-of or any-of components.");
    for (const int index : matcher.Indices())
        if (index < 0 || index >= TotalComponents())
            throw EcsError("Cannot make a group of context '" + _name + "' for " + matcher.ToString() +
                           ": the context has no component index " + std::to_string(index) + ".");

    std::unique_ptr<Group> made(_makeGroup(matcher));
    made->Start(*this);
    // Entities that already match are filled in here; later ones arrive through _groupsForIndex.
    // Freed slots read as null.
    for (size_t i = 0; i < _entities.SlotCount(); ++i) {
        Entity* entity = _entities.SlotAt(i);
        if (entity && matcher.Matches(*entity)) made->Fill(*entity);
    }
    Group& group = *made;
    _groups.emplace(matcher, std::move(made));
    // A matcher with indices 2 and 5 enters lists 2 and 5, so a change of component 3 does not
    // reach its group.
    for (const int index : matcher.Indices())
        _groupsForIndex[static_cast<size_t>(index)].push_back(&group);
    // Raised last, so a handler that asks for the same matcher finds the finished group.
    OnGroupCreated.Emit(*this, group);
    return group;
}

std::unique_ptr<Collector> Context::CreateCollector(const Matcher& matcher, GroupEvent event) {
    return std::make_unique<Collector>(GetGroup(matcher), event);
}

void Context::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    if (!index) throw EcsError("Cannot add a null entity index to context '" + _name + "'.");
    // Lookup returns the first match by name, so a second index of the same name could not be
    // reached.
    for (const auto& existing : _indices)
        if (existing->Name() == index->Name())
            throw EcsError("Context '" + _name + "' already has an entity index '" + index->Name() + "'.");
    _indices.push_back(std::move(index));
}

IEntityIndex& Context::GetEntityIndex(std::string_view name) const {
    for (const auto& index : _indices)
        if (index->Name() == name) return *index;
    throw EcsError("Context '" + _name + "' has no entity index '" + std::string(name) + "'.");
}

void Context::ComponentAddedOrRemoved(Entity& entity, int index, void* component) {
    // Read by position each time: a handler may make a group, which appends to this list.
    std::vector<Group*>& groups = _groupsForIndex[static_cast<size_t>(index)];
    // The count is fixed before any handler runs. A group made by a handler lies beyond it and
    // needs no announcement, as it was filled from the new state.
    const size_t count = groups.size();
    if (count == 0) return;
    // Every group settles first, so each announcement sees all groups in their new state.
    ChangeBuffer changes(count);
    for (size_t i = 0; i < count; ++i)
        changes[i] = static_cast<uint8_t>(groups[i]->HandleSilently(entity));
    // If only the second of three groups changed, one Announce follows. A handler that changes a
    // component starts a nested run with its own buffer; this loop then goes on with the changes
    // recorded earlier.
    for (size_t i = 0; i < count; ++i) {
        const auto change = static_cast<Group::Change>(changes[i]);
        if (change != Group::Change::None)
            _groupsForIndex[static_cast<size_t>(index)][i]->Announce(change, entity, index, component);
    }
}

void Context::ComponentReplaced(Entity& entity, int index, void* previous, void* replacement) {
    // One object takes another's place, so the slot stays filled and no separate membership pass
    // comes first.
    const size_t count = _groupsForIndex[static_cast<size_t>(index)].size();
    for (size_t i = 0; i < count; ++i)
        _groupsForIndex[static_cast<size_t>(index)][i]->Update(entity, index, previous, replacement);
}

void Context::DestroyEntity(Entity& entity) {
    OnEntityWillBeDestroyed.Emit(*this, entity);
    if (entity._state != Entity::State::Enabled) return; // a handler destroyed it already
    // From here on the entity refuses adds, replaces and single removals, so handlers of the
    // removals below cannot put components back.
    entity._state = Entity::State::Destroying;
    // Components go first, each announced, while the entity still belongs to the context.
    entity.RemoveAllComponents();
    // The entityReleased handlers are kept, because Park may still have to raise them after a
    // later Release.
    if (entity._extras) {
        entity._extras->events.componentAdded.Clear();
        entity._extras->events.componentRemoved.Clear();
        entity._extras->events.componentReplaced.Clear();
        entity._extras->events.destroyEntity.Clear();
    }
    _entities.Remove(&entity);
    OnEntityDestroyed.Emit(*this, entity);
    // Set after the event: a handler that drops the last owner during it does not park the entity,
    // since Release parks only in this state. The Park call below then finds the count at 0.
    entity._state = Entity::State::Destroyed;
    Park(entity);
}

void Context::Park(Entity& entity) {
    // With two owners, the call from DestroyEntity stops here, and the second Release calls again
    // with the count at 0.
    if (entity._state != Entity::State::Destroyed || entity.RetainCount() != 0) return;
    if (entity._extras) {
        entity._extras->events.entityReleased.Emit(entity);
        // A handler that retains and releases again runs a nested Park. Stopping here keeps the
        // entity from entering _reusable twice and being handed out as two.
        if (entity._state != Entity::State::Destroyed || entity.RetainCount() != 0) return; // retained again
        entity._extras->events.entityReleased.Clear();
    }
    entity._state = Entity::State::Parked;
    _reusable.push_back(&entity);
}

} // namespace eng::ecs
