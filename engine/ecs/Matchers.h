/*
 * Turns component types into index lists at the entity class's numbering and builds untyped
 * matchers from them, with the short names attached.
 */
#pragma once
// Typed matchers of one entity class, carrying the context's component names:
//     Matchers<AgentEntity>::Of<PositionComponent>()          // one cached matcher per component
//     Matchers<AgentEntity>::AllOf<IdComponent,
//     PositionComponent>().NoneOf(Matchers<AgentEntity>::Of<DestroyComponent>())
#include <vector>

#include "engine/ecs/Matcher.h"

namespace eng::ecs {

template <class E> struct Matchers {
    // The static is built on the first call for each E and T pair, so the returned reference stays
    // valid between calls.
    template <class T> [[nodiscard]] static const Matcher& Of() {
        static const Matcher matcher = AllOf<T>();
        return matcher;
    }

    template <class... Ts> [[nodiscard]] static Matcher AllOf() {
        // The qualified name is needed: the member AllOf hides the free function.
        return eng::ecs::AllOf(Indices<Ts...>()).WithComponentNames(&E::Components::ShortNames());
    }

    template <class... Ts> [[nodiscard]] static Matcher AnyOf() {
        return eng::ecs::AnyOf(Indices<Ts...>()).WithComponentNames(&E::Components::ShortNames());
    }

    template <class... Ts> [[nodiscard]] static std::vector<int> Indices() {
        static_assert((E::Components::template Contains<Ts> && ...),
                      "the component is not in this entity's component list");
        return {E::template IndexOf<Ts>...};
    }
};

} // namespace eng::ecs
