/*
 * Runs a colonist's work shift, and its stay in the shelter while it has no work. The work
 * controller takes a work state from the workplace's schedule handler in Reset, walks the colonist
 * to its workstation and then awaits that state. A work handler builds the actual work, either
 * standing at a workstation or wandering between waypoints, and clears the working flags when it
 * ends. Stop travels down this chain through each level's current state, and the results come back
 * up through the awaits.
 */
#include "game/colonists/states/WorkStates.h"

#include <algorithm>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/random/RandomService.h"

namespace game {

namespace {

// Accepts null and leaves an entity alone that is no longer enabled, so callers can pass a
// lookup's result straight in.
void SetWork(ResourceManufacturerEntity* manufacturer, bool on) {
    if (manufacturer && manufacturer->IsEnabled()) manufacturer->Set<WorkComponent>(on);
}

} // namespace

// ---- waypoints ----------------------------------------------------------------------------------------

std::vector<eng::Vector3> WaypointsContainer::Waypoints() const {
    // Keeps the scene order and leaves out empty slots, so the list can be shorter than the one
    // set up in the scene.
    std::vector<eng::Vector3> positions;
    for (const eng::Transform* t : _transforms)
        if (t) positions.push_back(t->Position());
    return positions;
}

// ---- shared -----------------------------------------------------------------------------------------

WorkStateBase::WorkStateBase(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                             bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _behaviourContext(context) {
    // Without a context there is no provider. Workstation then gives null, and GetWorkPosition
    // uses its other sources.
    if (context)
        _workstationTransformProvider = context->Get<IManufactureWorkstationTransformProvider>(
            AIContextConstants::WorkstationTransformProvider);
}

// Null when the colonist is gone, has no link, or its key finds no manufacturer. A result that is
// not null also means that _ecs is set, which GetRandomWaypoints relies on.
ResourceManufacturerEntity* WorkStateBase::Manufacturer() const {
    const ColonistsEntity* colonist = Colonist();
    if (!colonist || !colonist->Has<LinkedResourceManufacturerKey>() || !_ecs) return nullptr;
    return GetEntityWithKey(_ecs->Contexts().resourceManufacturer,
                            colonist->Get<LinkedResourceManufacturerKey>().Value);
}

eng::Transform* WorkStateBase::Workstation() const {
    const ColonistsEntity* colonist = Colonist();
    if (!colonist || !colonist->Has<LinkedResourceManufacturerKey>() || !_workstationTransformProvider)
        return nullptr;
    return _workstationTransformProvider->GetWorkstationTransform(
        colonist->Get<LinkedResourceManufacturerKey>().Value);
}

// Tries the workstation, then the colonist's live transform, then its stored position. With either
// of the last two the target is where the colonist already stands, so the walk has next to nothing
// to cover. The origin remains when none of them exists.
eng::Vector3 WorkStateBase::GetWorkPosition(const ColonistsEntity& colonist) const {
    if (const eng::Transform* workstation = Workstation()) return workstation->Position();
    if (colonist.Has<TransformProviderComponent>() && colonist.Get<TransformProviderComponent>().Value)
        return colonist.Get<TransformProviderComponent>().Value->Position().Value();
    return colonist.Has<PositionComponent>() ? colonist.Get<PositionComponent>().Value : eng::Vector3{};
}

// ---- simple work ------------------------------------------------------------------------------------

SimpleAIWork::SimpleAIWork(int animationId, const std::shared_ptr<IBehaviourContext>& context,
                           int64_t colonistId, bool isInterruptible)
    : WorkStateBase(context, colonistId, isInterruptible), _animationId(animationId) {}

// Leaves the result pending while the colonist works; Stop completes it. Without a manufacturer
// link the returned task is already complete with false.
eng::async::Task<bool> SimpleAIWork::GetResult() {
    const ColonistsEntity* colonist = Colonist();
    if (!colonist || !colonist->Has<LinkedResourceManufacturerKey>()) {
        Complete(false);
        return Result();
    }
    const AgentEntity* agent = ColonistAgent();
    // The walk may end a little short of the workstation, within its arrival distance, so the
    // agent is set exactly on it and turned its way. Without a workstation or an agent the
    // colonist works where it stands.
    if (const eng::Transform* workstation = Workstation();
        workstation && agent && agent->Has<AgentRefComponent>() && agent->Get<AgentRefComponent>().Value) {
        const auto& navigation = agent->Get<AgentRefComponent>().Value;
        navigation->SetRotation(workstation->Rotation());
        navigation->SetPosition(workstation->Position());
    }
    SetWork(Manufacturer(), true);
    if (IColonistStateController* state = StateController()) {
        // The animation id goes in before the working flag, so it is already known when working
        // turns on.
        state->AffectWorkId(_animationId);
        state->AffectWorking(true);
    }
    return Result();
}

void SimpleAIWork::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    if (IColonistStateController* state = StateController()) state->AffectWorking(false);
    SetWork(Manufacturer(), false);
    Complete(true);
}

// ---- wandering ----------------------------------------------------------------------------------------

SimpleAIWandering::SimpleAIWandering(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                                     std::vector<eng::Vector3> waypoints, bool isInterruptible)
    : WorkStateBase(context, colonistId, isInterruptible), _waypoints(std::move(waypoints)),
      _moveState(context, colonistId, true) {
    if (context) _random = context->Get<IRandomService>(AIContextConstants::RandomService);
    // A service of its own when the context has none, so Wander can draw its pauses without a null
    // check.
    if (!_random) _random = std::make_shared<RandomService>();
}

// The token goes to both results, this state's and the move's. Wander resets the move again before
// each leg.
void SimpleAIWandering::Reset(eng::async::CancellationToken token) {
    Renew(token);
    _moveState.Reset(std::move(token));
}

eng::async::Task<bool> SimpleAIWandering::GetResult() {
    const ColonistsEntity* colonist = Colonist();
    if (!colonist || !colonist->Has<LinkedResourceManufacturerKey>()) {
        Complete(false);
        return Result();
    }
    // Set before the walk starts, and switched between the move and the pause as Wander goes on.
    _currentState = &_moveState;
    eng::async::Forget(Wander(_token));
    return Result();
}

eng::async::Task<> SimpleAIWandering::Wander(eng::async::CancellationToken token) {
    size_t next = 0;
    // No waypoint at all: nothing to walk to; it waits for its stop. A cancelled token ends the
    // walk too: its moves and pauses end at once, and the walk would go round for ever.
    while (!_isStopped && !_waypoints.empty()) {
        if (token.IsCancellationRequested()) {
            Complete(false);
            co_return;
        }
        const eng::Vector3 waypoint = _waypoints[next];
        // Goes round in list order: with three waypoints the indices run 0, 1, 2 and then 0 again.
        // A single waypoint gives (0 + 1) % 1 = 0, so the same point comes up each time.
        next = (next + 1) % _waypoints.size();
        // Each leg needs a result of its own, since the one from the leg before is already
        // complete and awaiting it would return at once.
        _moveState.Reset(token);
        _moveState.SetTargetPosition(waypoint);
        // Whether the leg arrived is not looked at: a waypoint that was not reached is followed by
        // a pause and the next waypoint all the same.
        co_await _moveState.GetResult();
        if (_isStopped && IsInterruptible()) break;
        // The length is drawn anew for each stop, between about one and three seconds of game
        // time.
        _pauseState = std::make_shared<AIWaitTimeState>(_behaviourContext, _random->Random(1000, 3000),
                                                        IsInterruptible());
        // A local owner keeps the pause alive for the whole wait, whatever happens to the member
        // meanwhile.
        std::shared_ptr<AIWaitTimeState> pause = _pauseState;
        pause->Reset(token);
        _currentState = pause.get();
        co_await pause->GetResult();
        // _currentState is a plain pointer, so it goes back to the move before the pause is
        // released below. In the other order it would point at a destroyed state.
        _currentState = &_moveState;
        _pauseState.reset();
    }
    Complete(true);
}

void SimpleAIWandering::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    // Interruption is allowed here whatever this state's own flag says, so a walk in progress ends
    // at once. The result is set below, so a pause that is running does not hold it up.
    _moveState.MarkAsStopped(false, true);
    if (IColonistStateController* state = StateController()) state->AffectWorking(false);
    Complete(true);
}

