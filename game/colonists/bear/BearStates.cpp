/*
 * Drives the bear through states that hand out a task from GetResult and end it with Complete. The
 * controller resets a state with a fresh token, awaits it in Run and lets Choose decide what
 * follows, while a tap breaks into that chain. The walk reuses one move state for all waypoints
 * and must set the target, reset and ask for the result in that order. _isStopped is how Stop
 * reaches a waiting coroutine, and _currentState tells which run may still choose a successor.
 */
#include "game/colonists/bear/BearStates.h"

#include <utility>

#include "engine/rx/Sources.h"
#include "game/colonists/ai/ControllerParts.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"

namespace game {

// ---- move -----------------------------------------------------------------------------------------

AIBearMoveState::AIBearMoveState(const std::shared_ptr<IBehaviourContext>& context, int64_t bearId,
                                 bool isInterruptible)
    : BearStateBase(context, bearId, isInterruptible) {
    _isStopped = true; // until the first Reset
}

eng::async::Task<bool> AIBearMoveState::GetResult() {
    // The task is taken before anything else because CheckPosition below can already complete it
    // within this call.
    const eng::async::Task<bool> result = Result();
    AgentEntity* agent = BearAgent();
    if (!_targetPosition || !agent) return result;
    agent->Replace<NavMeshDestinationComponent>(*_targetPosition);
    agent->Set<FollowNavMeshComponent>(true);
    if (IBearStateController* state = BearState()) state->AffectWalking(true);
    _disposable.Clear();
    CheckPosition();
    // A bear that already stands in range has ended its walk in the check above, so no per-frame
    // check is started for it.
    if (!_isStopped)
        eng::rx::EveryUpdate().Subscribe([this](int64_t) { CheckPosition(); }).AddTo(_disposable);
    return result;
}

void AIBearMoveState::CheckPosition() {
    if (_isStopped || !_targetPosition) return;
    const AgentEntity* agent = BearAgent();
    if (!agent || !agent->Has<PositionComponent>()) return;
    const float radius = agent->Has<RadiusComponent>() ? agent->Get<RadiusComponent>().Value : 0.0f;
    const float close =
        agent->Has<CloseDistanceComponent>() ? agent->Get<CloseDistanceComponent>().Value : 0.0f;
    const eng::Vector3 at = agent->Get<PositionComponent>().Value;
    const float dx = _targetPosition->x - at.x;
    const float dy = _targetPosition->y - at.y;
    const float dz = _targetPosition->z - at.z;
    // Squared lengths are compared, which saves the root. With radius 0.5 and close distance 1.0
    // the limit is 3 x 1.5 x 1.5 = 6.75, so the bear arrives at about 2.6 units from the target.
    if (dx * dx + dy * dy + dz * dz <= 3 * (radius + close) * (radius + close)) EndWalk(true);
}

// Shared end of an arrival (true) and an interruption (false). The per-frame check and the flag
// are cleared before Complete, so whoever continues from the result finds the move already at
// rest. The target is dropped too, so each new walk needs SetTargetPosition first.
void AIBearMoveState::EndWalk(bool result) {
    _disposable.Clear();
    _isStopped = true;
    _targetPosition.reset();
    if (AgentEntity* agent = BearAgent(); agent && agent->Has<NavMeshDestinationComponent>()) {
        agent->Remove<NavMeshDestinationComponent>();
        agent->Set<FollowNavMeshComponent>(false);
    }
    if (IBearStateController* state = BearState()) state->AffectWalking(false);
    Complete(result);
}

void AIBearMoveState::Stop() {
    _disposable.Clear();
    if (_isStopped) return;
    if (IsInterruptible()) {
        EndWalk(false);
        return;
    }
    _isStopped = true;
}

// ---- the walk along the path --------------------------------------------------------------------------

AIWanderingControllerState::AIWanderingControllerState(const std::shared_ptr<IBehaviourContext>& context,
                                                       int64_t bearId,
                                                       std::shared_ptr<const WaypointsProvider> waypoints,
                                                       bool isInterruptible)
    : BearStateBase(context, bearId, isInterruptible), _waypoints(std::move(waypoints)),
      _wanderingState(context, bearId, true) {}

eng::async::Task<bool> AIWanderingControllerState::GetResult() {
    const eng::async::Task<bool> result = Result();
    eng::async::Forget(Walk());
    return result;
}

// Heads for one waypoint after another and reports through Complete, since GetResult has already
// returned the task to its caller.
eng::async::Task<> AIWanderingControllerState::Walk() {
    if (_isStopped) {
        Complete(false);
        co_return;
    }
    // Resumes at the waypoint last headed for. On a path of four, a walk stopped on its way to
    // index 2 starts again at 2; after a finished path the index is 3, so the next walk only heads
    // for the last waypoint again.
    int index = _lastWaypointIndex.value_or(0);
    _lastWaypointIndex = 0;
    const int count = _waypoints ? static_cast<int>(_waypoints->Waypoints.size()) : 0;
    for (; index < count; ++index) {
        if (_isStopped) {
            Complete(false);
            co_return;
        }
        _lastWaypointIndex = index;
        _wanderingState.SetTargetPosition(_waypoints->Waypoints[static_cast<size_t>(index)]);
        _wanderingState.Reset(_token);
        // The move's own result is not looked at: an interrupted move also returns here, and
        // _isStopped tells the two apart at the top of the loop.
        co_await _wanderingState.GetResult();
    }
    // Catches a stop during the last waypoint, after which the loop makes no further check.
    if (_isStopped) {
        Complete(false);
        co_return;
    }
    Complete(true);
}

void AIWanderingControllerState::Stop() {
    if (_isStopped) return;
    // Set before the inner stop, because ending the move lets Walk go on, and it must then see the
    // flag instead of heading for the next waypoint.
    _isStopped = true;
    _wanderingState.Stop();
}

// ---- the reward ---------------------------------------------------------------------------------------

AIRewardControllerState::AIRewardControllerState(const std::shared_ptr<IBehaviourContext>& context,
                                                 int64_t bearId, bool isInterruptible)
    : BearStateBase(context, bearId, isInterruptible),
      _waitState(std::make_shared<AIWaitTimeState>(context, RewardDelayInMilliseconds, false)) {}

eng::async::Task<bool> AIRewardControllerState::GetResult() {
    const eng::async::Task<bool> result = Result();
    eng::async::Forget(Reward());
    return result;
}

eng::async::Task<> AIRewardControllerState::Reward() {
    // The wait gets this state's current token and is reset before each use, as the same wait
    // object serves every reward.
    _waitState->Reset(_token);
    if (IBearStateController* state = BearState()) state->AffectRewarding(true);
    co_await _waitState->GetResult();
    if (IBearStateController* state = BearState()) state->AffectRewarding(false);
    Complete(true);
}

void AIRewardControllerState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    if (!_waitState->IsStopped()) _waitState->Stop();
}

