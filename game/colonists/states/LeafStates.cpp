/*
 * Carries out the small steps that larger colonist behaviours await: walking to a point, waiting
 * for a cancel, waiting a set time and getting a bed. In each, GetResult starts the work and hands
 * back a task that is completed later by a frame check, a delay or a stop. Reset comes before a
 * run, because it brings the token and lifts the stopped state. The _isStopped flag is shared by
 * the ways a run can end, so that a second ending does not repeat the first.
 */
#include "game/colonists/states/LeafStates.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/rx/Sources.h"
#include "game/ecs/contexts/Contexts.h"

namespace game {

// ---- move -----------------------------------------------------------------------------------------

AIMoveState::AIMoveState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                         bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _closeOf(ColonistAgent()) {
    _isStopped = true; // until the first Reset
}

AIMoveState::AIMoveState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                         float closestDistance, bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _closestDistance(closestDistance) {
    _isStopped = true;
}

float AIMoveState::CloseDistance() const {
    const AgentEntity* agent = _closeOf;
    if (!agent) return _closestDistance;
    if (!agent->IsEnabled()) return 0.0f;
    const float radius = agent->Has<RadiusComponent>() ? agent->Get<RadiusComponent>().Value : 0.0f;
    const float close =
        agent->Has<CloseDistanceComponent>() ? agent->Get<CloseDistanceComponent>().Value : 0.0f;
    return radius + close;
}

void AIMoveState::Reset(eng::async::CancellationToken token) {
    Renew(std::move(token));
    // A walk under way must follow the new token, or cancelling that one would go unnoticed.
    if (_watching) WatchToken();
}

void AIMoveState::Dispose() {
    _disposable.Dispose();
    _tokenWatch.Dispose();
    _watching = false;
}

void AIMoveState::WatchToken() {
    // Cleared before registering, so a callback that runs during Register is not overwritten. The
    // callback only sets the flag; the walk itself is ended by the next frame check.
    _cancelled = false;
    _tokenWatch = _token.Register([this] { _cancelled = true; });
}

eng::async::Task<bool> AIMoveState::GetResult() {
    if (_token.IsCancellationRequested()) {
        MarkAsStopped(false, IsInterruptible());
        return Result();
    }
    AgentEntity* agent = ColonistAgent();
    // With no target or no agent the result is false at once, and neither the walking state nor
    // the frame check is started.
    if (!_targetPosition || !agent) {
        Complete(false);
        return Result();
    }
    agent->Replace<NavMeshDestinationComponent>(*_targetPosition);
    agent->Set<FollowNavMeshComponent>(true);
    if (IColonistStateController* state = StateController()) state->AffectWalking(true);
    _watching = true;
    WatchToken();
    eng::rx::EveryUpdate().Subscribe([this](int64_t) { CheckGoneToPosition(); }).AddTo(_disposable);
    return Result();
}

ColonistsEntity* AIMoveState::Walker() {
    // The creation index tells a reused entity from the one that was cached: the same pointer with
    // another index is looked up again. The cached agent is then dropped too, as it belonged to
    // the former walker.
    if (_walker && _walker->IsEnabled() && _walker->CreationIndex() == _walkerCreation) return _walker;
    _walker = Colonist();
    _walkerCreation = _walker ? _walker->CreationIndex() : 0;
    _agent = nullptr;
    return _walker;
}

const AgentEntity* AIMoveState::WalkingAgent(const ColonistsEntity& walker) {
    if (_agent && _agent->IsEnabled() && _agent->CreationIndex() == _agentCreation) return _agent;
    _agent = walker.Has<LinkedAgent>() ? walker.Get<LinkedAgent>().Value : nullptr;
    _agentCreation = _agent ? _agent->CreationIndex() : 0;
    return _agent;
}

void AIMoveState::CheckGoneToPosition() {
    // Looked at while the colonist's agent has its navigation agent.
    const ColonistsEntity* colonist = Walker();
    const AgentEntity* agent = colonist ? WalkingAgent(*colonist) : nullptr;
    if (!agent || !agent->Has<AgentRefComponent>() || !agent->Get<AgentRefComponent>().Value) return;
    if (!_targetPosition) return;
    // Cancellation is tested before arrival, so a frame in which both hold ends with false. A walk
    // that may not be interrupted ignores the flag and goes on to its target.
    if (_cancelled && IsInterruptible()) {
        MarkAsStopped(false, true);
        return;
    }
    if (!agent->Has<PositionComponent>()) return;
    const float d = CloseDistance();
    const eng::Vector3 at = agent->Get<PositionComponent>().Value;
    const float dx = _targetPosition->x - at.x;
    const float dz = _targetPosition->z - at.z;
    // Compares squares on the ground plane, leaving height out. With d = 0.05, offsets of 0.03 and
    // 0.03 give 0.0018 against 0.0025, which is an arrival.
    if (dx * dx + dz * dz <= d * d) MarkAsStopped(true, true);
}

void AIMoveState::MarkAsStopped(bool result, bool) {
    // Cleared rather than disposed, so the container can take the next walk's subscription.
    _disposable.Clear();
    _tokenWatch.Dispose();
    _watching = false;
    if (_isStopped) return;
    // Set before the walking state and the result are touched, so a call that comes back here from
    // either returns early.
    _isStopped = true;
    // A move that may not be interrupted ends here too: its flow must not wait for ever.
    if (AgentEntity* agent = ColonistAgent(); agent && agent->Has<NavMeshDestinationComponent>()) {
        agent->Remove<NavMeshDestinationComponent>();
        agent->Set<FollowNavMeshComponent>(false);
    }
    if (IColonistStateController* state = StateController()) state->AffectWalking(false);
    Complete(result);
}

// ---- wait -----------------------------------------------------------------------------------------

AIWaitState::AIWaitState(const std::shared_ptr<IBehaviourContext>& context, bool isInterruptible)
    : StateBase(context, 0, isInterruptible) {
    _disposable.Clear();
}

eng::async::Task<bool> AIWaitState::GetResult() {
    // Stops at the first frame's update after the token is cancelled; the wait costs the frames
    // nothing before and after.
    _cancelWatch = _token.Register([this] {
        // Kept in _disposable so that Reset can drop a stop still waiting for its frame; otherwise
        // a cancel of the former run could end the new one.
        eng::rx::EveryUpdate().First().Subscribe([this](int64_t) { MarkStopped(false); }).AddTo(_disposable);
    });
    return Result();
}

void AIWaitState::MarkStopped(bool result) {
    if (_isStopped) return;
    _isStopped = true;
    if (IsInterruptible()) Complete(result);
}

void AIWaitState::Reset(eng::async::CancellationToken token) {
    Renew(std::move(token));
    _cancelWatch.Dispose();
    _disposable.Clear();
}

// ---- timed wait -------------------------------------------------------------------------------------

AIWaitTimeState::AIWaitTimeState(std::shared_ptr<IBehaviourContext> context, int delayInMilliseconds,
                                 bool isInterruptible)
    : StateBase(context, 0, isInterruptible), _context(std::move(context)),
      _delayInMiliseconds(delayInMilliseconds) {}

eng::async::Task<bool> AIWaitTimeState::GetResult() {
    eng::async::Forget(WaitDelay(_token));
    return Result();
}

eng::async::Task<> AIWaitTimeState::WaitDelay(eng::async::CancellationToken token) {
    if (_isStopped) co_return;
    // The late result goes to the source this run began with, even if the member is replaced
    // during the delay.
    const eng::async::TaskCompletionSource<bool> run = _taskCompletionSource;
    // Dividing by 1000.0 keeps fractions: 1500 ms becomes 1.5 s, not 1. A cancelled delay returns
    // here without throwing, so the lines below still run.
    co_await eng::async::SuppressCancel(
        eng::async::Delay(_delayInMiliseconds / 1000.0, eng::TimeKind::Scaled, token));
    eng::async::TaskCompletionSource<bool> result = run;
    // Stopped meanwhile: an interruptible wait has its false already; one that may not be
    // interrupted ends now, with false, instead of never.
    result.TrySetResult(!_isStopped);
}

void AIWaitTimeState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    // An interruptible wait gets its false right away; any other gets it from WaitDelay once the
    // delay is over.
    if (IsInterruptible()) Complete(false);
}

