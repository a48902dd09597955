/*
 * Runs the tutorial as one chain of awaited steps in ShowTutorial, from the quests window to the
 * filled order. Most waits poll a shared flag that a subscription or a tap callback sets, and the
 * flag is tested once before the await. Lifts, hints and order subscriptions are disposed at the
 * end of their step and are also put in Disposables(), so that a stop halfway can drop them.
 * _passed decides whether a start goes straight to Pass, while _limited and _boardFound tell the
 * clean-up what there is to undo.
 */
#include "game/tutorials/VN_T_2/VN_T_2_TutorialHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/data/IDataManager.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/tasks/ITaskConfigProvider.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/ZoneTap.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"

namespace game {

// Each service may be missing. The limits, the location and the daily task filter are then
// skipped, while a missing board service ends in NoBoardExists at the merge step. _passed is built
// without a data manager until this replaces it, so this has to run before Start loads the steps.
void VN_T_2_TutorialHandler::InjectFields(eng::di::Container& container) {
    _boardService = container.TryResolve<IBoardService>();
    _locationConfig = container.TryResolve<const LocationConfig>();
    _affector = container.TryResolve<ITutorialContextAffector>();
    _taskTypeProvider = container.TryResolve<ITaskTypeProvider>();
    _passed = TutorialStepProgress(container.TryResolve<IDataManager>(), ProgressKey);
}

void VN_T_2_TutorialHandler::Start() {
    // Loaded before the base starts, so that the record is there when ShowTutorial looks for
    // OrderDoneStep.
    _passed.Load();
    LateTutorial::Start();
}

void VN_T_2_TutorialHandler::RestoreLimits() {
    CleanUp();
    // The counts are reset only if this run set them: a start that went straight to Pass never
    // turns _limited on and leaves them alone. The board and the clock are handled above in either
    // case.
    if (!_limited || !_affector) return;
    _affector->ResetOrdersCount();
    _affector->ResetDailyOrdersCount();
    _affector->ResetOrdersForBuildings();
}

void VN_T_2_TutorialHandler::CleanUp() {
    // Looked up again: the board found earlier may have gone with its table since.
    if (_boardFound) LiftBoardRestrictions(false);
    GiveClockBack();
}

eng::async::Task<> VN_T_2_TutorialHandler::LockedDelay(double seconds) {
    const auto lock = TouchLocker::Lock(this);
    auto wait = eng::async::Delay(seconds, eng::TimeKind::Scaled, Token());
    co_await wait;
    lock->Dispose();
}

eng::async::Task<> VN_T_2_TutorialHandler::ShowTutorial() {
    auto synced = WaitFirstSynced();
    co_await synced;
    // Tested before the clock is held and the limits are set, so this path has neither to undo.
    if (_passed.Contains(OrderDoneStep)) {
        auto passed = Pass();
        co_await passed;
        co_return;
    }
    HoldClock();
    // Set before the first limit, so that a failure in any later step finds it on and
    // RestoreLimits resets them.
    _limited = true;
    if (_affector) {
        _affector->SetQuestsCount(1);
        _affector->SetDailyOrdersCount(0);
        _affector->SetOrdersForBuildings(buildingKey);
    }
    {
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        lock->Dispose();
    }
    auto entered = WaitEnterInContext();
    co_await entered;

    // The sawmill's table: its board, its generator and the first card of the sawmill's orders.
    _boardFound = false;
    eng::GameObject* boardImage = GameObjectIdentifier::Get(BoardImageKey);
    // _boardFound turns true only when both the image and the board exist; a failure here leaves
    // it false, and CleanUp then does not try to lift restrictions.
    if (!boardImage || !FindBoardTutorial()) throw NoBoardExists();
    _boardFound = true;
    eng::GameObject* generator = GameObjectIdentifier::Get(GeneratorKey);
    // The table is found by going up from the generator. A missing generator and one outside any
    // table both give an empty reference and the same error.
    const eng::ObjectRef<MergeTablePanelView> panel(
        generator ? generator->GetComponentInParent<MergeTablePanelView>(true) : nullptr);
    if (!panel) throw std::runtime_error(std::string("no merge table holds '") + GeneratorKey + "'");
    // Also true when the table is gone, so that the wait cannot hang on a destroyed panel; the
    // check after the wait tells the two cases apart. Any card ends the wait, and FindOrderCard
    // then picks one of the right building.
    const auto hasCards = [panel] {
        eng::GameObject* root = panel ? panel->OrdersRoot() : nullptr;
        return !panel || (root && !root->GetComponentsInChildren<WidgetOrderUIView>().empty());
    };
    auto cardsShown = eng::async::WaitUntil(hasCards, Token());
    if (!hasCards()) co_await cardsShown;
    if (!panel) throw std::runtime_error("the sawmill's table went before its order cards came");
    WidgetOrderUIView* found = FindOrderCard(*panel);
    if (!found) throw std::runtime_error(NoCardError);
    const eng::ObjectRef<WidgetOrderUIView> card(found);
    // A player faster than the tutorial may fill the card's order before the hand comes to it: that
    // is the outcome the tutorial teaches, and it counts as done.
    const std::string firstOrder = found->Model() ? found->Model()->TaskId() : std::string();
    // Shared, because the subscription is held by Disposables() and not by this coroutine's frame.
    // The order's id is copied above for the same reason, and because the card may be gone when
    // the event comes.
    auto firstDone = std::make_shared<bool>(false);
    Disposables().Add(_taskService->OnOrderCompleted()
                          .Where([firstOrder](const OrderReadOnlyPtr& done) {
                              return done && done->TaskId() == firstOrder;
                          })
                          .Subscribe([this, firstDone](const OrderReadOnlyPtr&) {
                              *firstDone = true;
                              MarkPassed(OrderDoneStep);
                          }));

    VN_T_2_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    {
        const TutorialHandle lift = TutorialHelpers::Overlay(&card->gameObject());
        // Kept in Disposables() for a stop during the two seconds of speech; the Dispose at the
        // end of the block is the normal way out.
        Disposables().Add(lift);
        const auto lock = TouchLocker::Lock(this);
        const auto hide = view->ShowDialogHelp();
        auto spoken = eng::async::Delay(DialogSeconds, eng::TimeKind::Scaled, Token());
        co_await spoken;
        if (hide) {
            auto hidden = hide->Hide(false);
            co_await hidden;
        }
        lock->Dispose();
        lift->Dispose();
    }
    {
        // The player merges freely: the lifted board and generator take the taps.
        const TutorialHandle image = TutorialHelpers::Overlay(boardImage, TutorialHelpers::TutorialLayer,
                                                              TutorialHelpers::BoardOverlayOrder);
        Disposables().Add(image);
        const TutorialHandle lifted = TutorialHelpers::Overlay(generator, TutorialHelpers::TutorialLayer,
                                                               TutorialHelpers::BoardOverlayOrder);
        Disposables().Add(lifted);
        // Takes the first order's flag as well: a player who fills that order while merging is not
        // held here until the listed elements lie on the board.
        auto merged = WaitMergedBlockingItems(firstDone);
        co_await merged;
        lifted->Dispose();
        image->Dispose();
    }
    // Does not shorten a later start: with this step alone recorded, ShowTutorial begins at the
    // quests window again, since it tests only OrderDoneStep.
    MarkPassed(MergedStep);
    // A card gone without its order filled (the strip made anew): the hand goes to a card of the
    // sawmill that is still there.
    eng::ObjectRef<WidgetOrderUIView> target = card;
    // If the first order is already filled, the hand is not shown at all. Otherwise each round
    // points at one card: should card A vanish unfilled, WaitOrderCompleted gives false, the
    // target is cleared and the next round may find card B. A's own completion still ends the loop
    // through firstDone.
    while (!*firstDone) {
        // With the table gone too, the target stays empty and the tutorial fails with the error
        // below.
        if (!target && panel) target = eng::ObjectRef<WidgetOrderUIView>(FindOrderCard(*panel));
        if (!target) throw std::runtime_error(NoCardError);
        auto completed = WaitOrderCompleted(*target.Get());
        const bool filled = co_await completed;
        if (filled) break;
        target = {};
    }

    auto passed = Pass();
    co_await passed;
}

eng::async::Task<> VN_T_2_TutorialHandler::Pass() {
    // The handle is held through the delay and disposed after it. ForceStop comes last because it
    // ends the handler whose token the delay uses.
    const auto mark = _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::VN_T_2);
    auto publish = eng::async::Delay(PublishDelaySeconds, eng::TimeKind::Scaled, Token());
    co_await publish;
    if (mark) mark->Dispose();
    CleanUp();
    ForceStop();
}

