/*
 * Runs a colonist's meal as a chain of coroutines: AIEatControllerState checks the time since the
 * last meal, walks to the kitchen, waits in line with the taking of food as the line's inner
 * state, and then starts the meal at a free seat. Each GetResult takes its task first and then
 * starts a detached coroutine that completes it. A stop travels down through _currentState, and
 * the coroutines notice it by looking at _isStopped or the token after a wait. Satiety is never
 * written directly: each new level is filed as a ColonistHaveEaten request.
 */
#include "game/colonists/states/EatStates.h"

#include <algorithm>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game {

namespace {

void FileHaveEaten(const std::shared_ptr<IEcsContext>& ecs, int64_t colonistId, float satiety) {
    if (ecs) ecs->Contexts().taskRequest.CreateEntity()->Add<ColonistHaveEaten>(colonistId, satiety);
}

// Answers 0 also when the context, the stats entity or the component is missing, so a meal or a
// penalty for such a colonist is counted from 0.
float CurrentSatiety(const std::shared_ptr<IEcsContext>& ecs, int64_t colonistId) {
    const ColonistsStatsEntity* stats =
        ecs ? GetEntityWithLinkedColonistId(ecs->Contexts().colonistsStats, colonistId) : nullptr;
    return stats && stats->Has<SatietyComponent>() ? stats->Get<SatietyComponent>().Value : 0.0f;
}

// Counts from midnight: 13:30 gives 810, the scale on which Meal sets the clock against the
// schedule's next phase.
[[nodiscard]] double MinutesOfDay(const eng::DateTime& time) { return time.TimeOfDay().TotalMinutes(); }

} // namespace

// ---- queue --------------------------------------------------------------------------------------------

AIWaitInQueueState::AIWaitInQueueState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                                       bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(context),
      _moveToNeededPositionState(context, colonistId, true) {}

// The first colonist to ask makes the line and puts it in the shared context under the identifier;
// later ones get the same object, which is what makes it one line. The provider is kept as a bare
// pointer, so it has to outlive the wait.
void AIWaitInQueueState::SetQueuePositionProvider(ILocationQueueProvider* queueProvider,
                                                  const std::string& queueIdentifier) {
    _queueProvider = queueProvider;
    const auto shared =
        _behaviourContext
            ? _behaviourContext->Get<IBehaviourContext>(AIContextConstants::SharedBehaviourContext)
            : nullptr;
    if (!shared) return;
    _queue = shared->Get<ColonistQueue>(queueIdentifier);
    if (!_queue) {
        _queue = std::make_shared<ColonistQueue>();
        shared->Put(queueIdentifier, _queue);
    }
}

eng::async::Task<bool> AIWaitInQueueState::GetResult(std::shared_ptr<IAIState<bool>> innerState) {
    // Taken before Wait starts, because Wait can complete the result without ever suspending, for
    // example when the state is already stopped.
    const eng::async::Task<bool> result = Result();
    eng::async::Forget(Wait(std::move(innerState)));
    return result;
}

void AIWaitInQueueState::Leave() {
    if (_queue) _queue->remove(_colonistId);
}

