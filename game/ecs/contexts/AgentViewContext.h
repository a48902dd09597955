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

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct AgentViewMatcher : ContextMatcher<AgentViewEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
};

} // namespace game
