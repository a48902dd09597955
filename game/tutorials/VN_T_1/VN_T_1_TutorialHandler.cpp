/*
 * Runs a scripted tutorial as one coroutine. Start loads the stored progress and launches Run,
 * which awaits ShowTutorial and, on a failure, logs it, releases the touch locks and stops the
 * handler. ShowTutorial sets the limits, opens the building's panel, leads the player through
 * merges, a generator tap and an order, and then marks the tutorial passed. Merge steps already
 * recorded in _passed are not shown again. The waits use the handler's token, and a shared alive
 * flag is tested after many of them, because the handler may be stopped or gone when a coroutine
 * resumes.
 */
#include "game/tutorials/VN_T_1/VN_T_1_TutorialHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/TaskType.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/tasks/ITaskConfigProvider.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/BoardStepScope.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/MergeTablePanel.h"

namespace game {

namespace {

using TutorialEvents::MainTutorialStepCompleteEvent;
using TutorialEvents::Tutorial1;

// The shelter of the first location, its board and the merges its first tutorial leads: two
// blankets up their chain, a piece of furniture from the generator into the emptied cell, and
// that piece merged with its twin.
constexpr const char* ShelterKey = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
constexpr const char* ShelterBoardKey = "daf7d8ff-ccb5-4f12-a5e5-31b9381d4d8e-[hostel-board]";

} // namespace

void VN_T_1_TutorialHandler::Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                                       std::shared_ptr<IDataManager> dataManager,
                                       std::shared_ptr<IBoardService> boardService,
                                       std::shared_ptr<ITaskService> taskService,
                                       eng::di::Container& container) {
    BaseTutorial::Construct(container);
    _tutorialPassService = std::move(tutorialPassService);
    _boardService = std::move(boardService);
    _taskService = std::move(taskService);
    // The services fetched with TryResolve are optional: where this code calls one itself, it
    // tests the pointer first. The pass service and the task service are used without such a test
    // and have to be present.
    _affector = container.TryResolve<ITutorialContextAffector>();
    _locationConfig = container.TryResolve<const LocationConfig>();
    _ecsContext = container.TryResolve<IEcsContext>();
    _taskTypeProvider = container.TryResolve<ITaskTypeProvider>();
    _orderService = container.TryResolve<IOrderService>();
    _analyticsAdapter = container.TryResolve<IAnalyticsAdapter>();
    _passed = TutorialStepProgress(std::move(dataManager), ProgressKey);
    // Built last, since it takes the task service and the context stored above.
    _limits = TutorialLimits(container, _taskService, _ecsContext);
}

void VN_T_1_TutorialHandler::Start() {
    _passed.Load();
    eng::async::Forget(Run());
}

void VN_T_1_TutorialHandler::ForceStop() {
    // Only a tutorial that is neither finished nor already stopping gives its limits back. The
    // test has to come before the base class's stop.
    if (!_finished && !IsStopping()) Restore();
    // The limits stay for the next link after a normal end; the clock never does.
    _limits.GiveClockBack();
    BaseTutorial::ForceStop();
}

void VN_T_1_TutorialHandler::Restore() {
    // The resets run only if ShowTutorial got as far as setting the limits. Clearing the flag
    // afterwards keeps a second call from resetting them again.
    if (_limitsSet && _affector) {
        _affector->ResetOrdersForBuildings();
        _affector->ResetDailyOrdersCount();
    }
    _limitsSet = false;
    _limits.Restore();
}

void VN_T_1_TutorialHandler::SendEvent(const MainTutorialStepCompleteEvent& e) {
    // The line is logged even without an analytics adapter; if the event has no "step" parameter,
    // only the fixed part is written.
    const eng::sdk::Value* step = e.Params ? e.Params->Find("step") : nullptr;
    eng::Log::Warning(std::string(SendEventLine) + (step ? eng::sdk::TextForm(*step) : std::string()));
    if (_analyticsAdapter) _analyticsAdapter->SendEvent(e);
}

IBoardTutorial& VN_T_1_TutorialHandler::Board() {
    // Found on first use and then kept. Once the reference is empty, the next call looks the board
    // up again.
    if (!_boardView) _boardView = BoardRef(&RequireBoardTutorial());
    return *_boardView.Get();
}