eng::async::Task<> AIWaitInQueueState::Wait(std::shared_ptr<IAIState<bool>> innerState) {
    if (_isStopped) {
        Complete(false);
        co_return;
    }
    if (!_queue) {
        Complete(true);
        co_return;
    }
    const std::shared_ptr<ColonistQueue> queue = _queue;
    queue->push_back(_colonistId);
    // No place in the line is -1, so the first pass counts as a move and sends the colonist to its
    // place.
    int lastIndex = -1;
    Log("Start Waiting in QUEUE");
    _currentState = &_moveToNeededPositionState;
    while (true) {
        const int index = queue->IndexOf(_colonistId);
        // The id was taken out of the line elsewhere; the wait ends by the same exit as for the
        // head.
        if (index < 0) break;
        // A new walk starts only when the place in line changes, not on every frame.
        if (index != lastIndex) {
            lastIndex = index;
            const std::vector<IQueuePositionHandler*> places =
                _queueProvider ? _queueProvider->QueueElements() : std::vector<IQueuePositionHandler*>{};
            if (!places.empty()) {
                if (index == 0) break;
                // Colonists beyond the last place share it: with 4 places, index 2 stands at
                // places[2] and index 6 at places[3]. Index 0 has left the loop above.
                const IQueuePositionHandler* place =
                    places[std::min(static_cast<size_t>(index), places.size() - 1)];
                // One walk state serves every place, so the walk to the old place is ended and the
                // state reset before it gets the new target.
                _moveToNeededPositionState.MarkAsStopped(false, true);
                _moveToNeededPositionState.Reset(_token);
                _moveToNeededPositionState.SetTargetPosition(place->Position());
                eng::async::Forget(_moveToNeededPositionState.GetResult());
            } else {
                eng::Log::Error(QueueError);
            }
        }
        co_await eng::async::NextFrame();
        // A stop may have come during the frame. The entry has to go as well, or the colonists
        // behind would never move up.
        if (_isStopped) {
            Leave();
            Complete(false);
            co_return;
        }
    }
    Log("Exit from QUEUE");
    // Ends a walk to a waiting place that may still be under way, so that it does not compete with
    // the movement of the inner state.
    _moveToNeededPositionState.MarkAsStopped(false, true);
    if (_isStopped) {
        Leave();
        Complete(false);
        co_return;
    }
    Log("Start After QUEUE ACTION");
    if (!innerState) {
        Leave();
        Complete(true);
        co_return;
    }
    // The colonist keeps its entry while the inner state runs. The next in line sees its index
    // fall to 0 only after the Leave below, so it does not reach for food before that.
    const bool result = co_await innerState->GetResult();
    Leave();
    Complete(result);
}

// Does not touch the line itself: a waiting colonist is taken out by Wait, which sees _isStopped
// after its next frame and completes with false.
void AIWaitInQueueState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    if (IAIInterruptibleState* current = std::exchange(_currentState, nullptr)) current->Stop();
}

// ---- food from the buffer -------------------------------------------------------------------------------

AIGetEatFromBufferState::AIGetEatFromBufferState(const std::shared_ptr<IBehaviourContext>& context,
                                                 int64_t colonistId, bool isInterruptble)
    : StateBase(context, colonistId, false), _moveState(context, colonistId, isInterruptble) {}

eng::async::Task<bool> AIGetEatFromBufferState::GetResult() {
    Log("Start");
    // Each run gets a new source, since a completed one takes no second result. It has to be in
    // place before Result() hands out its task.
    _taskCompletionSource = eng::async::TaskCompletionSource<bool>();
    const eng::async::Task<bool> result = Result();
    eng::async::Forget(Take(_token));
    return result;
}

eng::async::Task<> AIGetEatFromBufferState::Take(eng::async::CancellationToken token) {
    Log("MoveToGetFoodPlace");
    _moveState.Reset(token);
    _moveState.SetTargetPosition(targetPosition);
    co_await _moveState.GetResult();
    if (_isStopped) {
        Complete(false);
        co_return;
    }
    Log("ProcessGetFood");
    ResourcesBufferEntity* buffer = nullptr;
    while (true) {
        if (_isStopped) {
            Complete(false);
            co_return;
        }
        // Looked up anew on every frame, as the entity may come, go or change while the colonist
        // waits. There is no time limit: only stock or a stop ends the loop.
        buffer =
            _ecs ? GetEntityWithResourcesBufferKey(_ecs->Contexts().resourcesBuffer, bufferKey) : nullptr;
        if (buffer && buffer->Has<ResourcesCountComponent>() &&
            buffer->Get<ResourcesCountComponent>().Value > 0)
            break;
        co_await eng::async::NextFrame();
    }
    // No wait lies between the check and this line, so no other colonist can take the same
    // portion. A stock of 3 becomes 2; 0.5 passes the check too and is held at 0 by the max.
    buffer->Replace<ResourcesCountComponent>(
        std::max(0.0, buffer->Get<ResourcesCountComponent>().Value - 1.0));
    // The portion is already taken, so this is only the time the taking lasts. A cancelled wait
    // throws nothing and goes on to the completion.
    co_await eng::async::SuppressCancel(eng::async::Delay(takeFoodDuration, eng::TimeKind::Scaled, token));
    _isStopped = true;
    // False also after food was taken: the result does not tell the two cases apart.
    Complete(false);
}

