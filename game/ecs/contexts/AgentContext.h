#pragma once
// The Agent context (a navigation agent that moves a colonist or the bear) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/AgentMotion.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/AgentEntity.h"

namespace game {

class AgentContext final : public eng::ecs::TypedContext<AgentEntity> {
public:
    static constexpr std::string_view ContextName = "Agent";
    AgentContext() : TypedContext(std::string(ContextName)) {}

    // The agents that may have moved since the follow system last read them.
    [[nodiscard]] AgentMotion& Motion() { return _motion; }

private:
    AgentMotion _motion;
};

// The context's matchers: Of<T>() (the cached matcher of the entities that have component T),
// AllOf / AnyOf, and a named one for each component that the game's code matches on by name.
struct AgentMatcher : ContextMatcher<AgentEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
};

} // namespace game

// Compiled once, in Contexts.cpp.
extern template class eng::ecs::TypedContext<game::AgentEntity>;
