#pragma once
// The Agent context (a navigation agent that moves a colonist or the bear) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/AgentEntity.h"

namespace game {

class AgentContext final : public eng::ecs::TypedContext<AgentEntity> {
public:
    static constexpr std::string_view ContextName = "Agent";
    AgentContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct AgentMatcher : ContextMatcher<AgentEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& AgentRef() { return Of<::game::AgentRefComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& AgentStateController() {
        return Of<::game::AgentStateControllerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& CloseDistance() {
        return Of<::game::CloseDistanceComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& DefaultMaxSpeed() {
        return Of<::game::DefaultMaxSpeedComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& FollowNavMesh() {
        return Of<::game::FollowNavMeshComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& MaxSpeed() { return Of<::game::MaxSpeedComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& NavMeshDestination() {
        return Of<::game::NavMeshDestinationComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Position() { return Of<::game::PositionComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Radius() { return Of<::game::RadiusComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Rotation() { return Of<::game::RotationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& SimpleAgent() { return Of<::game::SimpleAgentComponent>(); }
};

} // namespace game
