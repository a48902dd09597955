/*
 * Keeps one colonist in an endless loop: ChooseState picks a behaviour state, StartAction gives it
 * a fresh token, and RunState awaits its end and calls ChooseState again. The constructor takes
 * its services from the context store, subscribes to the day phase and the expedition roster, and
 * starts the loop last. Those subscriptions do not switch states themselves: CheckState and
 * UpdateState record the phase and Interrupt ends the running state, after which the loop chooses
 * by the recorded phase.
 */
#include "game/colonists/ai/AISimpleColonistController.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/colonists/ai/AiDebug.h"
#include "game/colonists/ai/ControllerParts.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/colonists/states/EatStates.h"
#include "game/colonists/states/LeafStates.h"
#include "game/colonists/states/SleepAndExpeditionStates.h"
#include "game/colonists/states/WorkStates.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/ai/BehaviourContext.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/location/expeditions/IExpeditionService.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game {

AISimpleColonistController::AISimpleColonistController(std::shared_ptr<IBehaviourContext> behaviourContext,
                                                       int64_t colonistId,
                                                       std::shared_ptr<const eng::FrameTime> frameTime)
    : _behaviourContext(std::move(behaviourContext)), _frameTime(std::move(frameTime)),
      _colonistId(colonistId) {
    _contexts = _behaviourContext->Get<IEcsContext>(AIContextConstants::EcsContext);
    _findManufactureService =
        _behaviourContext->Get<IFindManufactureToColonistService>(AIContextConstants::FindManufactureService);

    const ColonistsEntity* colonist =
        _contexts ? GetEntityWithId(_contexts->Contexts().colonists, colonistId) : nullptr;
    // A colonist that starts without a work place asks for one now; until it is linked,
    // ChooseState sends it to wait in the shelter during work.
    if (colonist && !colonist->Has<LinkedResourceManufacturerKey>() && _findManufactureService)
        _findManufactureService->FindManufacture(colonistId, static_cast<float>(FindManufactureDelay));

    _mainScheduleService =
        _behaviourContext->Get<IMainScheduleService>(AIContextConstants::MainScheduleService);
    _expeditionInfoProvider =
        _behaviourContext->Get<IExpeditionInfoProvider>(AIContextConstants::ExpeditionService);

    // The stored phase and the roster flag come first, so that CheckState sees them up to date.
    const auto onRoster = [this](int) {
        // Looked up anew by id on each change, since the entity may be gone; a missing colonist or
        // key counts as not on expedition. The roster holds key values, not entity ids.
        const ColonistsEntity* self =
            _contexts ? GetEntityWithId(_contexts->Contexts().colonists, _colonistId) : nullptr;
        _isOnExpedition =
            self && self->Has<KeyComponent>() && _expeditionInfoProvider &&
            _expeditionInfoProvider->ColonistsInExpedition().Contains(self->Get<KeyComponent>().Value);
    };
    if (_mainScheduleService)
        _mainScheduleService->CurrentPhaseType()
            .Subscribe([this](MainSchedulePhaseTypes phase) { _neededStateBySchedule = phase; })
            .AddTo(_disposable);
    if (_expeditionInfoProvider)
        _expeditionInfoProvider->ColonistsInExpedition().ObserveCountChanged(true).Subscribe(onRoster).AddTo(
            _disposable);
    // If this handler runs during the subscription itself, no state exists yet: Interrupt returns
    // on the null _currentState and just the phase is recorded.
    if (_mainScheduleService)
        _mainScheduleService->CurrentPhaseType()
            .Subscribe([this](MainSchedulePhaseTypes) { CheckState(); })
            .AddTo(_disposable);
    if (_expeditionInfoProvider)
        _expeditionInfoProvider->ColonistsInExpedition()
            .ObserveCountChanged(true)
            .Subscribe([this](int) { CheckState(); })
            .AddTo(_disposable);

    _currentShedulePhaseType = _mainScheduleService ? _mainScheduleService->CurrentPhaseType().Value()
                                                    : MainSchedulePhaseTypes::None;
    InitStates();
    ChooseState();
}

