/*
 * Leads the player through lighting the fireplace and opening an order's element info, as one
 * chain of awaited steps. ShowTutorial waits for the first task sync, sets the limits and hands
 * Flow to Run; Flow prepares the view, runs ShowCostAndExit and then ProcessInfoPopup, records the
 * pass and stops the handler. SetStep names the current step as the chain moves on. Lifted
 * elements are also put in StepHandles, so they are not held by the coroutine alone. Because the
 * handler can be stopped during an await, the longer methods take the alive flag at their start
 * and test it before going on.
 */
#include "game/tutorials/handlers/t3_fireplace_interaction/t3_fireplace_interaction_TutorialHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/rx/ScopedDisposable.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"

namespace game {
namespace {

using eng::TimeKind;
using TutorialEvents::Tutorial1;

// Seconds of scaled time between queuing the wood and the first look for the reward popup.
constexpr double AfterGrantWait = 0.5;

// The panel's button that lights the fire: its first mode button that burns (the row may begin
// with the one that puts the fire out), else its first.
eng::GameObject* FireToggle(const FurnacePanelView& panel) {
    const auto& modes = panel.ModeSelectorElements();
    // With modes None, Mode1, Mode2 this picks the button of Mode1. With None alone the fallback
    // below picks that one, and an empty row or a null first entry gives null.
    for (const auto& mode : modes)
        if (mode && mode->currentMode != FurnaceMode::None) return &mode->gameObject();
    return !modes.empty() && modes.front() ? &modes.front()->gameObject() : nullptr;
}

// A missing component counts as no fire, and so does a mode other than the two listed.
bool FireOn(const ActualBurnModeComponent* mode) {
    return mode && (mode->Value == FurnaceMode::Mode1 || mode->Value == FurnaceMode::Mode2);
}

} // namespace

void t3_fireplace_interaction_TutorialHandler::Construct(
    std::shared_ptr<ITutorialPassService> tutorialPassService, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<ITaskService> taskService, std::shared_ptr<const LocationConfig> locationConfig,
    std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
    std::shared_ptr<ITutorialContextAffector> affector,
    std::shared_ptr<ILocationInterfaceContextHandler> locationInterfaceContextHandler,
    std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
    std::shared_ptr<IDataManager> dataManager, eng::di::Container& container) {
    // Has to come before the moves below: it is given taskService and ecsContext, which are empty
    // once they have been moved into the members.
    ConstructFlow(container, taskService, ecsContext);
    _tutorialPassService = std::move(tutorialPassService);
    _ecsContext = std::move(ecsContext);
    _taskService = std::move(taskService);
    _locationConfig = std::move(locationConfig);
    _notifiedElementsQueue = std::move(notifiedElementsQueue);
    _affector = std::move(affector);
    _locationInterfaceContextHandler = std::move(locationInterfaceContextHandler);
    _cameraContextSwitchController = std::move(cameraContextSwitchController);
    _progress = std::make_unique<TutorialStepProgress>(std::move(dataManager), ProgressKey);
}

void t3_fireplace_interaction_TutorialHandler::Start() { eng::async::Forget(ShowTutorial()); }

std::string t3_fireplace_interaction_TutorialHandler::TutorialName() const {
    return TutorialConstants::_InitialTutorial1;
}

eng::async::Task<> t3_fireplace_interaction_TutorialHandler::ShowTutorial() {
    {
        // Input is locked only while the first sync is awaited; the block ends the lock before the
        // limits are set.
        ScopedInputLock lock(this);
        auto synced = eng::async::WaitUntil([this] { return _taskService->FirstSynced(); }, Token());
        co_await synced;
    }
    SetStep("limits");
    LimitMeta(_affector, 1, 0, std::vector<std::string>{firePlaceKey});
    // An exception thrown in a step, such as the runtime errors below, leaves through Flow and
    // reaches Run.
    auto guarded = Run(Flow());
    co_await guarded;
}

eng::async::Task<> t3_fireplace_interaction_TutorialHandler::Flow() {
    // A shared copy of the flag, taken before the first await, can still be read after the handler
    // itself is gone.
    const std::shared_ptr<bool> alive = AliveFlag();
    Limits().StopClock();
    {
        ScopedInputLock lock(this);
        auto prepare = PrepareView();
        co_await prepare;
        ThrowIfStopped(alive);
    }
    auto delay = eng::async::Delay(1, TimeKind::Scaled, Token());
    co_await delay;
    auto cost = ShowCostAndExit();
    co_await cost;
    auto info = ProcessInfoPopup();
    co_await info;
    MarkFinished();
    // Stored and published before the stop; the next link may start inside the release.
    _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::_InitialTutorial1)->Dispose();
    // The release above can lead to this handler being stopped, so the local flag is read before
    // ForceStop touches the object.
    if (!*alive) co_return;
    ForceStop();
}

