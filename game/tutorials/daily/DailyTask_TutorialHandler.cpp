/*
 * Runs the daily-task tutorial in the kitchen: it limits the meta game, opens the kitchen's panel,
 * leads the player through the scripted merges and then points at an order card until that order
 * is completed. The handler drives the flow as coroutines, and the view only shows canvases and
 * pointers on its request. Step numbers tie the flow to the saved progress, so a restarted game
 * skips the hints already done. Further steps, for the info popup, the generator and the energy
 * popup, follow the same pattern but are not called by ShowTutorial.
 */
#include "game/tutorials/daily/DailyTask_TutorialHandler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/TaskCombinators.h"
#include "engine/render/SceneWalk.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/orders/BoardOrdersUIWidget.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"

namespace game {

// The base call comes first and must stay: without it the table would hold these five canvases and
// none of the base view's fields.
void DailyTask_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&DailyTask_UITutorial::helloCanvas, FieldAccess::Public);
    fields.Add(&DailyTask_UITutorial::helloCanvas2, FieldAccess::Public);
    fields.Add(&DailyTask_UITutorial::helloCanvas3, FieldAccess::Public);
    fields.Add(&DailyTask_UITutorial::openInfoPopupCanvas, FieldAccess::Public);
    fields.Add(&DailyTask_UITutorial::clickBuildingKeyCanvas, FieldAccess::Public);
}

// This and HideMergeHints steer the same canvas, to 1 and to 0. Both hand back the canvas task
// itself, so the caller decides whether to await the change or let it run.
eng::async::Task<> DailyTask_UITutorial::ShowFirstCanvas() { return AffectCanvas(helloCanvas, 1); }
eng::async::Task<> DailyTask_UITutorial::HideMergeHints() { return AffectCanvas(helloCanvas, 0); }

// Can be called again for another card: the previous pointer is disposed before the new one takes
// its place, so two hands never stay on screen for two orders.
void DailyTask_UITutorial::ShowOrderHint(eng::GameObject* card) {
    eng::async::Forget(AffectCanvas(helloCanvas2, 1));
    if (_orderPointer) _orderPointer->Dispose();
    _orderPointer = HandleUI(card);
}

// Sends every canvas to 0, whichever were shown, so the caller needn't know which step the view
// stopped at.
void DailyTask_UITutorial::HideCanvas() {
    if (_orderPointer) _orderPointer->Dispose();
    for (eng::CanvasGroup* group : AllCanvases())
        eng::async::Forget(AffectCanvas(group, 0));
}

// What TryResolve fetches may be absent from a scene, and every use of those fields checks for
// null first; keep that check in new code. The progress object is only created here, its saved
// steps are read in Start.
void DailyTask_TutorialHandler::InjectFields(eng::di::Container& container) {
    _affector = container.Resolve<ITutorialContextAffector>();
    _boardService = container.Resolve<IBoardService>();
    _locationLinksProvider = container.TryResolve<ILocationLinksProvider>();
    _energyProvider = container.TryResolve<IEnergyProvider>();
    _energyDecrementService = container.TryResolve<IEnergyDecrementService>();
    _passed = TutorialStepProgress(container.Resolve<IDataManager>(), ProgressKey);
    _orderService = container.TryResolve<IOrderService>();
}

void DailyTask_TutorialHandler::Start() {
    // The saved steps have to be loaded before the base starts, because the flow it may launch
    // asks _passed which steps to skip.
    _passed.Load();
    LateTutorial::Start();
}

void DailyTask_TutorialHandler::RestoreLimits() {
    // Does nothing unless ShowTutorial got as far as setting limits. Without this check a tutorial
    // that never ran would wipe out limits set by another one through the shared affector.
    if (!_limited || !_affector) return;
    _affector->ResetOrdersCount();
    _affector->ResetDailyOrdersCount();
    _affector->ResetOrdersForBuildings();
}