AISimpleColonistController::~AISimpleColonistController() { Dispose(); }

// A second call, such as the destructor's after an explicit one, returns at once. Both flags are
// set before the token is cancelled, because cancelling may resume RunState on the spot, which
// would otherwise start another state.
void AISimpleColonistController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    _disposable.Dispose();
    ClearTokenSource();
}

// These five objects are reused from run to run, with Reset handing them a new token. The work
// state is absent because ChooseState makes a new one each time.
void AISimpleColonistController::InitStates() {
    _sleepState = std::make_shared<AISleepControllerState>(_behaviourContext, _colonistId, false);
    _eatState = std::make_shared<AIEatControllerState>(_behaviourContext, _colonistId, false);
    _waitInShelterState =
        std::make_shared<AIWaitInShelterControllerState>(_behaviourContext, _colonistId, false);
    _findBedState = std::make_shared<AIFindBedState>(_behaviourContext, _colonistId, true);
    _expeditionState = std::make_shared<AIExpeditionState>(_behaviourContext, _colonistId, false);
}

void AISimpleColonistController::ClearTokenSource() { game::ClearTokenSource(_cancellationTokenSource); }

// The cases are tried in order: no bed, expedition, work, eat, and sleep for the rest. A colonist
// without a bed therefore looks for one even in the work phase.
void AISimpleColonistController::ChooseState() {
    ClearTokenSource();
    if (_disposed) return;
    const ColonistsEntity* colonist =
        _contexts ? GetEntityWithId(_contexts->Contexts().colonists, _colonistId) : nullptr;
    // With the colonist gone nothing is started, and as RunState is what calls this method again,
    // the loop ends for good.
    if (!colonist) {
        _currentState.reset();
        return;
    }
    std::shared_ptr<IAIState<bool>> chosen;
    const char* name = nullptr;
    if (!colonist->Has<LinkedBedKeyComponent>()) {
        chosen = _findBedState;
        name = "AIFindBedState";
    } else if (HasFlag(_currentShedulePhaseType, MainSchedulePhaseTypes::Expedition)) {
        // Also reached through the roster, because CheckState then stores Expedition whatever the
        // schedule says.
        chosen = _expeditionState;
        name = "AIExpeditionState";
    } else if (HasFlag(_currentShedulePhaseType, MainSchedulePhaseTypes::Work)) {
        if (colonist->Has<LinkedResourceManufacturerKey>()) {
            _workState = std::make_shared<AIWorkControllerState>(_behaviourContext, _colonistId, false);
            chosen = _workState;
            name = "AIWorkControllerState";
        } else {
            chosen = _waitInShelterState;
            name = "AIWaitInShelterControllerState";
        }
    } else if (HasFlag(_currentShedulePhaseType, MainSchedulePhaseTypes::Eat)) {
        chosen = _eatState;
        name = "AIEatControllerState";
    } else {
        chosen = _sleepState;
        name = "AISleepControllerState";
    }
    AiDebug::Log(std::string("Start state :") + name);
    StartAction(std::move(chosen));
}

// The state is made current and given its token before RunState asks for its result. _frameTime is
// read here, so it must not be null.
void AISimpleColonistController::StartAction(std::shared_ptr<IAIState<bool>> state) {
    _currentState = state;
    _cancellationTokenSource.emplace();
    state->Reset(_cancellationTokenSource->Token());
    eng::async::Forget(RunState(_alive, this, std::move(state), _frameTime, _frameTime->frameCount));
}