// Waits, with input locked, until a furnace panel whose model belongs to the fireplace turns up.
// The raw pointer is good only at the moment of return; callers that await again keep an
// ObjectRef.
eng::async::Task<FurnacePanelView*> t3_fireplace_interaction_TutorialHandler::FindFireplacePanel() {
    const std::shared_ptr<bool> alive = AliveFlag();
    ScopedInputLock lock(this);
    eng::ObjectRef<FurnacePanelView> panel;
    {
        // The search writes into the local panel, so the inner block ends it as soon as the wait
        // is over, and also when the wait throws. The model is tested first because a view may
        // have none yet.
        const eng::rx::ScopedDisposable search(FindBuildingContext<FurnacePanelView>(
            [](FurnacePanelView& view) { return view.Model() && view.Model()->BuidlingID() == firePlaceKey; },
            [&panel](FurnacePanelView& view) { panel = &view; }));
        auto found = eng::async::WaitUntil([&panel] { return panel.Get() != nullptr; }, Token());
        co_await found;
    }
    ThrowIfStopped(alive);
    co_return panel.Get();
}

// Queues the wood as a reward at most once per stored progress. Loading first lets a mark left by
// an earlier run count, and then nothing is queued.
void t3_fireplace_interaction_TutorialHandler::GrantWood() {
    _progress->Load();
    if (_progress->Contains(GrantStep)) return;
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    item->rewards.push_back(RewardInfo{GrantedWood, GrantedCount, ""});
    _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(item));
    // In the frame of the grant: a run started again after it does not grant a second time.
    _progress->MarkPassed(GrantStep);
}