eng::async::Task<> DailyTask_TutorialHandler::ShowTutorial() {
    HoldClock();
    SendSingleEvent(TutorialEvents::Tutorial1(StartStep), StartStep);
    auto synced = WaitFirstSynced();
    co_await synced;
    // Set before the first limit is applied, so that RestoreLimits also covers a flow that ends
    // halfway through the calls below.
    _limited = true;
    if (_affector) {
        _affector->SetQuestsCount(QuestsCount);
        _affector->SetDailyOrdersCount(0);
        _affector->SetOrdersForBuildings(kitchenBuildingId);
    }
    // Has to follow the affector's call with 0. That call remembers the count to return to, and
    // this one then raises the limit to a single task: from a count of 5 the sequence is 5, 0, 1,
    // and the reset leads back to 5 if this was the first limit.
    if (_taskService) _taskService->SetActiveDailyTasksCount(1);

    int step = 0;
    // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
    UiInputBus::Send<std::string>(OpenBuildingForce, kitchenBuildingId);
    {
        // Touches stay locked until the view is ready and its pause is over, so the player can't
        // act on the opening panel before the first hint can be shown.
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        auto pause = eng::async::Delay(ViewSeconds, eng::TimeKind::Scaled, Token());
        co_await pause;
        lock->Dispose();
    }
    if (!UiHandler) throw std::runtime_error("no view");

    auto opened = WaitKitchenPanel();
    MergeTablePanelView* openedPanel = co_await opened;
    // Held as an ObjectRef since the player can close the panel during the later waits;
    // WaitOrderCompletion tests it again before each use. If the wait ran out it is empty from the
    // start, which ends in NoBoardExists below.
    eng::ObjectRef<MergeTablePanelView> panel(openedPanel);
    auto* boardImage =
        panel && panel->InputBoard() ? panel->InputBoard()->GetComponent<eng::RectTransform>() : nullptr;
    if (!boardImage) throw NoBoardExists();
    {
        // The scope sets how long the board stays raised above the overlay: through all the hints,
        // but no longer when the order step begins, which raises just one card.
        eng::rx::CompositeDisposable lifted;
        lifted.Add(TutorialHelpers::Overlay(&boardImage->gameObject(), TutorialHelpers::TutorialLayer,
                                            TutorialHelpers::BoardOverlayOrder));
        for (const HintTutorial& entry : HintTutorials) {
            // The index of the entry is also its number in the saved progress. With two entries
            // the hints are steps 0 and 1 and the order step gets 2, so inserting or reordering
            // entries changes the meaning of progress already saved.
            auto hint = Hint(entry, step, boardImage);
            co_await hint;
            // Saved as soon as the merge is done, before the event and the pause, so a game closed
            // during the pause doesn't ask for the same merge again.
            _passed.MarkPassed(step);
            ++step;
            // An entry without a readable key sends no event: all_of is true for an empty string
            // as well as for one of spaces. A key such as "merge_1" goes out as the step. The
            // unsigned char parameter matters, because isspace is undefined for negative char
            // values.
            const bool blank =
                std::all_of(entry.mergeElementEventKey.begin(), entry.mergeElementEventKey.end(),
                            [](unsigned char c) { return std::isspace(c) != 0; });
            if (!blank) SendEvent(TutorialEvents::MainTutorialStepCompleteEvent(entry.mergeElementEventKey));
            const auto lock = TouchLocker::Lock(this);
            auto pause = eng::async::Delay(PauseSeconds, eng::TimeKind::Scaled, Token());
            co_await pause;
            lock->Dispose();
        }
    }

    eng::async::Forget(UiHandler->HideMergeHints());
    auto order = WaitOrderCompletion(step, panel);
    co_await order;

    UiHandler->HideCanvas();
    // The handle of the delayed mark is kept over the pause and disposed only afterwards, so the
    // canvases have PublishSeconds to go away before the flow lets go of it.
    const auto mark =
        _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::_DailyTaskTutorialTEMP);
    auto publish = eng::async::Delay(PublishSeconds, eng::TimeKind::Scaled, Token());
    co_await publish;
    if (mark) mark->Dispose();
}

