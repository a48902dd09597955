#include "game/ecs/systems/movement/ColonistMovementSystems.h"

#include "game/ecs/contexts/BearContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"

namespace game {

namespace {
using Colonist = ColonistsComponentsLookup;
using Bear = BearComponentsLookup;

eng::ecs::Matcher ColonistFollowers() {
    return ColonistsMatcher::AllOf(
        {Colonist::Position, Colonist::Rotation, Colonist::FollowByAgent, Colonist::LinkedAgent});
}

eng::ecs::Matcher BearFollowers() {
    return BearMatcher::AllOf({Bear::Position, Bear::Rotation, Bear::LinkedAgent});
}
} // namespace

ColonistFollowAgentSystem::ColonistFollowAgentSystem(Contexts& contexts)
    : FollowAgentSystem(ColonistsContextOf(contexts), ColonistFollowers()) {}

AgentVelocityApplyByNavigationSystem::AgentVelocityApplyByNavigationSystem(Contexts& contexts)
    : _colonists(ColonistsContextOf(contexts).GetGroup(ColonistsMatcher::AllOf({Colonist::LinkedAgent}))) {}

void AgentVelocityApplyByNavigationSystem::Execute() {
    _colonists.Each<LinkedAgent>([](const ColonistsEntity& colonist, const LinkedAgent& linked) {
        if (!colonist.Is<FollowByAgentComponent>()) return;
        const AgentEntity* agent = linked.Value;
        if (!agent || !agent->Is<SimpleAgentComponent>()) return;
        if (!agent->Has<AgentStateControllerComponent>() || !agent->Has<AgentRefComponent>()) return;
        const auto& controller = agent->Get<AgentStateControllerComponent>().Value;
        const auto& navigation = agent->Get<AgentRefComponent>().Value;
        if (controller && navigation) controller->AffectMove(navigation->Velocity().Magnitude());
    });
}

PositionApplySystem::PositionApplySystem(Contexts& contexts)
    : PositionApply(ColonistsContextOf(contexts), Colonist::Position, Colonist::TransformProvider,
                    ColonistFollowers()) {}

RotationApplySystem::RotationApplySystem(Contexts& contexts)
    : RotationApply(ColonistsContextOf(contexts), Colonist::Rotation, Colonist::TransformProvider,
                    ColonistFollowers()) {}

BearFollowAgentSystem::BearFollowAgentSystem(Contexts& contexts)
    : FollowAgentSystem(BearContextOf(contexts), BearFollowers()) {}

BearPositionApplySystem::BearPositionApplySystem(Contexts& contexts)
    : PositionApply(BearContextOf(contexts), Bear::Position, Bear::TransformProvider, BearFollowers()) {}

BearRotationApplySystem::BearRotationApplySystem(Contexts& contexts)
    : RotationApply(BearContextOf(contexts), Bear::Rotation, Bear::TransformProvider, BearFollowers()) {}

} // namespace game
