#pragma once
// The AgentView context (an entity with only an id and the destroy flag) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/AgentViewEntity.h"

namespace game {

class AgentViewContext final : public eng::ecs::TypedContext<AgentViewEntity> {
public:
    static constexpr std::string_view ContextName = "AgentView";
    AgentViewContext() : TypedContext(std::string(ContextName)) {}
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct AgentViewMatcher : ContextMatcher<AgentViewEntity> {};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::AgentViewEntity>;