// The entry is taken by value, so the coroutine owns its copy while it is suspended. A step
// already passed returns before the board or the view is needed.
eng::async::Task<> DailyTask_TutorialHandler::Hint(HintTutorial tutor, int step,
                                                   eng::RectTransform* boardImage) {
    if (_passed.Contains(step)) co_return;
    IBoardTutorial& board = RequireBoardTutorial();
    DailyTask_UITutorial* view = UiHandler.Get();
    MergeCanvasHandler* canvas = view ? view->mergeCanvasHandler : nullptr;
    if (!canvas) throw std::runtime_error("the view has no merge canvas");

    // The board's own idle hint would compete with the hand.
    eng::rx::CompositeDisposable hinting;
    // The timer below holds a plain reference to the board, which can be destroyed while the hint
    // waits. The alive flag is shared and outlives the component, so it can be tested before the
    // reference is used. A board that isn't a Component has no flag, and its idle hints are then
    // not stopped.
    const auto* component = dynamic_cast<const eng::Component*>(&board);
    const std::shared_ptr<bool> boardAlive = component ? component->AliveFlag() : nullptr;
    eng::rx::Interval(StopHintsSeconds)
        .Subscribe([&board, boardAlive](const int64_t&) {
            if (boardAlive && *boardAlive) board.StopHintAnimations();
        })
        .AddTo(hinting);
    eng::async::Forget(view->ShowFirstCanvas());
    // One merge is passed per call, although the canvas takes a list, because each merge is a step
    // of its own with its own saved progress and event.
    canvas->Initialize(&board, kitchenBoardKey,
                       {MergeHint{tutor.CellFrom, tutor.CellTo, tutor.Item, tutor.mergeElementEventKey}},
                       _boardService, boardImage, view->UICamera());
    // The merge canvas limits the board to the two cells and lifts the limits on every way out.
    auto merged = canvas->StartMergeHints(Token());
    co_await merged;
}

eng::async::Task<MergeTablePanelView*> DailyTask_TutorialHandler::WaitKitchenPanel() {
    // Shared with the search callback and the wait's condition, so whichever of them is still
    // around after the race has a valid place to read or write.
    auto found = std::make_shared<eng::ObjectRef<MergeTablePanelView>>();
    const std::string building = kitchenBuildingId;
    const auto search = FindBuildingContext<MergeTablePanelView>(
        [building](MergeTablePanelView& view) { return view.BuildingId() == building; },
        [found](MergeTablePanelView& view) { *found = eng::ObjectRef<MergeTablePanelView>(&view); });
    auto shown = eng::async::WaitUntil([found] { return static_cast<bool>(*found); }, Token());
    auto limit = eng::async::Delay(PanelSeconds, eng::TimeKind::Scaled, Token());
    // Whichever comes first ends the wait. When the time limit wins, the result is null and not an
    // exception, so each caller decides: ShowTutorial reports a missing board and
    // WaitOrderCompletion throws.
    auto first = eng::async::WhenAny(shown, limit);
    co_await first;
    search->Dispose();
    co_return found->Get();
}

// Returns null when the panel has no strip or the strip has no cards. For a daily card at order 1
// and kitchen cards at 3 and 2, first ends as the daily card and kitchen as the one at 2, which
// wins.
WidgetOrderUIView* DailyTask_TutorialHandler::PointedCard(const MergeTablePanelView& panel) const {
    eng::GameObject* root = panel.OrdersRoot();
    const auto* strip = root ? root->GetComponent<BoardOrdersUIWidget>() : nullptr;
    if (!strip) return nullptr;
    // The kitchen's own order first in the strip's order, else the strip's first card.
    WidgetOrderUIView* first = nullptr;
    WidgetOrderUIView* kitchen = nullptr;
    for (WidgetOrderUIView* card : strip->Cards()) {
        if (!card) continue;
        const int at = card->Order().Value();
        // The cards' own order values decide, not their position in Cards(). The strict comparison
        // keeps the card met first when two values are equal.
        if (!first || at < first->Order().Value()) first = card;
        // A daily card never counts as the kitchen's own, even if its model names the kitchen, but
        // it can still be returned as the strip's first card.
        const bool own = !card->IsDaily && card->Model() && card->Model()->BuildingId() == kitchenBuildingId;
        if (own && (!kitchen || at < kitchen->Order().Value())) kitchen = card;
    }
    return kitchen ? kitchen : first;
}