// ---- work handlers ------------------------------------------------------------------------------------

WorkHandler::WorkHandler(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                         bool isInterruptible, bool flagOffFirst)
    : WorkStateBase(context, colonistId, isInterruptible), _flagOffFirst(flagOffFirst) {}

eng::async::Task<bool> WorkHandler::GetResult() {
    Log("start");
    eng::async::Forget(Run(_token));
    return Result();
}

eng::async::Task<> WorkHandler::Run(eng::async::CancellationToken token) {
    // Looked up before the work starts, because the colonist may have lost its link by the end.
    // The flag is then cleared on the manufacturer where the shift began.
    ResourceManufacturerEntity* manufacturer = Manufacturer();
    try {
        _currentState = CreateWork();
        // Shared with the member, so the work outlives the wait even if _currentState is replaced.
        std::shared_ptr<IAIState<bool>> work = _currentState;
        work->Reset(token);
        co_await work->GetResult();
    } catch (...) {
        // The first result stands: once false is set here, the Complete(true) at the end changes
        // nothing. The clearing of the flags below still runs.
        _isStopped = true;
        Complete(false);
    }
    // Whatever ended the work.
    IColonistStateController* state = StateController();
    // The two flags are cleared in the order the handler asked for in its constructor, and exactly
    // one of the two SetWork calls runs.
    if (_flagOffFirst) SetWork(manufacturer, false);
    if (state) state->AffectWorking(false);
    if (!_flagOffFirst) SetWork(manufacturer, false);
    // True for each ending without an exception, even when the inner work gave false, as it does
    // for a colonist without a manufacturer link.
    Complete(true);
}

