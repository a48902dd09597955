#pragma once
// The glue between the agent entities and their navigation agents (AgentRef), in the order they
// run in the agent features:
//
// - AgentApplyMaxSpeedSystem: when AgentRef or MaxSpeed is added or replaced while both are there,
//   the navigation agent's Speed is set to MaxSpeed (which also sets its acceleration).
// - RemoveDestinationSystem: when NavMeshDestination is removed from an agent with AgentRef, the
//   navigation agent drops its path (SetDestination(none)).
// - StartAgentMotionToDestinationSystem: when an agent comes to have SimpleAgent, AgentRef and
//   NavMeshDestination, or one of them is replaced, the navigation agent walks to the destination
//   (the same point again is sent again).
// - AgentFollowNavMeshSystem: every frame, each agent with Position, Rotation and AgentRef takes the
//   navigation agent's current position and rotation, written into its components in place (no
//   system or view reacts to an agent's own place). Only the stirred agents are read, and their
//   speed noted (see AgentMotion.h): an agent at rest holds the place last read until something
//   stirs it, and one that joins the group (or has one of its components replaced) is stirred.
// - RemoveNavMeshDestinationSystem: when NavMeshDestination is removed from an agent with AgentRef
//   and Position, the navigation agent is sent to that position (read after the follow system), so
//   it comes to rest where it stands.
#include <vector>

#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "game/ecs/contexts/AgentContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class AgentApplyMaxSpeedSystem final : public GroupReactiveSystem<AgentEntity> {
public:
    explicit AgentApplyMaxSpeedSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(AgentEntity& agent) override;
    void Execute(const std::vector<AgentEntity*>& agents) override;
};

class RemoveDestinationSystem final : public GroupReactiveSystem<AgentEntity> {
public:
    explicit RemoveDestinationSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(AgentEntity& agent) override;
    void Execute(const std::vector<AgentEntity*>& agents) override;
};

class StartAgentMotionToDestinationSystem final : public GroupReactiveSystem<AgentEntity> {
public:
    explicit StartAgentMotionToDestinationSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(AgentEntity& agent) override;
    void Execute(const std::vector<AgentEntity*>& agents) override;
};

class AgentFollowNavMeshSystem final : public eng::ecs::IExecuteSystem {
public:
    explicit AgentFollowNavMeshSystem(Contexts& contexts);

    void Execute() override;

private:
    eng::ecs::TypedGroup<AgentEntity>& _agents;
    AgentMotion& _motion;
    eng::Connection _joined;
};

class RemoveNavMeshDestinationSystem final : public GroupReactiveSystem<AgentEntity> {
public:
    explicit RemoveNavMeshDestinationSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(AgentEntity& agent) override;
    void Execute(const std::vector<AgentEntity*>& agents) override;
};

} // namespace game
