/*
 * Binds the shared follow, position and rotation templates to the contexts of the colonists and
 * the bear, and tells agents' state controllers how fast their colonists walk. For the speed,
 * group callbacks only queue colonists and agents between runs; Execute empties the queues after
 * the agents whose speed changed, and every path ends in Apply. Apply compares with what the
 * controller was last told, so an agent that arrives by several paths in one frame is told a given
 * speed once.
 */
#include "game/ecs/systems/movement/ColonistMovementSystems.h"

#include "game/ecs/contexts/AgentContext.h"
#include "game/ecs/contexts/BearContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

namespace {
using Colonist = ColonistsComponentsLookup;
using Bear = BearComponentsLookup;

// Shared by the follow system and both apply systems, which must agree on it: the apply systems
// leave a member with a placed agent to the follow system, so with differing groups a view could
// be moved by neither.
eng::ecs::Matcher ColonistFollowers() {
    return ColonistsMatcher::AllOf(
        {Colonist::Position, Colonist::Rotation, Colonist::FollowByAgent, Colonist::LinkedAgent});
}

// No FollowByAgent here: the three components alone make the bear a follower.
eng::ecs::Matcher BearFollowers() {
    return BearMatcher::AllOf({Bear::Position, Bear::Rotation, Bear::LinkedAgent});
}
} // namespace

// The base is built before _colonists is set; that works because its constructor only connects
// callbacks and does not call WalkerOf.
ColonistFollowAgentSystem::ColonistFollowAgentSystem(Contexts& contexts)
    : FollowAgentSystem(AgentContextOf(contexts), ColonistsContextOf(contexts), ColonistFollowers()),
      _colonists(ColonistsContextOf(contexts)) {}

ColonistsEntity* ColonistFollowAgentSystem::WalkerOf(AgentEntity* agent) const {
    return GetEntityWithLinkedAgent(_colonists, agent);
}

AgentVelocityApplyByNavigationSystem::AgentVelocityApplyByNavigationSystem(Contexts& contexts)
    // The colonists that have LinkedAgent, walked only while they follow their agent: the group of
    // both, so that the flag is not read of every colonist in every frame.
    : _context(ColonistsContextOf(contexts)),
      _colonists(
          _context.GetGroup(ColonistsMatcher::AllOf({Colonist::LinkedAgent, Colonist::FollowByAgent}))),
      _motion(AgentContextOf(contexts).Motion()) {
    // Colonists already in the group raise no added event, so they are queued by hand for the
    // first run.
    for (ColonistsEntity* colonist : _colonists.GetEntities())
        _joined.push_back(colonist);
    _heard.push_back(
        _colonists.OnEntityAdded.Connect([this](eng::ecs::Group&, eng::ecs::Entity& colonist, int, void*) {
            _joined.push_back(static_cast<ColonistsEntity*>(&colonist));
        }));
    eng::ecs::Group& controlled =
        AgentContextOf(contexts).GetGroup(AgentMatcher::AllOf({AgentComponentsLookup::AgentStateController}));
    _heard.push_back(controlled.OnEntityRemoved.Connect(
        [this](eng::ecs::Group&, eng::ecs::Entity& agent, int, void*) { Forget(agent); }));
    // A replaced controller has heard nothing yet. Dropping the entry makes the next Apply tell it
    // the speed even when the number is the same.
    _heard.push_back(controlled.OnEntityUpdated.Connect(
        [this](eng::ecs::Group&, eng::ecs::Entity& agent, int, void*, void*) { Forget(agent); }));
    // What the speed is told through, come or replaced: an agent standing still is told it too.
    _heard.push_back(
        AgentContextOf(contexts)
            .GetGroup(AgentMatcher::AllOf({AgentComponentsLookup::SimpleAgent,
                                           AgentComponentsLookup::AgentStateController,
                                           AgentComponentsLookup::AgentRef}))
            .OnEntityAdded.Connect([this](eng::ecs::Group&, eng::ecs::Entity& agent, int, void*) {
                _changed.push_back(static_cast<AgentEntity*>(&agent));
            }));
}

// A place beyond the table was never told anything. The emptied entry holds a null controller,
// which matches none in Apply, as Apply returns early on null.
void AgentVelocityApplyByNavigationSystem::Forget(const eng::ecs::Entity& agent) {
    const auto at = static_cast<size_t>(agent.StorageIndex());
    if (at >= _told.size()) return;
    _told[at] = {};
    _toldControllers[at].reset();
}

