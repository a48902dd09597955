/*
 * Puts a colonist to bed for the night and walks it out on an expedition. Each run begins with
 * Reset, which gives a fresh result and token, and GetResult then starts the work and hands back
 * the pending task. The sleep controller drives a move state and a sleep state in turn and points
 * at the running one, so that a stop reaches the right child. The sleep state already decides in
 * Reset whether there is a bed to lie in, and both its GetResult and the controller rely on that
 * decision.
 */
#include "game/colonists/states/SleepAndExpeditionStates.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

// The link holds a key, not the bed itself, so a colonist can carry one whose lookup finds
// nothing. Callers have to check for null even when the link is there.
BedEntity* BedOf(Contexts& contexts, const ColonistsEntity& colonist) {
    if (!colonist.Has<LinkedBedKeyComponent>()) return nullptr;
    return GetEntityWithKey(contexts.bed, colonist.Get<LinkedBedKeyComponent>().Value);
}

// ---- sleep ------------------------------------------------------------------------------------------

AISleepState::AISleepState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                           bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(std::move(context)) {}

// Gives a view only when both transforms exist, so Reset and Stop can use either of them without a
// check of their own.
IBedView* AISleepState::BedView() const {
    const ColonistsEntity* colonist = Colonist();
    BedEntity* bed = colonist && _ecs ? BedOf(_ecs->Contexts(), *colonist) : nullptr;
    if (!bed || !bed->Has<BedViewComponent>()) return nullptr;
    IBedView* view = bed->Get<BedViewComponent>().Value.get();
    return view && view->StandTransform() && view->SleepTransform() ? view : nullptr;
}

void AISleepState::SetSleepingStatus(bool value) const {
    if (!_ecs) return;
    if (ColonistsStatusEntity* status =
            GetEntityWithLinkedColonistId(_ecs->Contexts().colonistsStatus, _colonistId))
        status->Set<SleepingStatusComponent>(value);
}

// Lays the colonist down, so it has to run after the walk has arrived, not before it.
void AISleepState::Reset(eng::async::CancellationToken token) {
    Renew(std::move(token));
    ColonistsEntity* colonist = Colonist();
    IBedView* bed = BedView();
    _bedMissing = !colonist || !bed;
    if (_bedMissing) {
        // The link names a bed that is not there: give it up, so the bed search runs next.
        if (colonist && colonist->Has<LinkedBedKeyComponent>()) {
            // The flag is not cleared between runs: a second stale link met by this same state is
            // removed as well, but without another warning.
            if (!_warned)
                eng::Log::Warning(MissingBedWarning, _colonistId,
                                  colonist->Get<LinkedBedKeyComponent>().Value);
            _warned = true;
            colonist->Remove<LinkedBedKeyComponent>();
        }
        // Nothing about sleeping has been switched on yet, so there is nothing to undo. GetResult
        // ends the run.
        return;
    }
    if (IColonistStateController* state = StateController()) state->AffectSleeping(true);
    // Following goes off first, so that the position and rotation set next are the bed's and not
    // the agent's.
    colonist->Set<FollowByAgentComponent>(false);
    colonist->Replace<PositionComponent>(bed->SleepTransform()->Position());
    colonist->Replace<RotationComponent>(bed->SleepTransform()->Rotation());
}

eng::async::Task<bool> AISleepState::GetResult() {
    if (_bedMissing) {
        // Marked as stopped, so a later Stop returns early and does not move the agent or touch
        // the sleeping status.
        _isStopped = true;
        Complete(false);
        return Result();
    }
    SetSleepingStatus(true);
    return Result();
}

// Undoes what Reset and GetResult switched on, once per run. If the bed has vanished meanwhile,
// the agent stays where it is and the rest still happens. The result comes last, so whoever awaits
// it finds the colonist up.
void AISleepState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    SetSleepingStatus(false);
    ColonistsEntity* colonist = Colonist();
    if (colonist) colonist->Set<FollowByAgentComponent>(true);
    if (IColonistStateController* state = StateController()) state->AffectSleeping(false);
    const AgentEntity* agent = ColonistAgent();
    IBedView* bed = BedView();
    if (agent && bed && agent->Has<AgentRefComponent>()) {
        if (const auto& navigation = agent->Get<AgentRefComponent>().Value) {
            navigation->SetPosition(bed->StandTransform()->Position());
            navigation->SetRotation(bed->StandTransform()->Rotation());
        }
    }
    Complete(false);
}