// Only passes the stop on. Run completes the result after the inner work has ended and the flags
// are cleared.
void WorkHandler::Stop() {
    Log("stop");
    if (_isStopped) return;
    _isStopped = true;
    if (_currentState) _currentState->Stop();
}

std::shared_ptr<IAIState<bool>> KitchenWorkHandler::CreateWork() {
    return std::make_shared<SimpleAIWork>(AnimationId, _behaviourContext, _colonistId, IsInterruptible());
}

std::shared_ptr<IAIState<bool>> SawmillWorkHandler::CreateWork() {
    return std::make_shared<SimpleAIWork>(AnimationId, _behaviourContext, _colonistId, IsInterruptible());
}

// The wandering is made interruptible whatever the handler's own flag is, unlike the kitchen and
// sawmill work, which pass theirs on.
std::shared_ptr<IAIState<bool>> OutpostWorkHandler::CreateWork() {
    std::vector<eng::Vector3> waypoints = GetRandomWaypoints(4);
    // Wandering needs at least one point. The colonist's own position makes it stay about where it
    // is, pausing again and again.
    if (waypoints.empty()) {
        const ColonistsEntity* colonist = Colonist();
        waypoints.push_back(colonist && colonist->Has<PositionComponent>()
                                ? colonist->Get<PositionComponent>().Value
                                : eng::Vector3{});
    }
    return std::make_shared<SimpleAIWandering>(_behaviourContext, _colonistId, std::move(waypoints), true);
}