VN_T_1_UITutorial& VN_T_1_TutorialHandler::View() const {
    // The view can go while the flow is waiting. The exception then reaches Run, which treats it
    // as a failed step unless the handler itself is stopping.
    VN_T_1_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("the view is gone");
    return *view;
}

void VN_T_1_TutorialHandler::ThrowIfStopped(const std::shared_ptr<bool>& alive) const {
    // The flag is shared with the calling coroutine and is tested first, because IsStopping needs
    // the handler to be still there.
    if (!*alive || IsStopping()) throw eng::async::OperationCanceled();
}

eng::async::Task<> VN_T_1_TutorialHandler::Run() {
    // Taken before the first wait, while the handler certainly exists; the catch block below
    // relies on it.
    const std::shared_ptr<bool> alive = AliveFlag();
    std::exception_ptr failure;
    try {
        auto flow = ShowTutorial();
        co_await flow;
        co_return;
    } catch (...) {
        // The handler's own stop cancels the flow's waits: that is no failure.
        if (!*alive || IsStopping()) co_return;
        failure = std::current_exception();
    }
    // ShowTutorial sets _step ahead of each stage, so a failure in the second merge is logged with
    // "at merge 1".
    eng::Log::Exception(failure, std::string(TemplateKey) + " at " + _step);
    // Whatever the failed step held is released with it; what other owners left is not ours.
    TouchLocker::UnlockAll(static_cast<const eng::Component*>(this));
    if (VN_T_1_UITutorial* view = UiHandler.Get())
        TouchLocker::UnlockAll(static_cast<const eng::Component*>(view));
    // For a failure before the "passed" stage _finished is still false, so this call also gives
    // the limits back.
    ForceStop();
}

eng::async::Task<> VN_T_1_TutorialHandler::ShowTutorial() {
    const std::shared_ptr<bool> alive = AliveFlag();
    _step = "limits";
    _limits.BeforeQuestLimit();
    // Set before the affector is touched, so a stop or failure from here on makes Restore reset
    // whatever was applied.
    _limitsSet = true;
    if (_affector) {
        _affector->SetQuestsCount(1);
        _affector->SetDailyOrdersCount(0);
        _affector->SetOrdersForBuildings(hostelBuildingId);
    }
    _limits.StopClock();
    // The player may fill the shelter's order while the hand is still on the board: that is the
    // outcome the order step teaches.
    {
        // The subscription gets its own copies of these values, so of the handler's state it uses
        // only _orderDoneAhead, and that after testing the alive flag.
        const std::string shelter = hostelBuildingId;
        const std::string locationId = _locationConfig ? _locationConfig->LocationId() : std::string();
        const std::shared_ptr<ITaskTypeProvider> types = _taskTypeProvider;
        Disposables().Add(_taskService->OnOrderCompleted().Subscribe(
            [this, alive, shelter, locationId, types](const OrderReadOnlyPtr& order) {
                // Orders of other buildings do not count, nor do daily tasks. Without a type
                // provider the daily test is skipped and any order of this building counts.
                if (!*alive || !order || order->BuildingId() != shelter) return;
                if (types && types->GetTaskType(locationId, order->TaskId()) == TaskType::DailyTask) return;
                _orderDoneAhead = true;
            }));
    }

    _step = "view";
    {
        // The lock ends with the block, also when preparing the view throws.
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        auto prepare = PrepareView();
        co_await prepare;
    }

    _step = "panel";
    eng::ObjectRef<MergeTablePanelView> panel;
    {
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
        UiInputBus::Send<std::string>(OpenBuildingForce, hostelBuildingId);
        // The request to open the panel has gone out by now; PanelView waits until a panel with
        // this building's id turns up.
        auto find = PanelView();
        panel = co_await find;
        ThrowIfStopped(alive);
    }

    _step = "board";
    // Emptied so that the next call of Board() searches again now that the panel is open, instead
    // of using a board found earlier.
    _boardView = BoardRef();
    _boardImage = GameObjectIdentifier::Get(BoardImageKey);
    if (!_boardImage) throw NoBoardExists();
    // An inactive picture leaves this null. ShowMergeHint then throws NoBoardExists, but only for
    // a merge that is not yet recorded as passed.
    _activeBoardImage = _boardImage->ActiveSelf() ? _boardImage->GetComponent<eng::RectTransform>() : nullptr;
    View().HideAll();
    // The two opening merges are addressed by index below, so a shorter list has to be refused
    // here.
    if (HintTutorialsHostel.size() < 2)
        throw std::runtime_error("the template has " + std::to_string(HintTutorialsHostel.size()) +
                                 " opening merges, two are needed");

    _step = "merge 0";
    auto first = MergeStep(HintTutorialsHostel[0], 0, true);
    co_await first;
    _step = "merge 1";
    auto second = MergeStep(HintTutorialsHostel[1], 1, false);
    co_await second;

    _step = "generator";
    View().HideAll();
    auto generator = WaitGeneratorClick(GeneratorClickItem, GeneratorStep);
    co_await generator;
    ThrowIfStopped(alive);
    View().HideAll();

    // The generator tap and the first merge after it share the number GeneratorStep. The tap
    // records nothing itself; the merge marks the number for both. A game that ends between the
    // two therefore comes back to the tap, which passes over an element already lying in its cell.
    for (size_t i = 0; i < HintTutorialsHostelAfterGeneratorClicked.size(); ++i) {
        const int step = GeneratorStep + static_cast<int>(i);
        _step = "merge " + std::to_string(step);
        auto merge = MergeStep(HintTutorialsHostelAfterGeneratorClicked[i], step, false);
        co_await merge;
    }

    _step = "order";
    // A shelter order already completed before this start (a game ended between the order's
    // commit and the tutorial's) is the outcome the step teaches: no card may come for it again.
    if (_orderService && _orderService->HasCompletedOrderOf(hostelBuildingId)) _orderDoneAhead = true;
    // The order step is reported on both paths: here when the order was filled early, otherwise at
    // the end of PointAtOrder.
    if (_orderDoneAhead) {
        SendEvent(Tutorial1(OrderCompleteStep));
    } else {
        // The panel was found several waits ago and may have closed since, which is why it is held
        // as a reference that can turn empty.
        if (!panel) throw std::runtime_error("the shelter's panel has closed");
        auto order = PointAtOrder(*panel);
        co_await order;
        ThrowIfStopped(alive);
    }

    _step = "passed";
    // Stored and saved now; published when the handle goes, a second on (or at a stop before).
    _finished = true;
    const auto mark = _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::VN_T_1);
    // Handed over before the wait, because a cancelled wait leaves the coroutine before the
    // Dispose at its end.
    Disposables().Add(mark);
    View().HideAll();
    auto wait = eng::async::Delay(PublishDelaySeconds, eng::TimeKind::Scaled, Token());
    co_await wait;
    mark->Dispose();
}