void AgentVelocityApplyByNavigationSystem::Execute() {
    // The queues are swapped out before the loops, so whatever AffectMove's observers add lands in
    // the emptied members and waits for the next run instead of growing a vector being walked.
    std::vector<ColonistsEntity*> joined;
    std::swap(joined, _joined);
    std::vector<AgentEntity*> changed;
    std::swap(changed, _changed);
    for (AgentEntity* agent : _motion.SpeedChanged())
        ApplyAgentOf(agent);
    for (AgentEntity* agent : changed)
        ApplyAgentOf(agent);
    // A colonist may have left the group since it was queued, and then LinkedAgent may be gone.
    for (ColonistsEntity* colonist : joined)
        if (_colonists.ContainsEntity(colonist)) Apply(colonist->Get<LinkedAgent>());
}

void AgentVelocityApplyByNavigationSystem::ApplyAgentOf(AgentEntity* agent) {
    const ColonistsEntity* colonist = GetEntityWithLinkedAgent(_context, agent);
    if (colonist && _colonists.ContainsEntity(colonist)) Apply(colonist->Get<LinkedAgent>());
}

// With velocity (3, 0, 4) the controller is told 5; while the speed stays 5 later calls return
// early, and a stop tells it 0.
void AgentVelocityApplyByNavigationSystem::Apply(const LinkedAgent& linked) {
    const AgentEntity* agent = linked.Value;
    if (!agent || !agent->Is<SimpleAgentComponent>()) return;
    if (!agent->Has<AgentStateControllerComponent>() || !agent->Has<AgentRefComponent>()) return;
    const std::shared_ptr<IAgentStateController>& controller =
        agent->Get<AgentStateControllerComponent>().Value;
    const auto& navigation = agent->Get<AgentRefComponent>().Value;
    if (!controller || !navigation) return;
    const float speed = navigation->Velocity().Magnitude();
    const auto at = static_cast<size_t>(agent->StorageIndex());
    // Both tables grow together, so one bounds check in Forget covers both: place 7 in tables of 3
    // makes them 8 long.
    if (at >= _told.size()) {
        _told.resize(at + 1);
        _toldControllers.resize(at + 1);
    }
    if (_told[at].controller == controller.get() && _told[at].speed == speed) return;
    // Kept before the call: what the controller's observers do may replace the component.
    std::shared_ptr<IAgentStateController> target = controller;
    target->AffectMove(speed);
    // If the call removed or replaced the controller, Forget has already cleared the entry;
    // writing it now would bring back a stale one.
    if (!agent->Has<AgentStateControllerComponent>() ||
        agent->Get<AgentStateControllerComponent>().Value != target)
        return;
    // The raw pointer is taken before the move below empties target.
    _told[at] = {target.get(), speed};
    _toldControllers[at] = std::move(target);
}

PositionApplySystem::PositionApplySystem(Contexts& contexts)
    : PositionApply(ColonistsContextOf(contexts), Colonist::Position, Colonist::TransformProvider,
                    ColonistFollowers()) {}

RotationApplySystem::RotationApplySystem(Contexts& contexts)
    : RotationApply(ColonistsContextOf(contexts), Colonist::Rotation, Colonist::TransformProvider,
                    ColonistFollowers()) {}

BearFollowAgentSystem::BearFollowAgentSystem(Contexts& contexts)
    : FollowAgentSystem(AgentContextOf(contexts), BearContextOf(contexts), BearFollowers()),
      _bears(BearContextOf(contexts)) {}

BearEntity* BearFollowAgentSystem::WalkerOf(AgentEntity* agent) const {
    return GetEntityWithLinkedAgent(_bears, agent);
}

BearPositionApplySystem::BearPositionApplySystem(Contexts& contexts)
    : PositionApply(BearContextOf(contexts), Bear::Position, Bear::TransformProvider, BearFollowers()) {}

BearRotationApplySystem::BearRotationApplySystem(Contexts& contexts)
    : RotationApply(BearContextOf(contexts), Bear::Rotation, Bear::TransformProvider, BearFollowers()) {}

} // namespace game
