#include "game/ecs/systems/agents/AgentSystems.h"

#include <optional>

#include "game/ecs/contexts/AgentContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

namespace {

using Lookup = AgentComponentsLookup;

// The destination's removal.
GroupReactiveSystem<AgentEntity>::Trigger DestinationRemoved() {
    return {eng::ecs::AllOf({Lookup::NavMeshDestination}), eng::ecs::GroupEvent::Removed};
}

IAgent* NavigationAgent(const AgentEntity& agent) { return agent.Get<AgentRefComponent>().Value.get(); }

} // namespace

AgentApplyMaxSpeedSystem::AgentApplyMaxSpeedSystem(Contexts& contexts)
    : GroupReactiveSystem(AgentContextOf(contexts), {AllOf({Lookup::AgentRef, Lookup::MaxSpeed})}) {}

bool AgentApplyMaxSpeedSystem::Filter(AgentEntity& agent) {
    return agent.Has<AgentRefComponent>() && agent.Has<MaxSpeedComponent>();
}

void AgentApplyMaxSpeedSystem::Execute(const std::vector<AgentEntity*>& agents) {
    for (AgentEntity* agent : agents)
        if (IAgent* navigation = NavigationAgent(*agent))
            navigation->Speed().SetValue(agent->Get<MaxSpeedComponent>().Value);
}

RemoveDestinationSystem::RemoveDestinationSystem(Contexts& contexts)
    : GroupReactiveSystem(AgentContextOf(contexts), {DestinationRemoved()}) {}

bool RemoveDestinationSystem::Filter(AgentEntity& agent) {
    return !agent.Has<NavMeshDestinationComponent>() && agent.Has<AgentRefComponent>();
}

void RemoveDestinationSystem::Execute(const std::vector<AgentEntity*>& agents) {
    for (AgentEntity* agent : agents)
        if (IAgent* navigation = NavigationAgent(*agent)) navigation->SetDestination(std::nullopt);
}

StartAgentMotionToDestinationSystem::StartAgentMotionToDestinationSystem(Contexts& contexts)
    : GroupReactiveSystem(AgentContextOf(contexts),
                          {AllOf({Lookup::SimpleAgent, Lookup::AgentRef, Lookup::NavMeshDestination})}) {}

bool StartAgentMotionToDestinationSystem::Filter(AgentEntity& agent) {
    return agent.Has<NavMeshDestinationComponent>() && agent.Has<AgentRefComponent>() &&
           agent.Is<SimpleAgentComponent>();
}

void StartAgentMotionToDestinationSystem::Execute(const std::vector<AgentEntity*>& agents) {
    for (AgentEntity* agent : agents)
        if (IAgent* navigation = NavigationAgent(*agent))
            navigation->SetDestination(agent->Get<NavMeshDestinationComponent>().Destination);
}

AgentFollowNavMeshSystem::AgentFollowNavMeshSystem(Contexts& contexts)
    : _agents(AgentContextOf(contexts).GetGroup(
          AgentMatcher::AllOf({Lookup::Position, Lookup::Rotation, Lookup::AgentRef}))) {}

void AgentFollowNavMeshSystem::Execute() {
    _agents.Each<PositionComponent, RotationComponent, AgentRefComponent>(
        [](PositionComponent& place, RotationComponent& turn, const AgentRefComponent& ref) {
            IAgent* navigation = ref.Value.get();
            if (!navigation) return;
            // Written in place: nothing reacts to the agent's own place, which the walkers read from
            // it every frame, and a replace per walker per frame would only hand every group of the
            // agents a change nobody follows.
            const AgentPose now = navigation->Pose();
            if (place.Value != now.position) place.Value = now.position;
            if (turn.Value != now.rotation) turn.Value = now.rotation;
        });
}

RemoveNavMeshDestinationSystem::RemoveNavMeshDestinationSystem(Contexts& contexts)
    : GroupReactiveSystem(AgentContextOf(contexts), {DestinationRemoved()}) {}

bool RemoveNavMeshDestinationSystem::Filter(AgentEntity& agent) {
    return !agent.Has<NavMeshDestinationComponent>() && agent.Has<AgentRefComponent>() &&
           agent.Has<PositionComponent>();
}

void RemoveNavMeshDestinationSystem::Execute(const std::vector<AgentEntity*>& agents) {
    for (AgentEntity* agent : agents)
        if (IAgent* navigation = NavigationAgent(*agent))
            navigation->SetDestination(agent->Get<PositionComponent>().Value);
}

} // namespace game