// ---- the meal -------------------------------------------------------------------------------------------

AiEatReadyFoodState::AiEatReadyFoodState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                                         bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(context),
      _moveToNeededPositionState(context, colonistId, 0.05f, true) {}

eng::async::Task<bool> AiEatReadyFoodState::GetResult() {
    Log("Start");
    const eng::async::Task<bool> result = Result();
    eng::async::Forget(Eat(_token));
    return result;
}

void AiEatReadyFoodState::Stop() {
    Log("Stop");
    MarkStopped(false);
}

// Undoes what the run has set up, marks the state and stops the sub-state, but does not complete
// the result. Eat does that, through EndOnStop or at its end.
void AiEatReadyFoodState::MarkStopped(bool result) {
    Log(std::string("Finish ") + (result ? "True" : "False"));
    if (_isStopped) return;
    // Moved out of the member first, so an action that leads back here finds an empty list.
    const auto actions = std::move(disposeActions);
    disposeActions.clear();
    for (const auto& action : actions)
        (*action)();
    _isStopped = true;
    IAIInterruptibleState* current = std::exchange(_currentState, nullptr);
    if (current) current->Stop();
}

void AiEatReadyFoodState::ProcessStop(bool) {
    Log("Stop");
    Complete(false);
}

// The exit for a run that ends before the meal. MarkStopped does nothing when Stop has already
// been through it; ProcessStop then completes the result, which Stop alone leaves open.
void AiEatReadyFoodState::EndOnStop() {
    MarkStopped(false);
    ProcessStop(false);
}

void AiEatReadyFoodState::FileSatiety(float value) const { FileHaveEaten(_ecs, _colonistId, value); }

float AiEatReadyFoodState::Satiety() const { return CurrentSatiety(_ecs, _colonistId); }

