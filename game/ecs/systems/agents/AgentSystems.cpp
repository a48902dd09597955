/*
 * Carries component changes of the agent entities over to their navigation agents, and the
 * resulting pose back into the entities. In the reactive systems a trigger collects agents, Filter
 * checks the components again at the time of the run, and Execute then reads them without further
 * checks. AgentFollowNavMeshSystem works in the other direction and passes over the stirred agents
 * of the context's AgentMotion. An empty navigation reference is skipped throughout.
 */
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
    // Shared by the two systems that answer a lost destination, so both collect on the same event.
    return {eng::ecs::AllOf({Lookup::NavMeshDestination}), eng::ecs::GroupEvent::Removed};
}

// The agent must have AgentRef. The result may be null, so callers test it, and it is a borrowed
// pointer that should not be kept beyond the step.
IAgent* NavigationAgent(const AgentEntity& agent) { return agent.Get<AgentRefComponent>().Value.get(); }

} // namespace

AgentApplyMaxSpeedSystem::AgentApplyMaxSpeedSystem(Contexts& contexts)
    : GroupReactiveSystem(AgentContextOf(contexts), {AllOf({Lookup::AgentRef, Lookup::MaxSpeed})}) {}

// Either component may have gone between the collecting and the run, and Execute reads both.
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

// An agent that got a new destination before the run is dropped here; otherwise its fresh path
// would be cleared.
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

// Repeats the trigger's three conditions, since a destination set and removed again before the run
// must not start a walk.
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
          AgentMatcher::AllOf({Lookup::Position, Lookup::Rotation, Lookup::AgentRef}))),
      _motion(AgentContextOf(contexts).Motion()) {
    // The connection below reports later joiners, so agents that are in the group already have to
    // be stirred by hand.
    for (AgentEntity* agent : _agents.GetEntities())
        _motion.Stir(*agent);
    _joined = _agents.OnEntityAdded.Connect([this](eng::ecs::Group&, eng::ecs::Entity& agent, int, void*) {
        _motion.Stir(static_cast<AgentEntity&>(agent));
    });
}

void AgentFollowNavMeshSystem::Execute() {
    _motion.Pass([this](AgentEntity& agent) {
        // A stirred agent may have been destroyed or have lost its AgentRef since; IsEnabled comes
        // first so that a disabled entity is not asked for components.
        IAgent* navigation =
            agent.IsEnabled() && agent.Has<AgentRefComponent>() ? NavigationAgent(agent) : nullptr;
        if (!navigation) return false;
        // AgentRef is known to be present here, so an agent outside the group lacks Position or
        // Rotation. It gets no pose, but its speed is still noted.
        if (_agents.ContainsEntity(&agent)) {
            // Written in place: nothing reacts to the agent's own place, which the walkers read from
            // it, and a replace per walker per frame would only hand every group of the agents a
            // change nobody follows.
            const AgentPose now = navigation->Pose();
            eng::Vector3& place = agent.Get<PositionComponent>().Value;
            eng::Quaternion& turn = agent.Get<RotationComponent>().Value;
            if (place != now.position) place = now.position;
            if (turn != now.rotation) turn = now.rotation;
        }
        // The length of the velocity, without direction: (3, 0, 4) is noted as 5.
        _motion.NoteSpeed(agent, navigation->Velocity().Magnitude());
        // False once the navigation agent rests, the same answer as for an agent that has none.
        return !navigation->AtRest();
    });
}

RemoveNavMeshDestinationSystem::RemoveNavMeshDestinationSystem(Contexts& contexts)
    : GroupReactiveSystem(AgentContextOf(contexts), {DestinationRemoved()}) {}

// Position is required here, unlike in RemoveDestinationSystem, because Execute sends it as the
// new destination.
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
