#pragma once
// The Bear context (the wandering bear) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/BearEntity.h"

namespace game {

class BearContext final : public eng::ecs::TypedContext<BearEntity> {
public:
    static constexpr std::string_view ContextName = "Bear";
    BearContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct BearMatcher : ContextMatcher<BearEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AiController() {
        return Of<::game::AiControllerComponent>();
    }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::BearEntity>;
