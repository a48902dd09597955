#pragma once
// The ColonistsStatus context (the statuses of one colonist) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/ColonistsStatusEntity.h"

namespace game {

class ColonistsStatusContext final : public eng::ecs::TypedContext<ColonistsStatusEntity> {
public:
    static constexpr std::string_view ContextName = "ColonistsStatus";
    ColonistsStatusContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct ColonistsStatusMatcher : ContextMatcher<ColonistsStatusEntity> {};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::ColonistsStatusEntity>;
