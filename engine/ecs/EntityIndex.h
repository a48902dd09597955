#pragma once
// Entity indices: entities by the key field of one component, kept up to date through the group of
// the entities that have it. The key is read from the component being added, replaced or removed:
// a replace leaves the old key and enters the new one; a removal (or the entity's destruction)
// leaves. Indexed entities are retained by their index. Keys: strings (exact, case-sensitive),
// 64-bit integers, or entity pointers (identity).
//
//     auto& ids = context.GetGroup(Matchers<AgentEntity>::Of<IdComponent>());
//     context.AddEntityIndex(std::make_unique<PrimaryEntityIndex<AgentEntity, int64_t>>(
//         "Id", ids, &KeyFrom<&IdComponent::Value, AgentEntity>));
//     AgentEntity* agent = context.GetEntityIndex<PrimaryEntityIndex<AgentEntity,
//     int64_t>>("Id").GetEntity(7);
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Signal.h"
#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityList.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/IEntityIndex.h"
#include "engine/ecs/SlotSet.h"

namespace eng::ecs {

namespace detail {

template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>)
        return "'" + std::string(std::string_view(key)) + "'";
    else if constexpr (std::is_arithmetic_v<K>)
        return std::to_string(key);
    else if constexpr (std::is_pointer_v<K> &&
                       std::is_base_of_v<Entity, std::remove_cv_t<std::remove_pointer_t<K>>>)
        return key ? key->ToString() : std::string("null");
    else
        return "(key)";
}

} // namespace detail

// A key getter reading a field of component T: from the component of the change when the change is
// at T's index, else from the entity's current T.
template <auto Field, class E>
[[nodiscard]] typename detail::MemberOf<decltype(Field)>::Type KeyFrom(const E& entity, int componentIndex,
                                                                       const void* component) {
    using T = typename detail::MemberOf<decltype(Field)>::Class;
    const T& held = component && componentIndex == E::template IndexOf<T> ? *static_cast<const T*>(component)
                                                                          : entity.template Get<T>();
    return held.*Field;
}

// The part both index kinds share: following the group.
template <class E, class K> class GroupIndex : public IEntityIndex {
public:
    // componentIndex is -1 and component null while the index takes in the group's members at
    // construction.
    using KeyGetter = K (*)(const E& entity, int componentIndex, const void* component);

    ~GroupIndex() override = default;

protected:
    GroupIndex(std::string name, TypedGroup<E>& group, KeyGetter getKey)
        : IEntityIndex(std::move(name)), _group(&group), _getKey(getKey),
          _contextAlive(group.GetContext().LifetimeToken()) {
        if (!_getKey) throw EcsError("Entity index '" + Name() + "' needs a key getter.");
    }

    // Called by the concrete index once it is built.
    template <class Enter, class Leave> void Follow(Enter enter, Leave leave) {
        for (E* entity : _group->GetEntities())
            enter(*entity, _getKey(*entity, -1, nullptr));
        _added =
            _group->OnEntityAdded.Connect([this, enter](Group&, Entity& entity, int index, void* component) {
                E& typed = static_cast<E&>(entity);
                enter(typed, _getKey(typed, index, component));
            });
        _removed = _group->OnEntityRemoved.Connect(
            [this, leave](Group&, Entity& entity, int index, void* component) {
                E& typed = static_cast<E&>(entity);
                leave(typed, _getKey(typed, index, component));
            });
    }

    [[nodiscard]] bool ContextAlive() const { return !_contextAlive.expired(); }
    void StopFollowing() {
        _added.Disconnect();
        _removed.Disconnect();
    }

private:
    TypedGroup<E>* _group;
    KeyGetter _getKey;
    std::weak_ptr<const void> _contextAlive;
    Connection _added;
    Connection _removed;
};

// At most one entity per key; entering a second entity under a key is refused.
template <class E, class K> class PrimaryEntityIndex final : public GroupIndex<E, K> {
public:
    using typename GroupIndex<E, K>::KeyGetter;

    PrimaryEntityIndex(std::string name, TypedGroup<E>& group, KeyGetter getKey)
        : GroupIndex<E, K>(std::move(name), group, getKey) {
        try {
            this->Follow([this](E& entity, K key) { Enter(entity, std::move(key)); },
                         [this](E& entity, const K& key) { Leave(entity, key); });
        } catch (...) {
            ReleaseAll(); // a duplicate among the group's members: leave nothing retained
            throw;
        }
    }
    ~PrimaryEntityIndex() override {
        this->StopFollowing();
        if (this->ContextAlive()) ReleaseAll();
    }

    // The entity under the key, or null.
    [[nodiscard]] E* GetEntity(const K& key) const {
        const auto found = _entities.find(key);
        return found == _entities.end() ? nullptr : found->second;
    }
    [[nodiscard]] int Count() const { return static_cast<int>(_entities.size()); }

    [[nodiscard]] static TypeId KindId() { return TypeIdOf<PrimaryEntityIndex>(); }
    [[nodiscard]] TypeId Kind() const override { return KindId(); }

private:
    void Enter(E& entity, K key) {
        const auto found = _entities.find(key);
        if (found != _entities.end())
            throw EcsError("Entity index '" + this->Name() + "' cannot enter " + entity.ToString() +
                           " under key " + detail::KeyText(key) + ": " + found->second->ToString() +
                           " already holds it.");
        entity.Retain(this);
        _entities.emplace(std::move(key), &entity);
    }
    void Leave(E& entity, const K& key) {
        const auto found = _entities.find(key);
        if (found == _entities.end() || found->second != &entity) return;
        _entities.erase(found);
        entity.Release(this);
    }
    void ReleaseAll() {
        for (auto& [key, entity] : _entities)
            entity->Release(this);
        _entities.clear();
    }

    std::unordered_map<K, E*> _entities;
};

// Any number of entities per key, each key's entities a live set in slot order.
template <class E, class K> class EntityIndex final : public GroupIndex<E, K> {
public:
    using typename GroupIndex<E, K>::KeyGetter;

    EntityIndex(std::string name, TypedGroup<E>& group, KeyGetter getKey)
        : GroupIndex<E, K>(std::move(name), group, getKey) {
        this->Follow([this](E& entity, K key) { Enter(entity, std::move(key)); },
                     [this](E& entity, const K& key) { Leave(entity, key); });
    }
    ~EntityIndex() override {
        this->StopFollowing();
        if (!this->ContextAlive()) return;
        for (auto& [key, set] : _entities)
            for (E* entity : EntitySetView<E>(set))
                entity->Release(this);
    }

    // The live set under the key (empty for an absent key). Copy it before changing what it indexes.
    [[nodiscard]] EntitySetView<E> GetEntities(const K& key) const {
        const auto found = _entities.find(key);
        return found == _entities.end() ? EntitySetView<E>() : EntitySetView<E>(found->second);
    }

    [[nodiscard]] static TypeId KindId() { return TypeIdOf<EntityIndex>(); }
    [[nodiscard]] TypeId Kind() const override { return KindId(); }

private:
    void Enter(E& entity, K key) {
        // Sets stay when they empty: a view handed out earlier keeps pointing at a live set.
        if (_entities[std::move(key)].Add(&entity)) entity.Retain(this);
    }
    void Leave(E& entity, const K& key) {
        const auto found = _entities.find(key);
        if (found != _entities.end() && found->second.Remove(&entity)) entity.Release(this);
    }

    std::unordered_map<K, SlotSet> _entities;
};

} // namespace eng::ecs