eng::async::Task<> VN_T_1_TutorialHandler::MergeStep(const MergeHint& hint, int step, bool firstMerge) {
    const std::shared_ptr<bool> alive = AliveFlag();
    // The parameter refers to an entry in one of the handler's lists. The copy stays valid across
    // the wait, whatever happens to the list.
    const MergeHint held = hint;
    auto merge = ShowMergeHint(dromBoardKey, _activeBoardImage, {held}, _boardImage, step);
    co_await merge;
    ThrowIfStopped(alive);
    // Done or skipped, the step is recorded and reported again.
    MarkPassed(step);
    if (!held.mergeElementEventKey.empty())
        SendEvent(MainTutorialStepCompleteEvent(held.mergeElementEventKey));
    if (firstMerge) SendEvent(Tutorial1(FirstMergeStep));
}

eng::async::Task<> VN_T_1_TutorialHandler::ShowMergeHint(const std::string& boardKey,
                                                         eng::RectTransform* activeBoardImage,
                                                         std::vector<MergeHint> mergeHints,
                                                         eng::GameObject* image, int step) {
    // A recorded step returns before anything is looked up, so it needs neither a board nor its
    // picture.
    if (_passed.Contains(step)) co_return;
    IBoardTutorial& board = Board();
    // The hand is placed on the board's picture: without one the merge cannot be shown.
    if (!activeBoardImage) throw NoBoardExists();
    {
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        // This lock covers only the frames in which the board settles. It is gone before the hint
        // appears, as the player has to make the merge.
        auto settle = eng::async::Frames(BoardSettleFrames, Token());
        co_await settle;
    }
    // The overlay and the silencer live until the hint's task ends, whether it completes or
    // throws, and are then destroyed in reverse order.
    eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(image));
    BoardHintsSilencer quiet(_boardView);
    auto hints = View().ShowMergeHint(&board, boardKey, std::move(mergeHints), _boardService,
                                      activeBoardImage, Token());
    co_await hints;
}