eng::async::Task<> AiEatReadyFoodState::Eat(eng::async::CancellationToken token) {
    _currentState = nullptr;
    if (_isStopped || !_ecs) {
        EndOnStop();
        co_return;
    }
    Log("Find free place");
    // The group is fetched once and held by reference, so a seat that becomes free during the wait
    // shows up in Count.
    auto& freeSeats = _ecs->Contexts().thing.GetGroup(ThingMatcher::AllOf(
        ThingMatcher::Visible(), ThingMatcher::FreePlace(), ThingMatcher::SitPlaceHandler()));
    while (true) {
        if (_isStopped) {
            EndOnStop();
            co_return;
        }
        if (freeSeats.Count() > 0) break;
        co_await eng::async::NextFrame();
    }
    ThingEntity* seat = freeSeats.GetEntities()[0];
    const ITableSitHandler* sit = seat->Get<SitPlaceHandlerComponent>().Value.get();
    const eng::Vector3 seatPosition = sit ? sit->Position() : eng::Vector3{};
    const eng::Quaternion seatRotation = sit ? sit->Rotation() : eng::Quaternion::Identity();

    Log("Mark place as NOT FREE");
    // Claimed before the walk and with no wait since the count, so another colonist's search
    // cannot pick the same seat in between.
    seat->Set<FreePlaceComponent>(false);
    const std::shared_ptr<IEcsContext> ecs = _ecs;
    const int64_t seatId = seat->Get<IdComponent>().Value;
    // Holds the seat's id and not its pointer, as the entity may be gone by the end of the meal;
    // then no id matches and nothing is freed. The shared pointer gives the action an identity:
    // std::function objects cannot be compared with each other, but std::erase can find the
    // pointer in disposeActions.
    const auto freeSeat = std::make_shared<std::function<void()>>([this, ecs, seatId] {
        Log("Mark place as FREE");
        for (ThingEntity* thing : ecs->Contexts().thing.GetGroup(ThingMatcher::Id()).GetEntities())
            if (thing->Get<IdComponent>().Value == seatId) thing->Set<FreePlaceComponent>(true);
    });
    disposeActions.push_back(freeSeat);

    Log("Going to Free place");
    _moveToNeededPositionState.MarkAsStopped(false, true);
    _moveToNeededPositionState.Reset(token);
    _moveToNeededPositionState.SetTargetPosition(seatPosition);
    _currentState = &_moveToNeededPositionState;
    co_await _moveToNeededPositionState.GetResult();
    _currentState = nullptr;
    if (_isStopped) {
        EndOnStop();
        co_return;
    }

    Log("::Start eat");
    if (const AgentEntity* agent = ColonistAgent(); agent && agent->Has<AgentRefComponent>())
        if (const auto& navigation = agent->Get<AgentRefComponent>().Value) {
            // The walk may end a little short of the seat, so the colonist is set exactly on it
            // and turned the way the seat faces.
            navigation->SetPosition(seatPosition);
            navigation->SetRotation(seatRotation);
        }
    if (IColonistStateController* state = StateController()) {
        state->AffectWorkId(MealWorkId);
        state->AffectWorking(true);
    }
    // Captures the context and the id by value and looks the status entity up on each call, so it
    // depends on neither this state nor an entity pointer kept over the meal.
    const auto setEating = [ecs, id = _colonistId](bool on) {
        if (ColonistsStatusEntity* status =
                GetEntityWithLinkedColonistId(ecs->Contexts().colonistsStatus, id))
            status->Set<EatingStatusComponent>(on);
    };
    setEating(true);
    // Writes the last eating time when the meal ends, so the pause before the next one counts from
    // the end of the meal and not from its start.
    const auto stopEating = std::make_shared<std::function<void()>>([this, ecs, setEating] {
        Log("::Stop eat");
        if (IColonistStateController* state = StateController()) state->AffectWorking(false);
        if (ColonistsEntity* colonist = Colonist())
            if (const LocationEntity* location = ecs->Contexts().location.GetLocationEntity();
                location && location->Has<CurrentTimeComponent>())
                colonist->Replace<LastEatTimeComponent>(location->Get<CurrentTimeComponent>().Value);
        FileSatiety(1.0f);
        setEating(false);
    });
    disposeActions.push_back(stopEating);

    co_await Meal(token);

    // The meal is over (the actions also ran when the state was stopped meanwhile).
    std::erase(disposeActions, stopEating);
    (*stopEating)();
    // Each action leaves the list before it is called here, so a later stop does not run it again.
    std::erase(disposeActions, freeSeat);
    (*freeSeat)();
    Complete(!_isStopped);
}

// Only the token ends the meal. Neither full satiety nor the time of the next phase does.
eng::async::Task<> AiEatReadyFoodState::Meal(eng::async::CancellationToken token) {
    const auto time =
        _behaviourContext
            ? _behaviourContext->Get<ILocationTimeService>(AIContextConstants::LocationTimeService)
            : nullptr;
    const auto schedule =
        _behaviourContext
            ? _behaviourContext->Get<IMainScheduleService>(AIContextConstants::MainScheduleService)
            : nullptr;
    if (!time || !schedule) {
        // Nothing to follow: the meal lasts until it is called off.
        while (!token.IsCancellationRequested())
            co_await eng::async::NextFrame();
        co_return;
    }
    const double start = MinutesOfDay(time->Value().Value());
    const double end = schedule->GetNextPhaseTime();
    const double startSatiety = Satiety();
    constexpr double endSatiety = 1.0;
    eng::async::TaskCompletionSource<bool> done;
    bool ended = false;
    eng::rx::CompositeDisposable watch;
    // The callback refers to locals of this coroutine, which stay valid because the coroutine does
    // not go on until done is set and then disposes the subscription.
    time->Value()
        .Subscribe([&, token](const eng::DateTime& now) {
            // A clock change that comes between the end of the meal and the disposal below files
            // nothing more.
            if (ended) return;
            if (token.IsCancellationRequested()) {
                ended = true;
                done.TrySetResult(true);
                return;
            }
            // A meal that starts at the very minute of the next phase is full at once.
            const double value =
                end == start ? endSatiety
                             : (MinutesOfDay(now) - start) / (end - start) * (endSatiety - startSatiety) +
                                   startSatiety;
            // The level rises in a straight line from its start to 1 at the next phase. From 0.4
            // at minute 780 with the phase at 840, minute 810 files 30 / 60 * 0.6 + 0.4 = 0.7.
            FileSatiety(static_cast<float>(value));
        })
        .AddTo(watch);
    co_await done.GetTask();
    watch.Dispose();
}

