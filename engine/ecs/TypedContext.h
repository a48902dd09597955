#pragma once
// The context of one entity class E (E derives from TypedEntity<E, List>): creates E entities and
// hands out typed groups. A game context names itself:
//     class AgentContext final : public eng::ecs::TypedContext<AgentEntity> {
//     public:
//         AgentContext() : TypedContext("Agent") {}
//     };
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/ecs/Context.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/TypedEntity.h"

namespace eng::ecs {

template <class E> class TypedContext : public Context {
public:
    using EntityType = E;

    explicit TypedContext(std::string name);

    E* CreateEntity();
    [[nodiscard]] EntityList<E> GetEntities() const;
    TypedGroup<E>& GetGroup(const Matcher& matcher);

private:
    static Entity* MakeEntity(void* memory);
    static void DestroyEntity(Entity* entity);
    static Group* MakeGroup(const Matcher& matcher);
};

// Defined apart from the class (not inline), so that a context whose header declares its
// instantiation `extern template` is compiled once, where it is instantiated.
template <class E>
TypedContext<E>::TypedContext(std::string name)
    : Context(std::move(name), E::Components::Infos(),
              EntityClass{TypeIdOf<E>(), sizeof(E), alignof(E), &MakeEntity, &DestroyEntity}, &MakeGroup) {
    static_assert(std::is_base_of_v<TypedEntity<E, typename E::Components>, E>,
                  "an entity class derives from TypedEntity<itself, its component list>");
}

template <class E> E* TypedContext<E>::CreateEntity() { return static_cast<E*>(Context::CreateEntity()); }

template <class E> EntityList<E> TypedContext<E>::GetEntities() const { return EntityList<E>(Snapshot()); }

template <class E> TypedGroup<E>& TypedContext<E>::GetGroup(const Matcher& matcher) {
    return static_cast<TypedGroup<E>&>(Context::GetGroup(matcher));
}

template <class E> Entity* TypedContext<E>::MakeEntity(void* memory) { return new (memory) E(); }

template <class E> void TypedContext<E>::DestroyEntity(Entity* entity) { static_cast<E*>(entity)->~E(); }

template <class E> Group* TypedContext<E>::MakeGroup(const Matcher& matcher) {
    return new TypedGroup<E>(matcher);
}

} // namespace eng::ecs