std::vector<eng::Vector3> OutpostWorkHandler::GetRandomWaypoints(int count) const {
    if (!_workstationTransformProvider) return {};
    const WaypointsContainer* container = nullptr;
    // Waypoints on the workstation's own object come first. The building's view is asked only when
    // there are none.
    if (const eng::Transform* workstation = Workstation())
        container = workstation->gameObject().GetComponent<WaypointsContainer>();
    if (!container) {
        const ResourceManufacturerEntity* manufacturer = Manufacturer();
        const BuildingEntity* building =
            manufacturer && manufacturer->Has<BuildReferenceComponent>()
                ? GetEntityWithKey(_ecs->Contexts().building,
                                   manufacturer->Get<BuildReferenceComponent>().Key)
                : nullptr;
        // The view is known here only by its contract, and the game object is reached through the
        // component, hence the cast. A view that is no component gives no waypoints.
        if (building && building->Has<BuildingViewComponent>())
            if (const auto* view =
                    dynamic_cast<const eng::Component*>(building->Get<BuildingViewComponent>().Value.get()))
                container = view->gameObject().GetComponent<WaypointsContainer>();
    }
    if (!container) return {};
    std::vector<eng::Vector3> all = container->Waypoints();
    // Cuts the list to its first count points: of six points with a count of 4 the first four
    // stay, two points stay two, and a negative count gives none. The points after the cut are
    // never chosen.
    all.resize(std::min(all.size(), static_cast<size_t>(std::max(count, 0))));
    // The first ones, in a random order (each drawn key orders them once).
    std::shared_ptr<IRandomService> random =
        _behaviourContext ? _behaviourContext->Get<IRandomService>(AIContextConstants::RandomService)
                          : nullptr;
    if (!random) random = std::make_shared<RandomService>();
    std::vector<std::pair<float, eng::Vector3>> keyed;
    for (const eng::Vector3& point : all)
        keyed.emplace_back(random->Value(), point);
    // Compares the keys alone, so points with equal keys keep their scene order. Keys 0.7, 0.2 and
    // 0.5 drawn for points A, B and C give the order B, C, A.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<eng::Vector3> ordered;
    for (const auto& [key, point] : keyed)
        ordered.push_back(point);
    return ordered;
}

// ---- work controller ----------------------------------------------------------------------------------

AIWorkControllerState::AIWorkControllerState(const std::shared_ptr<IBehaviourContext>& context,
                                             int64_t colonistId, bool isInterruptible)
    : WorkStateBase(context, colonistId, isInterruptible),
      _moveToWorkStationState(context, colonistId, true) {}

// Chooses the work for the coming run, so a handler that changes later counts only from the next
// Reset.
void AIWorkControllerState::Reset(eng::async::CancellationToken token) {
    Renew(std::move(token));
    // A cancelled source stays cancelled, so each run needs a new one. With the old one, the wait
    // for a missing handler would end at once after an earlier stop.
    _noHandlerWait = eng::async::CancellationTokenSource();
    // Dropped first, so that a workplace without a handler does not get the work of the run
    // before.
    _workState.reset();
    const ResourceManufacturerEntity* manufacturer = Manufacturer();
    std::shared_ptr<ILocationManufactureScheduleHandler> handler;
    if (manufacturer && manufacturer->Has<ManufactureScheduleHandlerComponent>())
        handler = manufacturer->Get<ManufactureScheduleHandlerComponent>().Value;
    // The manufacturer's own handler wins; the building's is used only when the manufacturer has
    // none.
    if (!handler && manufacturer && manufacturer->Has<BuildReferenceComponent>() && _ecs)
        if (const BuildingEntity* building =
                GetEntityWithKey(_ecs->Contexts().building, manufacturer->Get<BuildReferenceComponent>().Key);
            building && building->Has<ManufactureScheduleHandlerComponent>())
            handler = building->Get<ManufactureScheduleHandlerComponent>().Value;
    if (handler)
        _workState =
            std::dynamic_pointer_cast<IAIState<bool>>(handler->GetWorkState(_behaviourContext, _colonistId));
}

eng::async::Task<bool> AIWorkControllerState::GetResult() {
    Log("start");
    eng::async::Forget(WorkSequence(_token));
    return Result();
}