// Points at a card and checks once per frame whether its order is completed, choosing another card
// when the current one disappears. The panel comes by value because it is replaced when the
// kitchen has to be opened again.
eng::async::Task<> DailyTask_TutorialHandler::WaitOrderCompletion(int currentStep,
                                                                  eng::ObjectRef<MergeTablePanelView> panel) {
    if (_passed.Contains(currentStep)) co_return;
    // A kitchen order already among the saved completions (a game ended after the order's commit,
    // before this tutorial's) is the outcome the step teaches: no card may come for it again.
    if (_orderService && _orderService->HasCompletedOrderOf(kitchenBuildingId)) co_return;
    DailyTask_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    eng::async::Forget(view->HideMergeHints());

    // Only the completion of the order pointed at ends the step.
    auto done = std::make_shared<bool>(false);
    // The id of the order pointed at, shared with the subscription so that a change of card takes
    // effect at once. While it is empty no completion counts.
    auto pointed = std::make_shared<std::string>();
    eng::rx::CompositeDisposable step;
    _taskService->OnOrderCompleted()
        .Subscribe([done, pointed](const OrderReadOnlyPtr& order) {
            if (order && !pointed->empty() && order->TaskId() == *pointed) *done = true;
        })
        .AddTo(step);
    eng::ObjectRef<WidgetOrderUIView> card;
    std::shared_ptr<eng::rx::IDisposable> lift;
    // The flag is tested before the card: a card that vanishes because its order was completed
    // ends the step here and isn't replaced by a pointer at the next one.
    while (!*done) {
        if (!card) {
            // First, or the card went without its order being completed: point at the card there is.
            if (lift) step.Remove(lift);
            lift = nullptr;
            // Cleared before the possible wait for the panel, so completing the former order in
            // the meantime doesn't end the step.
            pointed->clear();
            if (!panel) {
                // The player closed the kitchen: it is opened again.
                // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
                UiInputBus::Send<std::string>(OpenBuildingForce, kitchenBuildingId);
                auto reopened = WaitKitchenPanel();
                MergeTablePanelView* reopenedPanel = co_await reopened;
                panel = eng::ObjectRef<MergeTablePanelView>(reopenedPanel);
                if (!panel) throw std::runtime_error("the kitchen's panel did not open again");
            }
            // With no card in the strip yet, nothing is set and the search repeats on the next
            // frame. The reference to the card becomes empty when the card is destroyed, which
            // brings the loop back here.
            if (WidgetOrderUIView* next = PointedCard(*panel)) {
                card = eng::ObjectRef<WidgetOrderUIView>(next);
                *pointed = next->Id();
                lift = TutorialHelpers::Overlay(&next->gameObject(), TutorialHelpers::TutorialLayer,
                                                TutorialHelpers::BoardOverlayOrder);
                step.Add(lift);
                view->ShowOrderHint(&next->gameObject());
            }
        }
        auto frame = eng::async::NextFrame(Token());
        co_await frame;
    }
}

} // namespace game