eng::async::Task<> t3_fireplace_interaction_TutorialHandler::ShowCostAndExit() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("dialog 1");
    auto first = Speak(View().ShowDialog1(), DialogSeconds);
    co_await first;
    SetStep("furnace panel");
    // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
    UiInputBus::Send<std::string>(OpenBuildingForce, firePlaceKey);
    auto find = FindFireplacePanel();
    FurnacePanelView* panel = co_await find;
    // These parts are used many awaits later, the button only in the burn step, so they are kept
    // as references that can be tested and not as raw pointers.
    const eng::ObjectRef<eng::GameObject> income(panel->IncomeRoot());
    const eng::ObjectRef<eng::GameObject> outcome(panel->OutComeRoot());
    const eng::ObjectRef<eng::GameObject> toggle(FireToggle(*panel));

    SetStep("income");
    auto incomeStep = PointAt(
        income.Get(), [this, income] { return View().ShowIncome(income.Get()); }, 2,
        [this] { return View().HideIncome(); }, true);
    co_await incomeStep;

    SetStep("dialog 2");
    auto second = View().ShowDialog2();
    auto wait = DialogWait(DialogSeconds);
    co_await wait;
    // The hide is not awaited, so the wood is granted while the dialog is still closing.
    if (second) eng::async::Forget(second->Hide(false));

    SetStep("wood");
    GrantWood();
    {
        ScopedInputLock lock(this);
        auto settle = eng::async::Delay(AfterGrantWait, TimeKind::Scaled, Token());
        co_await settle;
        // With no popup shown none_of is true at once, so without the delay above this wait could
        // end before the reward popup had appeared. Popups of other kinds do not hold it up.
        auto closed = eng::async::WaitUntil(
            [this] {
                const auto shown = ShowedPopupsProvider()->ShowedPopups();
                return std::none_of(shown.begin(), shown.end(), [](IPopup* popup) {
                    return dynamic_cast<IRewardOverlayUI*>(popup) != nullptr;
                });
            },
            Token());
        co_await closed;
    }

    SetStep("burn mode");
    {
        auto lift = TutorialHelpers::Overlay(toggle.Get());
        // Registered as a step handle as well, so that the lift is not left to this coroutine
        // alone if the step is cut short. On the normal path it is disposed at the end of the
        // block.
        eng::rx::AddTo(lift, StepHandles());
        t3_fireplace_interaction_UITutorial::Handle pointer;
        {
            ScopedInputLock lock(this);
            auto show = View().ShowToggle(toggle.Get());
            pointer = co_await show;
            ThrowIfStopped(alive);
        }
        LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity();
        if (!location) throw std::runtime_error("the location has no entity");
        // Declared before the watch that writes to it, so it outlives the subscription when the
        // block unwinds.
        bool on = false;
        const auto mode = EntityExtensions::ReactiveComponent<ActualBurnModeComponent>(*location);
        // The step's handles go when it ends, however it ends: the watch, the mode, the pointer.
        eng::rx::ScopedDisposable releasePointer(pointer);
        eng::rx::ScopedDisposable releaseMode(mode);
        // The callback only sets the flag and never clears it: a fire lit and put out again
        // between two checks of the wait still completes the step.
        auto watch = mode->Value().Subscribe([&on](const ActualBurnModeComponent* value) {
            if (FireOn(value)) on = true;
        });
        auto fire = eng::async::WaitUntil([&on] { return on; }, Token());
        co_await fire;
        {
            ScopedInputLock lock(this);
            SendEvent(Tutorial1("fire_on"));
            // Released by hand before the fade-out is awaited, in the order the scope would use,
            // so that neither the watch nor the pointer works on while the step fades.
            watch.Dispose();
            releaseMode.Dispose();
            releasePointer.Dispose();
            auto hide = View().HideToggle();
            co_await hide;
            ThrowIfStopped(alive);
        }
        // The button stays lifted until the fade-out has ended, then goes back to its place.
        lift->Dispose();
    }

    SetStep("dialog 3");
    auto third = Speak(View().ShowDialog3(), DialogSeconds);
    co_await third;

    SetStep("outcome");
    auto outcomeStep = PointAt(
        outcome.Get(), [this, outcome] { return View().ShowOutCome(outcome.Get()); }, 3,
        [this] { return View().HideOutCome(); }, false);
    co_await outcomeStep;

    SetStep("dialog 4");
    auto fourth = Speak(View().ShowDialog4(), DialogSeconds);
    co_await fourth;
}