eng::async::Task<> VN_T_2_TutorialHandler::WaitEnterInContext() {
    // A window closed before its row was tapped is opened again, and the hand points at the row
    // anew: the step ends only with the tap.
    for (bool tappedAll = false; !tappedAll;) {
        eng::ObjectRef<QuestPopupController> popup;
        {
            const auto lock = TouchLocker::Lock(this);
            auto found = std::make_shared<bool>(false);
            // Watching starts before the window is asked for, so a window that opens at once is
            // not missed. One that shows up within the five frames below is used as it is, and no
            // request is sent.
            eng::rx::Subscription watch =
                FindPopup<QuestPopupController>({}, [&popup, found](QuestPopupController& shown) {
                    popup = eng::ObjectRef<QuestPopupController>(&shown);
                    *found = true;
                });
            auto frames = eng::async::Frames(PopupFrames, Token());
            co_await frames;
            // To OpenTaskPopupHandler: the quests window opens on its quests tab.
            if (!*found) UiInputBus::Send(OpenQuestsPopup);
            auto shown = eng::async::WaitUntil([found] { return *found; }, Token());
            if (!*found) co_await shown;
            watch.Dispose();
            lock->Dispose();
        }
        QuestsUIController* list = popup ? popup->GetQuestsUIController() : nullptr;
        std::vector<eng::ObjectRef<QuestElementUI>> rows;
        if (list)
            for (QuestElementUI* row : list->SpawnedElements())
                if (row && row->Model() && row->Model()->Id == QuestId) rows.emplace_back(row);
        // Assumed until a row disappears. A closed window or a list without the quest gives no
        // rows, so the flag stays true and the step goes on to its closing delay.
        tappedAll = true;
        for (const eng::ObjectRef<QuestElementUI>& row : rows) {
            if (!row) {
                tappedAll = false;
                break;
            }
            VN_T_2_UITutorial* view = UiHandler.Get();
            if (!view) throw std::runtime_error("no view");
            auto triggered = std::make_shared<bool>(false);
            // The tap is passed on to the row's own go action. The row is looked up again at that
            // moment, as it may have gone since the hand was shown.
            auto entered = view->ShowEnterContext(row->GoButtonRoot(), [row, triggered] {
                ZoneTap::PassOn([row] {
                    if (QuestElementUI* r = row.Get()) r->TryGo();
                });
                *triggered = true;
            });
            const std::shared_ptr<eng::rx::IDisposable> context = co_await entered;
            Disposables().Add(context);
            // A window closed meanwhile takes its rows: nothing is left to tap there.
            auto tapped = eng::async::WaitUntil([row, triggered] { return *triggered || !row; }, Token());
            if (!*triggered) co_await tapped;
            if (context) context->Dispose();
            // The wait ends on a tap or on the row's loss; no tap means the row went, and the
            // outer loop opens the window again.
            if (!*triggered) {
                // Hidden whole before the hand shows again.
                auto hide = view->HideEnterContext();
                co_await hide;
                tappedAll = false;
                break;
            }
            SendEvent(TutorialEvents::Tutorial1(GoStep));
            // Not awaited, unlike in the retry above: no hand has to show again here, so the fade
            // may overlap the locked delay that follows.
            eng::async::Forget(view->HideEnterContext());
        }
    }
    auto settle = LockedDelay(AfterQuestsSeconds);
    co_await settle;
}