// ---- sleep controller -------------------------------------------------------------------------------

AISleepControllerState::AISleepControllerState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                                               bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(context),
      _moveToBedState(context, colonistId, true), _sleepState(context, colonistId, true) {}

eng::Vector3 AISleepControllerState::GetBedPosition(const ColonistsEntity& colonist) const {
    BedEntity* bed = _ecs ? BedOf(_ecs->Contexts(), colonist) : nullptr;
    // Asks only for the stand transform, while BedView needs the sleep transform too. A bed with
    // just the first is walked to and then counts as missing.
    if (bed && bed->Has<BedViewComponent>() && bed->Get<BedViewComponent>().Value &&
        bed->Get<BedViewComponent>().Value->StandTransform())
        return bed->Get<BedViewComponent>().Value->StandTransform()->Position();
    return ShelterPosition;
}

eng::async::Task<bool> AISleepControllerState::GetResult() {
    eng::async::Forget(SleepSequence(_token));
    return Result();
}

eng::async::Task<> AISleepControllerState::SleepSequence(eng::async::CancellationToken token) {
    // Set before the first wait, so that a Stop during the walk has a state to pass on to.
    _currentState = &_moveToBedState;
    const ColonistsEntity* colonist = Colonist();
    if (_isStopped || !colonist) {
        Complete(false);
        co_return;
    }
    _moveToBedState.SetTargetPosition(GetBedPosition(*colonist));
    _moveToBedState.Reset(token);
    const bool arrived = co_await _moveToBedState.GetResult();
    if (!arrived || _isStopped) {
        Complete(false);
        co_return;
    }
    _currentState = &_sleepState;
    _sleepState.Reset(token);
    // The sleep state completes false in both of its endings, so its result tells nothing here.
    // BedMissing tells a night slept from a night without a bed.
    co_await _sleepState.GetResult();
    // No bed to lie in: not slept (the bed link is given up for the search).
    Complete(!_sleepState.BedMissing());
}

// Does not complete the result itself: the stopped child ends the wait in SleepSequence, which
// then completes it.
void AISleepControllerState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    if (_currentState) _currentState->Stop();
}

// ---- expedition ---------------------------------------------------------------------------------------

AIExpeditionState::AIExpeditionState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                                     bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(std::move(context)) {}

eng::async::Task<bool> AIExpeditionState::GetResult() {
    Log("start");
    eng::async::Forget(ExpeditionSequence(_token));
    return Result();
}

eng::async::Task<> AIExpeditionState::ExpeditionSequence(eng::async::CancellationToken token) {
    try {
        _currentState = std::make_shared<AIMoveState>(_behaviourContext, _colonistId, true);
        // Stop lets go of _currentState, so this copy keeps the move alive while its result is
        // awaited.
        std::shared_ptr<AIMoveState> move = _currentState;
        const ColonistsEntity* colonist = Colonist();
        if (_isStopped || !colonist) {
            Complete(false);
            co_return;
        }
        Log("going to expedition point");
        move->SetTargetPosition(GetColonistsExpeditionPosition(*colonist));
        move->Reset(token);
        const bool arrived = co_await move->GetResult();
        while (arrived && !_isStopped) {
            // One check per frame until stopped. A cancelled token makes the wait give false
            // instead of throwing, and the loop ends.
            const bool waited = co_await eng::async::SuppressCancel(eng::async::NextFrame(token));
            if (!waited) break;
        }
    } catch (...) {
        // Whatever happens on the way, the state ends false.
    }
    _isStopped = true;
    Complete(false);
}

void AIExpeditionState::Stop() {
    Log("stop");
    if (_isStopped) return;
    _isStopped = true;
    if (_currentState) _currentState->Stop();
    _currentState.reset();
}

} // namespace game