// ---- find bed ---------------------------------------------------------------------------------------

AIFindBedState::AIFindBedState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                               bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible) {
    if (context)
        _findBedToColonistService =
            context->Get<IFindBedToColonistService>(AIContextConstants::FindBedService);
}

eng::async::Task<bool> AIFindBedState::GetResult() {
    eng::async::Forget(FindBed(_token));
    return Result();
}

// Asks the service about once per second of game time until the colonist has a bed key. The key is
// tested before asking, so a colonist that has one finishes at once, and a bed linked during a
// request is noticed a second later.
eng::async::Task<> AIFindBedState::FindBed(eng::async::CancellationToken token) {
    ColonistsEntity* colonist = Colonist();
    while (true) {
        if (!colonist || !colonist->IsEnabled() || colonist->Has<LinkedBedKeyComponent>()) {
            Stop();
            co_return;
        }
        if (_findBedToColonistService) _findBedToColonistService->FindBedToColonist(_colonistId);
        co_await eng::async::SuppressCancel(eng::async::Delay(1.0, eng::TimeKind::Scaled, token));
        // Needed because the suppressed cancel does not leave the loop by itself; with a cancelled
        // token the delays would no longer hold it back.
        if (token.IsCancellationRequested() || _isStopped) co_return;
    }
}

void AIFindBedState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    // True means the search is over, not that a bed was found: a missing or disabled colonist ends
    // here as well.
    Complete(true);
}

} // namespace game