eng::async::Task<>
VN_T_1_TutorialHandler::WaitGeneratorClick(std::vector<GeneratorWhiteListItem> generatorWhiteList,
                                           int currentStep) {
    const std::shared_ptr<bool> alive = AliveFlag();
    if (_passed.Contains(currentStep)) co_return;
    IBoardTutorial& board = Board();
    // A copy of the reference for the clean-up below, which must not reach through the handler to
    // find the board.
    const BoardRef held = _boardView;
    const eng::ObjectRef<eng::GameObject> generator(GameObjectIdentifier::Get(GeneratorKey));
    View().HideAll();
    for (const GeneratorWhiteListItem& item : generatorWhiteList) {
        const auto property = _boardService ? _boardService->LoadBoard(dromBoardKey) : nullptr;
        if (!property) throw NoBoardExists();
        // The chosen element already in its cell is this tap's output, kept by a game that ended
        // before the step was recorded: the cell is taken, so the generator could not put it there
        // again.
        const auto now = property->Value();
        const auto chosen = now ? now->GetCell(item.CellId) : nullptr;
        if (chosen && chosen->Element && chosen->Element->ElementId() == item.Element) continue;
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        // The generator's output is the first update of the board that holds one more of the chosen
        // element than the board held now; an update by something else (an order filled meanwhile
        // takes its element off the board) is not.
        auto produced = std::make_shared<bool>(false);
        const std::string element = item.Element;
        // The element is captured by value because the subscription keeps a copy of this function.
        // A null board counts as zero, and empty cells are passed over.
        const auto count = [element](const std::shared_ptr<const BoardConfigDto>& model) {
            int found = 0;
            if (model)
                for (const auto& cell : model->Cells())
                    if (cell && cell->Element && cell->Element->ElementId() == element) ++found;
            return found;
        };
        // Taken before subscribing, as the baseline for every update. With one such element on the
        // board, an update that still shows one leaves the flag unset, and an update that shows
        // two sets it.
        const int before = count(property->Value());
        eng::rx::Subscription watch = property->Subscribe(
            [produced, before, count](const std::shared_ptr<const BoardConfigDto>& model) {
                if (count(model) > before) *produced = true;
            });
        eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(generator.Get()));
        // The forced output is in place before the touch lock is released, so it already applies
        // to the player's first tap.
        board.AssignGeneratorWhiteList({{item.CellId, item.Element}});
        // Clears the forced output also when a wait below is cancelled or throws. The board may be
        // gone by then, so the reference is tested first.
        ScopeExit unforce([held] {
            if (IBoardTutorial* live = held.Get()) live->AssignGeneratorWhiteList({});
        });
        eng::rx::ScopedDisposable pointer;
        {
            auto show = View().ShowTransformClickHint(generator.Get());
            // The handle is stored before the stop check, so a stop noticed there still removes
            // the pointer.
            pointer.Reset(co_await show);
            ThrowIfStopped(alive);
        }
        // Input stays blocked until the pointer is shown; from here the player can tap the
        // generator.
        lock.Dispose();
        auto tapped = eng::async::WaitUntil([produced] { return *produced; }, Token());
        co_await tapped;
        // Clean-up in a fixed order, with the forced output cleared first, before the next item
        // sets its own. The scope objects do the same work on the paths that leave by an
        // exception.
        unforce.Run();
        pointer.Dispose();
        lift.Dispose();
        watch.Dispose();
    }
    View().HideAll();
}

eng::async::Task<MergeTablePanelView*> VN_T_1_TutorialHandler::PanelView() {
    const std::shared_ptr<bool> alive = AliveFlag();
    eng::ObjectRef<MergeTablePanelView> found;
    const std::string key = hostelBuildingId;
    // The search writes into the local variable above, so its handle is declared after that
    // variable and is destroyed before it. A panel without a building id is refused explicitly;
    // otherwise it would match an empty key.
    eng::rx::ScopedDisposable search(FindBuildingContext<MergeTablePanelView>(
        [key](MergeTablePanelView& view) { return !view.BuildingId().empty() && view.BuildingId() == key; },
        [&found](MergeTablePanelView& view) { found = &view; }));
    auto wait = eng::async::WaitUntil([&found] { return found.Get() != nullptr; }, Token());
    co_await wait;
    ThrowIfStopped(alive);
    // A bare pointer, which the caller puts straight into a reference that notices when the panel
    // goes.
    co_return found.Get();
}

