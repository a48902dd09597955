#pragma once
// The Colonists context (one colonist) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsEntity.h"

namespace game {

class ColonistsContext final : public eng::ecs::TypedContext<ColonistsEntity> {
public:
    static constexpr std::string_view ContextName = "Colonists";
    ColonistsContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ColonistsMatcher : ContextMatcher<ColonistsEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AiController() {
        return Of<::game::AiControllerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LinkedBedKey() {
        return Of<::game::LinkedBedKeyComponent>();
    }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ColonistsEntity>;
