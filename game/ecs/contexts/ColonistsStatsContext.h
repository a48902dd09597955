#pragma once
// The ColonistsStats context (the needs of one colonist) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsStatsEntity.h"

namespace game {

class ColonistsStatsContext final : public eng::ecs::TypedContext<ColonistsStatsEntity> {
public:
    static constexpr std::string_view ContextName = "ColonistsStats";
    ColonistsStatsContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ColonistsStatsMatcher : ContextMatcher<ColonistsStatsEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Satiety() { return Of<::game::SatietyComponent>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ColonistsStatsEntity>;