// Returns at the first card whose order is already done, and falls back to the first suitable one.
// For cards in the order other building, daily task, unfilled X, fillable Y the result is Y;
// without Y it is X. Null means no root or no suitable card, and the callers turn it into
// NoCardError.
WidgetOrderUIView* VN_T_2_TutorialHandler::FindOrderCard(const MergeTablePanelView& panel) const {
    eng::GameObject* root = panel.OrdersRoot();
    if (!root) return nullptr;
    const std::string location = _locationConfig ? _locationConfig->LocationId() : std::string();
    WidgetOrderUIView* first = nullptr;
    for (WidgetOrderUIView* card : root->GetComponentsInChildren<WidgetOrderUIView>()) {
        const OrderReadOnlyPtr& model = card ? card->Model() : nullptr;
        if (!model || model->BuildingId() != buildingKey) continue;
        // Without a type provider daily tasks are not told apart and count as orders.
        if (_taskTypeProvider &&
            _taskTypeProvider->GetTaskType(location, model->TaskId()) == TaskType::DailyTask)
            continue;
        // An order the board holds already is what the player can fill now.
        if (model->IsDone().Value()) return card;
        if (!first) first = card;
    }
    return first;
}

eng::async::Task<> VN_T_2_TutorialHandler::WaitMergedBlockingItems(std::shared_ptr<bool> orderDone) {
    const auto board = _boardService ? _boardService->LoadBoard(sawmillBoardKey) : nullptr;
    if (!board) throw NoBoardExists();
    // Only ever set to true: once the board has held the elements, the step is over even if the
    // player merges them further before the next poll.
    auto held = std::make_shared<bool>(false);
    const std::vector<std::string> needed = _blockingItems.Items;
    eng::rx::Subscription watch =
        board->Subscribe([held, needed](const std::shared_ptr<const BoardConfigDto>& model) {
            if (model && CompleteChainHandler::HoldsNeeded(*model, needed)) *held = true;
        });
    auto merged = eng::async::WaitUntil([held, orderDone] { return *held || *orderDone; }, Token());
    if (!*held && !*orderDone) co_await merged;
    watch.Dispose();
}