// Static, with shared ownership of the state and the time, so that the flow can outlive the
// controller; self is touched after the flag check. A state started in frame 120 that ends in
// frame 120 waits for another frame, one that ends in frame 125 does not.
eng::async::Task<> AISimpleColonistController::RunState(std::weak_ptr<bool> alive,
                                                        AISimpleColonistController* self,
                                                        std::shared_ptr<IAIState<bool>> state,
                                                        std::shared_ptr<const eng::FrameTime> frameTime,
                                                        int64_t startFrame) {
    eng::async::Task<bool> result = state->GetResult();
    co_await result;
    // A state that ends in the frame it started waits for the next one, so that a state which can
    // not run (and ends at once every time) does not spin the choice without end inside one frame.
    if (frameTime->frameCount == startFrame) co_await eng::async::NextFrame();
    const auto flag = alive.lock();
    if (!flag || !*flag) co_return;
    self->ChooseState();
}

// The roster outranks the schedule. If the phase is Work and the colonist joins an expedition, the
// stored phase becomes Expedition and the work is interrupted; once it leaves the roster,
// Expedition differs from Work and UpdateState switches back.
void AISimpleColonistController::CheckState() {
    if (_isOnExpedition) {
        if (_currentShedulePhaseType != MainSchedulePhaseTypes::Expedition) {
            _currentShedulePhaseType = MainSchedulePhaseTypes::Expedition;
            if (!IsCurrent(_expeditionState)) Interrupt();
        }
        return;
    }
    if (_currentShedulePhaseType != _neededStateBySchedule) UpdateState(_neededStateBySchedule);
}

void AISimpleColonistController::UpdateState(MainSchedulePhaseTypes phase) {
    _currentShedulePhaseType = phase;
    if (phase == MainSchedulePhaseTypes::Expedition) {
        if (!IsCurrent(_expeditionState)) Interrupt();
        return;
    }
    // A search for a bed goes on through these phases; when it ends, ChooseState uses the phase
    // stored above.
    if (IsCurrent(_findBedState)) return;
    const bool work = HasFlag(phase, MainSchedulePhaseTypes::Work);
    const bool sleep = HasFlag(phase, MainSchedulePhaseTypes::Sleep);
    const bool eat = HasFlag(phase, MainSchedulePhaseTypes::Eat);
    // Work and the shelter wait both suit the work phase, since ChooseState picks between them by
    // the work place.
    if ((work && !IsCurrent(_workState) && !IsCurrent(_waitInShelterState)) ||
        (sleep && !IsCurrent(_sleepState)) || (eat && !IsCurrent(_eatState)))
        Interrupt();
}

void AISimpleColonistController::Interrupt() {
    // A stop may end the state at once, and the next choice then replaces the current state.
    const std::shared_ptr<IAIState<bool>> state = _currentState;
    if (!state) return;
    const auto source = _cancellationTokenSource;
    if (!state->IsStopped()) state->Stop();
    // The source is compared too because state objects are reused: if Stop led to a new choice of
    // the same object, the pointers match but the source is new, and clearing it would cancel the
    // run just started.
    if (state->IsInterruptible() && _currentState == state && _cancellationTokenSource == source)
        ClearTokenSource();
}

std::shared_ptr<IBehaviourContext> NewBehaviourContext(std::shared_ptr<IEcsContext> ecs,
                                                       std::shared_ptr<INotifiedElementsQueue> queue) {
    auto context = std::make_shared<BehaviourContext>();
    context->Put(AIContextConstants::EcsContext, std::move(ecs));
    context->Put(AIContextConstants::RewardQueue, std::move(queue));
    return context;
}

std::shared_ptr<IBehaviourContext>
SimpleAIControllerFactory::CreateContext(std::shared_ptr<IEcsContext> ecs,
                                         std::shared_ptr<INotifiedElementsQueue> queue) {
    return NewBehaviourContext(std::move(ecs), std::move(queue));
}

// The constructor reads its services from the context once and starts the first state, so the
// context must be complete before this call.
std::shared_ptr<IAIController>
SimpleAIControllerFactory::CreateAIController(std::shared_ptr<IBehaviourContext> context,
                                              int64_t colonistId) {
    return std::make_shared<AISimpleColonistController>(std::move(context), colonistId, _frameTime);
}

} // namespace game
