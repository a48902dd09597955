#pragma once
// What every context's matcher class offers besides its per-component matchers: the cached
// matcher of one component, and all-of / any-of matchers by component indices or by matchers.
#include <utility>
#include <vector>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/Matchers.h"

namespace game {

template <class E> struct ContextMatcher {
    // The matcher of the entities that have T, made once (with the context's component names for
    // its text form) and shared by every caller.
    template <class T> [[nodiscard]] static const eng::ecs::Matcher& Of() {
        return eng::ecs::Matchers<E>::template Of<T>();
    }

    [[nodiscard]] static eng::ecs::Matcher AllOf(std::vector<int> indices) {
        return eng::ecs::AllOf(std::move(indices));
    }
    [[nodiscard]] static eng::ecs::Matcher AnyOf(std::vector<int> indices) {
        return eng::ecs::AnyOf(std::move(indices));
    }
    template <class... M>
    [[nodiscard]] static eng::ecs::Matcher AllOf(const eng::ecs::Matcher& first, const M&... rest) {
        return eng::ecs::AllOf(first, rest...);
    }
    template <class... M>
    [[nodiscard]] static eng::ecs::Matcher AnyOf(const eng::ecs::Matcher& first, const M&... rest) {
        return eng::ecs::AnyOf(first, rest...);
    }
};

} // namespace game