eng::async::Task<> t3_fireplace_interaction_TutorialHandler::ProcessInfoPopup() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("fireplace orders");
    std::vector<std::pair<std::string, int>> counts;
    // Each configured building gets an entry, 1 for the fireplace and 0 for the others: three
    // buildings with the fireplace second give 0, 1, 0. Without a config the list stays empty.
    if (const BuildingsConfig* buildings = _locationConfig->BuildingConfig())
        for (const auto& building : buildings->Buildings())
            counts.emplace_back(building.BuildingId(), building.BuildingId() == firePlaceKey ? 1 : 0);
    Limits().LimitOrders(counts);

    SetStep("order card");
    eng::ObjectRef<WidgetOrderUIView> card;
    {
        // The panel is looked up afresh, since the earlier step kept only references to its parts.
        // FindFireplacePanel holds its own input lock, so the one below starts after it.
        auto find = FindFireplacePanel();
        FurnacePanelView* panel = co_await find;
        const eng::ObjectRef<FurnacePanelView> panelRef(panel);
        ScopedInputLock lock(this);
        // Looks through the order cards once a frame until one belongs to the fireplace. A missing
        // root gives no cards and a card without a model is passed over; both are tried again in
        // the next frame.
        while (!card) {
            // Tested on each pass because the panel can go away during the frame wait; without the
            // throw the loop would wait for a card that can no longer come.
            if (!panelRef) throw std::runtime_error("the fireplace's panel is gone");
            eng::GameObject* root = panelRef->OrdersRoot();
            const std::vector<WidgetOrderUIView*> cards =
                root ? root->GetComponentsInChildren<WidgetOrderUIView>() : std::vector<WidgetOrderUIView*>{};
            for (WidgetOrderUIView* candidate : cards)
                if (candidate->Model() && candidate->Model()->BuildingId() == firePlaceKey) {
                    card = candidate;
                    break;
                }
            if (card) break;
            auto frame = eng::async::NextFrame(Token());
            co_await frame;
        }
    }

    SetStep("element info");
    eng::ObjectRef<MergeElementInfoPopupController> popup;
    {
        auto lift = TutorialHelpers::Overlay(&card->gameObject(), TutorialHelpers::TutorialLayer,
                                             TutorialHelpers::BoardOverlayOrder);
        eng::rx::AddTo(lift, StepHandles());
        auto show = View().ShowClickTask(&card->gameObject());
        const t3_fireplace_interaction_UITutorial::Handle pointer = co_await show;
        ThrowIfStopped(alive);
        // The search starts only once the pointer is shown, and its callback stores the popup for
        // this step and the ones after it. It is disposed as soon as the popup is there.
        eng::rx::Subscription search = FindPopup<MergeElementInfoPopupController>(
            nullptr, [&popup](MergeElementInfoPopupController& found) { popup = &found; });
        eng::rx::ScopedDisposable releasePointer(pointer);
        auto opened = eng::async::WaitUntil([&popup] { return popup.Get() != nullptr; }, Token());
        co_await opened;
        search.Dispose();
        releasePointer.Dispose();
        // Not awaited: the producers step begins while the card's pointing step is still fading
        // out.
        eng::async::Forget(View().HideClickTask());
        lift->Dispose();
    }

    SetStep("producers");
    {
        auto lift = TutorialHelpers::Overlay(popup->generatorsRoot);
        eng::rx::AddTo(lift, StepHandles());
        // One lock covers the fade-in, the three seconds of looking and the fade-out, so the
        // player's input is held back while part of the popup is lifted.
        ScopedInputLock lock(this);
        auto show = View().ShowInfoPopupGenerator();
        co_await show;
        ThrowIfStopped(alive);
        auto look = eng::async::Delay(3, TimeKind::Scaled, Token());
        co_await look;
        auto hide = View().HideInfoPopupGenerator();
        co_await hide;
        ThrowIfStopped(alive);
        lift->Dispose();
    }

    SetStep("dialog 5");
    auto fifth = View().ShowDialog5();
    // This dialog is shown by a task, so its hide handle comes from the await; it can be null,
    // which is tested before the hide below.
    const t3_fireplace_interaction_UITutorial::DialogHandle hide = co_await fifth;
    auto wait = DialogWait(LastDialogSeconds);
    co_await wait;
    // The player may have closed the popup during the dialog, hence the test. The popup and the
    // interface close side by side with the dialog, and only the dialog's own hide is awaited.
    if (popup) eng::async::Forget(popup->Hide(false));
    eng::async::Forget(_locationInterfaceContextHandler->Close());
    _cameraContextSwitchController->FocusOnWorld();
    if (hide) {
        auto hidden = hide->Hide(false);
        co_await hidden;
    }
    // Last check after the last await: if the handler was stopped meanwhile, this throws, and Flow
    // does not go on to record the tutorial as passed.
    ThrowIfStopped(alive);
}

namespace FireplaceTutorial {

// Registers the view's layout, then the handler paired with that view under TemplateKey.
void Register(const eng::assets::AssetDatabase& assets) {
    FireplaceTutorialView::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<t3_fireplace_interaction_TutorialHandler,
                                               t3_fireplace_interaction_UITutorial>(
        t3_fireplace_interaction_TutorialHandler::TemplateKey);
}

} // namespace FireplaceTutorial

} // namespace game
