#pragma once
// The Bed context (one bed of a dormitory building) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/BedEntity.h"

namespace game {

class BedContext final : public eng::ecs::TypedContext<BedEntity> {
public:
    static constexpr std::string_view ContextName = "Bed";
    BedContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct BedMatcher : ContextMatcher<BedEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::BedEntity>;