// ---- the eating sequence --------------------------------------------------------------------------------

AIEatControllerState::AIEatControllerState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                                           bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(context) {
    // A run that reaches no meal costs satiety once per eating phase: a new phase may cost again.
    if (const auto schedule =
            context ? context->Get<IMainScheduleService>(AIContextConstants::MainScheduleService) : nullptr)
        schedule->CurrentPhaseType()
            .Subscribe([this](MainSchedulePhaseTypes) { _penaltyFiledThisPhase = false; })
            .AddTo(_phaseWatch);
}

// The phase subscription and the running sequence both use this object, so both are called off
// here.
AIEatControllerState::~AIEatControllerState() {
    _phaseWatch.Dispose();
    _stopCTS.Cancel();
}

// Tokens already handed out stay cancelled and end the old run; the new source gives the next run
// a token that is not cancelled.
void AIEatControllerState::RenewStop() {
    _stopCTS.Cancel();
    _stopCTS = eng::async::CancellationTokenSource();
}

// Leaves _penaltyFiledThisPhase alone: runs started again within one phase share a single penalty,
// and only a phase change clears the flag.
void AIEatControllerState::Reset(eng::async::CancellationToken token) {
    Renew(std::move(token));
    RenewStop();
    _run = Run::Going;
}

eng::async::Task<bool> AIEatControllerState::GetResult() {
    Log("Start");
    const eng::async::Task<bool> result = Result();
    eng::async::Forget(EatSequence(_stopCTS.Token()));
    return result;
}

// Reports false after a finished meal as well; no path of this state completes with true.
void AIEatControllerState::Exit() {
    Log("Finish");
    Complete(false);
}