eng::async::Task<> VN_T_1_TutorialHandler::PointAtOrder(MergeTablePanelView& panelView) {
    const std::shared_ptr<bool> alive = AliveFlag();
    const eng::ObjectRef<MergeTablePanelView> panel(&panelView);
    std::vector<WidgetOrderUIView*> cards;
    // The cards may appear some frames after the panel, so the list is read once per frame until
    // it has at least one. The panel is tested again each time, as it can close during the wait.
    while (true) {
        if (!panel) throw std::runtime_error("the shelter's panel has closed");
        eng::GameObject* ordersRoot = panel->OrdersRoot();
        if (!ordersRoot) throw std::runtime_error("the shelter's panel has no orders");
        cards = ordersRoot->GetComponentsInChildren<WidgetOrderUIView>(true);
        if (!cards.empty()) break;
        auto frame = eng::async::NextFrame(Token());
        co_await frame;
    }
    const std::string locationId = _locationConfig ? _locationConfig->LocationId() : std::string();
    WidgetOrderUIView* card = nullptr;
    // Takes the first card that is not a daily task and whose order belongs to this building.
    // Without a type provider no card counts as daily; a card without a model is skipped.
    for (WidgetOrderUIView* candidate : cards) {
        const bool daily = _taskTypeProvider &&
                           _taskTypeProvider->GetTaskType(locationId, candidate->Id()) == TaskType::DailyTask;
        const auto& model = candidate->Model();
        if (daily || !model || model->BuildingId() != hostelBuildingId) continue;
        card = candidate;
        break;
    }
    if (!card) throw std::runtime_error("the shelter's panel shows no order of the shelter");

    // Only the pointed order ends the step.
    const std::string orderId = card->Id();
    // Shared with the callback, which therefore needs neither the handler nor this coroutine's
    // frame.
    auto completed = std::make_shared<bool>(false);
    // Subscribed before the pointer is shown, so an order filled while the hint is still appearing
    // ends the step too.
    eng::rx::Subscription watch =
        _taskService->OnOrderCompleted().Subscribe([completed, orderId](const OrderReadOnlyPtr& order) {
            if (order && order->TaskId() == orderId) *completed = true;
        });
    eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(
        &card->gameObject(), TutorialHelpers::TutorialLayer, TutorialHelpers::BoardOverlayOrder));
    View().HideAll();
    eng::rx::ScopedDisposable pointer;
    {
        auto show = View().ShowTransformClickHint(&card->gameObject());
        pointer.Reset(co_await show);
        ThrowIfStopped(alive);
    }
    auto done = eng::async::WaitUntil([completed] { return *completed; }, Token());
    co_await done;
    watch.Dispose();
    pointer.Dispose();
    SendEvent(Tutorial1(OrderCompleteStep));
    lift.Dispose();
}

// Registers the view's assets first, then the handler template with the values ShowTutorial works
// through.
void VN_T_1_TutorialHandler::Register(const eng::assets::AssetDatabase& assets) {
    VN_T_1_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<VN_T_1_TutorialHandler, VN_T_1_UITutorial>(
        TemplateKey, [](eng::GameObject&, VN_T_1_TutorialHandler& handler) {
            handler.hostelBuildingId = ShelterKey;
            handler.dromBoardKey = ShelterBoardKey;
            // The cells form a chain: the first merge goes from 24 to 17, the second from 17 to
            // 25, which empties 17. The generator then fills 17, and the last merge goes from 17
            // to 23. A change to one cell has to be carried through the other entries.
            handler.HintTutorialsHostel = {{24, 17, "KVL_hostel_blanket_2", ""},
                                           {17, 25, "KVL_hostel_blanket_3", ""}};
            handler.GeneratorClickItem = {{17, "KVL_hostel_furniture_1"}};
            handler.HintTutorialsHostelAfterGeneratorClicked = {{17, 23, "KVL_hostel_furniture_2", ""}};
        });
}

} // namespace game