eng::async::Task<> AIWorkControllerState::WorkSequence(eng::async::CancellationToken token) {
    // Set before the walk, so that a Stop on the way reaches the move.
    _currentState = &_moveToWorkStationState;
    const ColonistsEntity* colonist = Colonist();
    if (_isStopped || !colonist) {
        Complete(false);
        co_return;
    }
    Log("going to work point");
    // The target is read once, at the start: a workstation moved during the walk is not followed.
    _moveToWorkStationState.SetTargetPosition(GetWorkPosition(*colonist));
    _moveToWorkStationState.Reset(token);
    const bool arrived = co_await _moveToWorkStationState.GetResult();
    if (!arrived || _isStopped) {
        // A walk that did not arrive ends the run for good, so a later Stop has nothing left to
        // pass on.
        _isStopped = true;
        Complete(false);
        co_return;
    }
    if (!_workState) {
        Log("no working handler");
        // Not again at once: the controller would choose a new work state every frame.
        co_await eng::async::SuppressCancel(
            eng::async::Delay(RequestDelayInSeconds, eng::TimeKind::Scaled, _noHandlerWait.Token()));
        // True when Stop cut the wait short, false when the whole delay passed without a handler.
        Complete(_isStopped);
        co_return;
    }
    _currentState = _workState.get();
    // Keeps the work alive through the wait, since Reset lets go of the member.
    std::shared_ptr<IAIState<bool>> work = _workState;
    work->Reset(token);
    Log("start work");
    co_await work->GetResult();
    // True when the shift was ended by Stop, false when the work ended by itself.
    Complete(_isStopped);
}

void AIWorkControllerState::Stop() {
    Log("stop");
    if (_isStopped) return;
    _isStopped = true;
    // Ends the wait for a missing handler, which the current state knows nothing of. It has no
    // effect on a run that is not in that wait.
    _noHandlerWait.Cancel();
    if (_currentState) _currentState->Stop();
}

// ---- wait in shelter ----------------------------------------------------------------------------------

AIWaitInShelterControllerState::AIWaitInShelterControllerState(
    const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId, bool isInterruptible)
    : StateBase(context, colonistId, isInterruptible), _moveToShelter(context, colonistId, true),
      _waitState(context, true) {
    if (context)
        _findManufactureService =
            context->Get<IFindManufactureToColonistService>(AIContextConstants::FindManufactureService);
}

// The search for work starts here, not in GetResult, and goes on beside the walk and the wait. A
// colonist that already has a manufacturer link starts none.
void AIWaitInShelterControllerState::Reset(eng::async::CancellationToken token) {
    Renew(token);
    const ColonistsEntity* colonist = Colonist();
    if (colonist && !colonist->Has<LinkedResourceManufacturerKey>())
        eng::async::Forget(FindWork(std::move(token)));
}

eng::async::Task<bool> AIWaitInShelterControllerState::GetResult() {
    eng::async::Forget(WaitSequence(_token));
    return Result();
}

eng::async::Task<> AIWaitInShelterControllerState::WaitSequence(eng::async::CancellationToken token) {
    _currentState = &_moveToShelter;
    const ColonistsEntity* colonist = Colonist();
    if (_isStopped || !colonist) {
        Complete(false);
        co_return;
    }
    _moveToShelter.SetTargetPosition(GetShelterPosition(*colonist));
    _moveToShelter.Reset(token);
    const bool arrived = co_await _moveToShelter.GetResult();
    if (!arrived || _isStopped) {
        Complete(false);
        co_return;
    }
    // From here on a stop has to reach the wait, as the walk is over.
    _currentState = &_waitState;
    _waitState.Reset(token);
    co_await _waitState.GetResult();
    // True when the stay was stopped, false when only the token's cancellation ended the wait.
    Complete(_isStopped);
}

eng::async::Task<> AIWaitInShelterControllerState::FindWork(eng::async::CancellationToken token) {
    ColonistsEntity* colonist = Colonist();
    while (colonist && colonist->IsEnabled()) {
        // Tested at the top of each round, so a link made by the request below is noticed after
        // the pause, up to three seconds of game time later.
        if (colonist->Has<LinkedResourceManufacturerKey>()) {
            Stop();
            Complete(true);
            co_return;
        }
        if (_findManufactureService) _findManufactureService->FindManufacture(_colonistId, 2.0f);
        co_await eng::async::SuppressCancel(eng::async::Delay(3.0, eng::TimeKind::Scaled, token));
        // The suppressed wait does not throw, so the cancellation has to be tested here. Without
        // it the loop would go on, each pause ending at once.
        if (token.IsCancellationRequested()) co_return;
    }
}

// Leaves the result to WaitSequence, which completes it once the stopped child ends its wait.
void AIWaitInShelterControllerState::Stop() {
    if (_isStopped) return;
    _isStopped = true;
    if (_currentState) _currentState->Stop();
}

} // namespace game