eng::async::Task<> AIEatControllerState::EatSequence(eng::async::CancellationToken ct) {
    // Holds the completion source this run began with. If a Reset puts another one into the member
    // during a wait, a run that aborts late still answers its own caller and not the next one's.
    const eng::async::TaskCompletionSource<bool> run = _taskCompletionSource;
    const auto abort = [this, run] {
        InterruptState();
        eng::async::TaskCompletionSource<bool> result = run;
        result.TrySetResult(false);
    };
    ColonistsEntity* colonist = Colonist();
    if (!colonist || !_ecs) {
        abort();
        co_return;
    }
    const LocationEntity* location = _ecs->Contexts().location.GetLocationEntity();
    // With timeBetweenEats at 4, say, and a last meal at 08:00, 11:30 is too early and 12:00 goes
    // on. A colonist that has no last eating time goes on at once.
    if (colonist->Has<LastEatTimeComponent>() && location && location->Has<CurrentTimeComponent>() &&
        (location->Get<CurrentTimeComponent>().Value - colonist->Get<LastEatTimeComponent>().Value)
                .TotalHours() < timeBetweenEats) {
        // Not hungry yet: it waits, at no cost, until the phase's end stops it.
        Log("can not start eat");
        // Set before the first wait, since a Stop may arrive during it and reads this value to
        // leave out the penalty.
        _run = Run::Refused;
        while (!IsInterrupted(ct) && !_isStopped)
            co_await eng::async::NextFrame();
        // Returns at once if a stop ended the loop. After an interruption it marks the state as
        // stopped, still without a penalty.
        Stop();
        Exit();
        co_return;
    }

    const eng::Vector3 kitchenPosition = GetKitchenPosition(*colonist);
    BuildingEntity* kitchen = GetEntityWithKey(_ecs->Contexts().building, KitchenKey);
    if (IsInterrupted(ct) || !kitchen || !kitchen->Has<BuildingQueueComponent>()) {
        abort();
        co_return;
    }

    Log("going to kitchen");
    const auto move =
        std::make_shared<AIMoveState>(_behaviourContext, _colonistId, KitchenArrivalDistance, true);
    move->SetTargetPosition(kitchenPosition);
    move->Reset(ct);
    _currentState = move;
    const bool arrived = co_await move->GetResult();
    if (!arrived || IsInterrupted(ct)) {
        abort();
        co_return;
    }

    Log("wait in queue");
    // Looked up again because the walk took many frames, in which the kitchen or its queue may
    // have gone.
    kitchen = GetEntityWithKey(_ecs->Contexts().building, KitchenKey);
    if (!kitchen || !kitchen->Has<BuildingQueueComponent>()) {
        abort();
        co_return;
    }
    const auto queue = std::make_shared<AIWaitInQueueState>(_behaviourContext, _colonistId, false);
    queue->SetQueuePositionProvider(kitchen->Get<BuildingQueueComponent>().Value.get(), KitchenQueueKey);
    queue->Reset(ct);
    _currentState = queue;
    // Handed to the queue as its inner state, so it starts only when the colonist's turn has come.
    const auto getFood = std::make_shared<AIGetEatFromBufferState>(_behaviourContext, _colonistId, false);
    getFood->Reset(ct);
    // The kitchen's own place to take food, when its scene gives one.
    getFood->SetStandPosition(kitchen->Has<EatTakePositionComponent>()
                                  ? kitchen->Get<EatTakePositionComponent>().Value
                                  : StandPosition,
                              eng::Quaternion::Identity());
    co_await queue->GetResult(getFood);
    // The queue's result is not used, since getFood answers false even when it took food; the
    // token decides whether the run goes on.
    if (IsInterrupted(ct)) {
        abort();
        co_return;
    }

    const auto meal = std::make_shared<AiEatReadyFoodState>(_behaviourContext, _colonistId, false);
    _currentState = meal;
    // Set before the meal begins: from here on a Stop costs satiety without regard to the
    // once-per-phase flag.
    _run = Run::Meal;
    meal->Reset(ct);
    co_await meal->GetResult();
    // Let go before Exit, so a later Stop does not reach a meal that is over.
    _currentState.reset();
    Exit();
}

// Files a lowered level, not a difference: at satiety 0.6 and a SatietyDelta of, say, 0.1 the
// request carries 0.5.
void AIEatControllerState::FilePenalty() const {
    FileHaveEaten(_ecs, _colonistId, CurrentSatiety(_ecs, _colonistId) - SatietyDelta);
}

void AIEatControllerState::Stop() {
    if (_isStopped) return;
    Log("Stop");
    // Set before anything is cancelled, because the cancellation or the sub-state's stop may
    // resume the sequence and lead back here; the second call then returns at the top and files no
    // second penalty.
    _isStopped = true;
    RenewStop();
    // The sub-state's stop may end this run at once; the sub-state lives until its stop returns.
    if (const std::shared_ptr<IAIState<bool>> current = _currentState) current->Stop();
    if (_run == Run::Refused) return;
    if (_run == Run::Meal) {
        FilePenalty();
    } else if (!_penaltyFiledThisPhase) {
        // Marks the phase as paid for, so a run started again and stopped before its meal costs
        // nothing more until the phase changes.
        _penaltyFiledThisPhase = true;
        FilePenalty();
    }
}

} // namespace game