// ---- controller ---------------------------------------------------------------------------------------

AISimpleBearController::AISimpleBearController(std::shared_ptr<IBehaviourContext> behaviourContext,
                                               int64_t bearId, std::shared_ptr<IBearService> bearService,
                                               std::shared_ptr<const WaypointsProvider> waypoints)
    : _behaviourContext(std::move(behaviourContext)), _bearService(std::move(bearService)) {
    _contexts = _behaviourContext->Get<IEcsContext>(AIContextConstants::EcsContext);
    _notifiedElementsQueue = _behaviourContext->Get<INotifiedElementsQueue>(AIContextConstants::RewardQueue);
    // The walk is interruptible and the reward is not; OnTap reads this to decide whether to clear
    // the token source.
    _walkState =
        std::make_shared<AIWanderingControllerState>(_behaviourContext, bearId, std::move(waypoints), true);
    _rewardingState = std::make_shared<AIRewardControllerState>(_behaviourContext, bearId, false);
    if (_bearService)
        _bearService->OnBearClicked().Subscribe([this](eng::rx::Unit) { OnTap(); }).AddTo(_disposable);
    // Comes last because StartState compares against _rewardingState and starts running at once.
    StartState(_walkState);
}

// Clearing the shared alive flag makes a Run that is still waiting return without touching the
// controller.
void AISimpleBearController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    _disposable.Dispose();
    ClearTokenSource();
}

