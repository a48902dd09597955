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

    explicit TypedContext(std::string name)
        : Context(std::move(name), E::Components::Infos(),
                  EntityClass{TypeIdOf<E>(), sizeof(E), alignof(E), &MakeEntity, &DestroyEntity},
                  &MakeGroup) {
        static_assert(std::is_base_of_v<TypedEntity<E, typename E::Components>, E>,
                      "an entity class derives from TypedEntity<itself, its component list>");
    }

    E* CreateEntity() { return static_cast<E*>(Context::CreateEntity()); }
    [[nodiscard]] EntityList<E> GetEntities() const { return EntityList<E>(Snapshot()); }
    TypedGroup<E>& GetGroup(const Matcher& matcher) {
        return static_cast<TypedGroup<E>&>(Context::GetGroup(matcher));
    }

private:
    static Entity* MakeEntity(void* memory) { return new (memory) E(); }
    static void DestroyEntity(Entity* entity) { static_cast<E*>(entity)->~E(); }
    static Group* MakeGroup(const Matcher& matcher) { return new TypedGroup<E>(matcher); }
};

} // namespace eng::ecs