// Reads all it needs from the card before the first await. Later only the ObjectRef is tested,
// since the card may be destroyed while this waits.
eng::async::Task<bool> VN_T_2_TutorialHandler::WaitOrderCompleted(WidgetOrderUIView& target) {
    VN_T_2_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    const std::string order = target.Model() ? target.Model()->TaskId() : std::string();
    eng::GameObject* parent =
        target.transform().Parent() ? &target.transform().Parent()->gameObject() : nullptr;
    const TutorialHandle lift = TutorialHelpers::Overlay(parent);
    Disposables().Add(lift);
    // Holds the order subscription and the pointer together, so one Dispose ends both, here or on
    // a stop.
    auto group = std::make_shared<eng::rx::CompositeDisposable>();
    Disposables().Add(group);
    // Only the pointed order ends the step; watched from before the hint shows, so that a tap while
    // the hand comes in counts.
    auto done = std::make_shared<bool>(false);
    group->Add(_taskService->OnOrderCompleted()
                   .Where([order](const OrderReadOnlyPtr& completed) {
                       return completed && completed->TaskId() == order;
                   })
                   .Subscribe([this, done](const OrderReadOnlyPtr&) {
                       *done = true;
                       MarkPassed(OrderDoneStep);
                   }));
    const eng::ObjectRef<WidgetOrderUIView> card(&target);
    auto hinted = view->ShowTransformClickHint(&target.HandOverPoint().transform());
    group->Add(co_await hinted);
    auto completed = eng::async::WaitUntil([done, card] { return *done || !card; }, Token());
    if (!*done && card) co_await completed;
    group->Dispose();
    lift->Dispose();
    // The flag alone decides: an order filled just as its card is removed still gives true, and
    // the caller does not look for another card.
    co_return *done;
}

void VN_T_2_TutorialHandler::Register(const eng::assets::AssetDatabase& assets) {
    VN_T_2_UITutorial::Register(assets);
    // buildingKey is not set here and keeps its default, the building's key; the board is loaded
    // by a separate key of its own.
    TutorialHandlerTemplates::RegisterWithView<VN_T_2_TutorialHandler, VN_T_2_UITutorial>(
        TemplateKey, [](eng::GameObject&, VN_T_2_TutorialHandler& handler) {
            handler.sawmillBoardKey = SawmillBoardKey;
            handler._blockingItems.Items = {"KVL_sawmill_lumbert_2", "KVL_sawmill_lumbert_3"};
        });
}

} // namespace game