void AISimpleBearController::ClearTokenSource() { game::ClearTokenSource(_cancellationTokenSource); }

void AISimpleBearController::StartState(std::shared_ptr<IAIState<bool>> state) {
    if (_disposed) return;
    // Set before Run starts, since Choose accepts only the end of the current state.
    _currentState = state;
    _cancellationTokenSource.emplace();
    state->Reset(_cancellationTokenSource->Token());
    // The gift is queued as the eating starts, not when its two seconds are over.
    if (state == _rewardingState) GiveGift();
    eng::async::Forget(Run(_alive, this, std::move(state)));
}

void AISimpleBearController::GiveGift() {
    // With three gifts left, three taps each give one; a fourth still plays the eating but gives
    // nothing.
    if (!_bearService || _bearService->AvailableEnergy() <= 0) return;
    // Given once, through the reward queue: the reward overlay shows it and then hands it out.
    if (_notifiedElementsQueue) {
        auto item = std::make_shared<NotifiedRewardElementQueueItem>();
        item->source = RewardSource;
        item->rewards.push_back({RewardElement, RewardCount, ""});
        _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(std::move(item)));
    }
    _bearService->IncreaseAvailableEnergy(-1);
}

// Static, with a weak flag beside the raw pointer, so the wait can outlast the controller: self is
// used only once the flag is found present and true. The state is held by shared pointer for the
// whole wait.
eng::async::Task<> AISimpleBearController::Run(std::weak_ptr<bool> alive, AISimpleBearController* self,
                                               std::shared_ptr<IAIState<bool>> state) {
    co_await state->GetResult();
    const auto flag = alive.lock();
    if (!flag || !*flag) co_return;
    self->Choose(state);
}

void AISimpleBearController::Choose(const std::shared_ptr<IAIState<bool>>& ended) {
    // The end of a run that a tap replaced chooses nothing.
    if (ended != _currentState) return;
    ClearTokenSource();
    // A finished reward leads back to the walk. A finished walk starts nothing and stays the
    // current state, so the bear rests until a tap.
    if (_currentState == _rewardingState) StartState(_walkState);
}

// Stops the walk before the reward takes its place. The walk keeps its waypoint index, which is
// what lets it continue from there afterwards.
void AISimpleBearController::OnTap() {
    if (_disposed || IsRewarding()) return;
    if (const std::shared_ptr<IAIState<bool>> state = _currentState) {
        if (!state->IsStopped()) state->Stop();
        if (state->IsInterruptible()) ClearTokenSource();
    }
    StartState(_rewardingState);
}

std::shared_ptr<IBehaviourContext>
SimpleBearAIControllerFactory::CreateContext(std::shared_ptr<IEcsContext> ecs,
                                             std::shared_ptr<INotifiedElementsQueue> queue) {
    return NewBehaviourContext(std::move(ecs), std::move(queue));
}

// Each call makes a new controller with its own states, while all of them share one bear service
// and so one gift count.
std::shared_ptr<IAIController>
SimpleBearAIControllerFactory::CreateAIController(std::shared_ptr<IBehaviourContext> context,
                                                  int64_t bearId) {
    return std::make_shared<AISimpleBearController>(std::move(context), bearId, _bearService, _waypoints);
}

} // namespace game
