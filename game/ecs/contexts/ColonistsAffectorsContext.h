#pragma once
// The ColonistsAffectors context (the speed multipliers that a colonist's statuses impose) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsAffectorsEntity.h"

namespace game {

class ColonistsAffectorsContext final : public eng::ecs::TypedContext<ColonistsAffectorsEntity> {
public:
    static constexpr std::string_view ContextName = "ColonistsAffectors";
    ColonistsAffectorsContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ColonistsAffectorsMatcher : ContextMatcher<ColonistsAffectorsEntity> {};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ColonistsAffectorsEntity>;