namespace game {

// ---- the view's hints of the steps the flow does not take -------------------------------------

void DailyTask_UITutorial::KillTweens() {
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (pointer) eng::tween::TweenManager::Current().Kill(&pointer->transform(), true);
}

void DailyTask_UITutorial::ShowGeneratorClickHint() {
    eng::async::Forget(AffectCanvas(helloCanvas2, 1));
    // Tweens still running on the pointers are ended before a new target is given, so that they
    // don't go on moving a pointer that HandleUI has just placed.
    KillTweens();
    if (generatorPos) HandleUI(generatorPos->transform().Position());
}

// Unlike the two popup hints' hide methods below, this returns the canvas task, so awaiting it
// lasts until the canvas has changed.
eng::async::Task<> DailyTask_UITutorial::HideGeneratorHints() { return AffectCanvas(helloCanvas2, 0); }

// Without orderPos the text is still shown, just with no pointer.
void DailyTask_UITutorial::ShowNoEnergyHint() {
    eng::async::Forget(AffectCanvas(helloCanvas3, 1));
    KillTweens();
    if (orderPos) HandleUI(orderPos->transform().Position());
}

// The caller owns the returned handle and has to dispose it to stop the pointer; hiding the canvas
// doesn't do that.
std::shared_ptr<eng::rx::IDisposable> DailyTask_UITutorial::FollowWithGroup(eng::CanvasGroup* group,
                                                                            eng::GameObject* uiPosition) {
    std::shared_ptr<eng::rx::IDisposable> follow = HandleUI(uiPosition);
    eng::async::Forget(AffectCanvas(group, 1));
    return follow;
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
DailyTask_UITutorial::ShowInformPopupOpen(eng::GameObject* uiPosition) {
    co_return FollowWithGroup(openInfoPopupCanvas, uiPosition);
}

// Completes without waiting for the canvas, which goes on fading by itself; the same holds for
// HideClickBuildingInfo.
eng::async::Task<> DailyTask_UITutorial::HideInformPopupOpen() {
    eng::async::Forget(AffectCanvas(openInfoPopupCanvas, 0));
    co_return;
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
DailyTask_UITutorial::ShowClickBuildingInfo(eng::GameObject* uiPosition) {
    co_return FollowWithGroup(clickBuildingKeyCanvas, uiPosition);
}

eng::async::Task<> DailyTask_UITutorial::HideClickBuildingInfo() {
    eng::async::Forget(AffectCanvas(clickBuildingKeyCanvas, 0));
    co_return;
}

// ---- the steps the flow does not take -----------------------------------------------------------

eng::async::Task<> DailyTask_TutorialHandler::ProcessElementInfoPopup() {
    // Teaches the item info popup in two halves: point at the first order until the popup shows,
    // then at the popup's generators until it hides. Each half ends on a popup message and sends
    // its own event.
    DailyTask_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    IBus& popups = EventBusesProvider()->Get(GuiEventBusConstants::Popups::Key);
    // Gives null for messages about other popups, so that both subscriptions below react to the
    // element info popup alone.
    auto popupOf = [](const std::shared_ptr<BusData>& data) -> MergeElementInfoPopupController* {
        const auto* event = dynamic_cast<const PopupData*>(data.get());
        return event ? dynamic_cast<MergeElementInfoPopupController*>(event->Popup) : nullptr;
    };
    eng::rx::CompositeDisposable local;
    // Listening starts before the hint is shown, so a popup that opens while the canvas is still
    // appearing isn't missed. The first match clears the subscription.
    popups.OnTriggeredKey(GuiEventBusConstants::Popups::Showing)
        .Subscribe([this, popupOf, &local](const std::shared_ptr<BusData>& data) {
            if (MergeElementInfoPopupController* popup = popupOf(data)) {
                _infoPopup = popup;
                local.Clear();
            }
        })
        .AddTo(local);

    // A strip without cards ends the step quietly, with no event and no hint.
    eng::GameObject* orders = GameObjectIdentifier::Get(rootKitchenOrders);
    if (!orders || orders->ChildCount() == 0) co_return;
    // The last spawned element of the first card is the one raised. Its absence only costs the
    // overlay: the pointer follows the strip's root in either case.
    auto* card = orders->Child(0).GetComponentInChildren<WidgetOrderUIView>();
    eng::GameObject* info = card && !card->SpawnedElements.empty() && card->SpawnedElements.back()
                                ? card->SpawnedElements.back()->InfoElementRoot()
                                : nullptr;
    {
        eng::rx::CompositeDisposable lifted;
        if (info) lifted.Add(TutorialHelpers::Overlay(info));
        std::shared_ptr<eng::rx::IDisposable> pointing;
        {
            const auto lock = TouchLocker::Lock(this);
            auto shown = view->ShowInformPopupOpen(orders);
            pointing = co_await shown;
            lock->Dispose();
        }
        auto opened = eng::async::WaitUntil([this] { return static_cast<bool>(_infoPopup); }, Token());
        co_await opened;
        SendEvent(TutorialEvents::Item_i_click());
        if (pointing) pointing->Dispose();
        const auto lock = TouchLocker::Lock(this);
        auto hidden = view->HideInformPopupOpen();
        co_await hidden;
        lock->Dispose();
    }

    // A flag of its own is used for the wait, so the end doesn't hinge on _infoPopup, which also
    // becomes empty without any hiding message if the popup is destroyed.
    auto wasHidden = std::make_shared<bool>(false);
    popups.OnTriggeredKey(GuiEventBusConstants::Popups::Hiding)
        .Subscribe([this, popupOf, wasHidden, &local](const std::shared_ptr<BusData>& data) {
            if (!popupOf(data)) return;
            _infoPopup = nullptr;
            *wasHidden = true;
            local.Clear();
        })
        .AddTo(local);
    eng::GameObject* generators = _infoPopup ? _infoPopup->generatorsRoot : nullptr;
    eng::rx::CompositeDisposable lifted;
    if (generators) lifted.Add(TutorialHelpers::Overlay(generators));
    std::shared_ptr<eng::rx::IDisposable> pointing;
    {
        const auto lock = TouchLocker::Lock(this);
        auto shown = view->ShowClickBuildingInfo(generators);
        pointing = co_await shown;
        lock->Dispose();
    }
    auto closed = eng::async::WaitUntil([wasHidden] { return *wasHidden; }, Token());
    co_await closed;
    SendEvent(TutorialEvents::Item_popup_click());
    if (pointing) pointing->Dispose();
    const auto lock = TouchLocker::Lock(this);
    auto hidden = view->HideClickBuildingInfo();
    co_await hidden;
    lock->Dispose();
}

eng::async::Task<> DailyTask_TutorialHandler::WaitGeneratorClick(float boundEnergyValue,
                                                                 int resultEnergyValue, int currentStep) {
    // The last argument picks what ends the shared step: a change of the board here, the opening
    // of the energy popup in the variant below.
    return GeneratorStep(boundEnergyValue, resultEnergyValue, currentStep, false);
}

eng::async::Task<> DailyTask_TutorialHandler::WaitGeneratorClickWithNoEnergy(float boundEnergyValue,
                                                                             int resultEnergyValue,
                                                                             int currentStep) {
    return GeneratorStep(boundEnergyValue, resultEnergyValue, currentStep, true);
}

// Shows the generator hint and waits for one of two signals. The subscriptions and the overlay
// belong to the local step object, so the hold on the energy ends together with the wait.
eng::async::Task<> DailyTask_TutorialHandler::GeneratorStep(float boundEnergyValue, int resultEnergyValue,
                                                            int currentStep, bool byNoEnergy) {
    if (_passed.Contains(currentStep)) co_return;
    DailyTask_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    eng::GameObject* generator = GameObjectIdentifier::Get(HostelGenerator);
    view->KillTweens();
    eng::async::Forget(view->HideMergeHints());
    view->ShowGeneratorClickHint();

    auto done = std::make_shared<bool>(false);
    eng::rx::CompositeDisposable step;
    if (byNoEnergy) {
        UiInputBus::On(NoEnergyPopupOpenHandler::OpenNoEnergy)
            .Subscribe([done](const eng::rx::Unit&) { *done = true; })
            .AddTo(step);
    } else if (const auto board = _boardService ? _boardService->LoadBoard(dromBoardKey) : nullptr) {
        // The current board comes at once: only a change after it counts.
        auto subscribing = std::make_shared<bool>(true);
        board
            ->Subscribe([done, subscribing](const std::shared_ptr<const BoardConfigDto>&) {
                if (!*subscribing) *done = true;
            })
            .AddTo(step);
        *subscribing = false;
    }
    // While the step runs the energy is held at about resultEnergyValue.
    if (_energyProvider && _energyDecrementService) {
        // The callback keeps its own shares of both services, so it doesn't depend on the
        // handler's fields.
        const std::shared_ptr<IEnergyProvider> energy = _energyProvider;
        const std::shared_ptr<IEnergyDecrementService> decrement = _energyDecrementService;
        energy->Value()
            .Subscribe([energy, decrement, boundEnergyValue, resultEnergyValue](float value) {
                // With a bound of 5, a result of 3 and an energy of 12.7, Dec gets 12 - 3 = 9. If
                // that leaves 3.7, the next call finds it below the bound and passes 0, so the
                // correction doesn't repeat itself. The fraction is kept because only whole units
                // are taken.
                const bool above = energy->Value().Value() >= boundEnergyValue;
                decrement->Dec(above ? static_cast<int>(std::floor(value)) - resultEnergyValue : 0);
            })
            .AddTo(step);
    }
    // A missing generator object costs the overlay only; the step still waits for its signal.
    if (generator)
        step.Add(TutorialHelpers::Overlay(generator, TutorialHelpers::TutorialLayer,
                                          TutorialHelpers::BoardOverlayOrder));
    auto changed = eng::async::WaitUntil([done] { return *done; }, Token());
    co_await changed;
    // In the other variant the event is left to WaitNoEnergyPopup, which reports the popup once it
    // shows.
    if (!byNoEnergy) SendEvent(TutorialEvents::Dorms_produce_item());
}

eng::async::Task<> DailyTask_TutorialHandler::WaitNoEnergyPopup(int currentStep) {
    if (_passed.Contains(currentStep)) co_return;
    DailyTask_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    eng::async::Forget(view->HideMergeHints());
    eng::async::Forget(view->HideGeneratorHints());
    view->ShowNoEnergyHint();

    // The popup as it shows: one being made or parked in its pool is in the scene too, and its
    // hiding there resets what this step sets.
    eng::ObjectRef<NoEnergyPopupController> found;
    {
        // The search lives in its own scope and is dropped once a popup is found; found is
        // declared outside, so it outlives the callback that writes to it.
        eng::rx::Subscription search = FindPopup<NoEnergyPopupController>(
            nullptr, [&found](NoEnergyPopupController& shown) { found = &shown; });
        auto appeared = eng::async::WaitUntil([&found] { return found.Get() != nullptr; }, Token());
        co_await appeared;
    }
    NoEnergyPopupController* popup = found.Get();
    if (!popup) co_return; // gone in the frame it showed
    // Both flags are set on the popup already showing, so each run of the step has to set them
    // afresh.
    popup->IsFree.SetValue(true);
    popup->IsCloseAvailable.SetValue(false);
    SendEvent(TutorialEvents::Out_of_energy_shown());
    auto hiding = std::make_shared<bool>(false);
    eng::rx::CompositeDisposable reports;
    popup->OnSkip.Subscribe([this](const eng::rx::Unit&) { SendEvent(TutorialEvents::Energy_closed()); })
        .AddTo(reports);
    popup->OnBuy.Subscribe([this](const eng::rx::Unit&) { SendEvent(TutorialEvents::Energy_buy()); })
        .AddTo(reports);
    // The step ends when the popup starts to hide, not when it is gone, and the buy and skip
    // reports stop with it.
    popup->OnPopupStartHiding().Subscribe([hiding](IPopup*) { *hiding = true; }).AddTo(reports);
    auto hidden = eng::async::WaitUntil([hiding] { return *hiding; }, Token());
    co_await hidden;
}

// Opens a building's panel directly through its open handler. A key without a link, or a building
// without such a handler, skips the opening but not the wait, which then ends when the panel is
// opened in another way.
eng::async::Task<> DailyTask_TutorialHandler::OpenField(std::string buildingKey) {
    if (_locationLinksProvider) {
        const auto& links = _locationLinksProvider->GuidProviders();
        const auto found = links.find(buildingKey);
        auto* building = found != links.end() && found->second
                             ? found->second->gameObject().GetComponent<LocationBuildingHandler>()
                             : nullptr;
        if (auto* open = building ? building->GetHandler<BaseBuildingOpenHandler>() : nullptr)
            open->ForceOpen();
    }
    const auto lock = TouchLocker::Lock(this);
    // Looks through the active panels for the key itself, so a panel of another building that is
    // already open doesn't end the wait.
    auto panel = eng::async::WaitUntil(
        [buildingKey] {
            for (MergeTablePanelView* view : eng::FindActiveComponents<MergeTablePanelView>())
                if (view->BuildingId() == buildingKey) return true;
            return false;
        },
        Token());
    co_await panel;
    lock->Dispose();
}

} // namespace game
