/*
 * Runs the sawmill lesson as one coroutine, ShowTutorial, which awaits the steps numbered 0 to 4
 * in order and records each in _passed as it ends. A step already recorded returns at once, while
 * opening the field and raising the overlays happen on every run, because the later steps work on
 * the live board. Result1 to Result3 narrow what the board accepts and wait in WaitBoardCell for
 * an element in a cell; Result4 waits for a completed order. Scoped handles undo locks and
 * overlays when the coroutine unwinds, and OnStop does the rest, with _finished telling a normal
 * end from an interrupted one.
 */
#include "game/tutorials/board_open/BoardOpen_TutorialHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/BoardStepScope.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/MergeTablePanel.h"

namespace game {

namespace {

// The sawmill of the first location; the camera stops a little below it, at the distance the
// location's cameras keep from the settlement.
constexpr const char* SawmillKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
// Added to the building's position to get the camera's goal: a building at (100, 200, 0) puts the
// camera at (100, 140, -100).
const eng::Vector3 SawmillCameraOffset{0, -60, -100};
// Lumber1 is what the generator is made to produce in step 3; Lumber2 and Lumber3 are what the
// first and the second merge must leave on the board.
constexpr const char* Lumber1 = "KVL_sawmill_lumbert_1";
constexpr const char* Lumber2 = "KVL_sawmill_lumbert_2";
constexpr const char* Lumber3 = "KVL_sawmill_lumbert_3";

// The open merge table panel of the building, in a loaded scene; null while there is none.
MergeTablePanelView* FindPanel(const std::string& buildingKey) {
    // Polled by OpenField through WaitUntil, so having no scene manager yet is an ordinary "not
    // there" and not an error.
    if (!eng::SceneManager::HasCurrent()) return nullptr;
    for (eng::Scene* scene : eng::SceneManager::Current().Scenes())
        for (eng::GameObject* root : scene->RootObjects())
            for (MergeTablePanelView* panel : root->GetComponentsInChildren<MergeTablePanelView>())
                if (panel->BuildingId() == buildingKey) return panel;
    return nullptr;
}

// Does nothing when either object is missing, so the anchor then keeps the position it had.
void PlaceOver(eng::GameObject* anchor, eng::GameObject* target) {
    if (anchor && target) anchor->transform().SetPosition(BaseUpgrade_UITutorial::CentreOf(target));
}

} // namespace

// Replaces the _passed built with a null data manager by one that can reach the storage. This has
// to happen before BeforeFlow loads the progress, or Load would find no manager and leave the list
// empty. The affector may be null, and its users check for that.
void BoardOpen_TutorialHandler::Construct(std::shared_ptr<IBoardService> boardService,
                                          std::shared_ptr<ITaskService> taskService,
                                          eng::di::Container& container) {
    ComponentTutorialHandlerBase::Construct(container);
    _boardService = std::move(boardService);
    _taskService = std::move(taskService);
    _locationConfig = container.TryResolve<const LocationConfig>();
    _ecsContext = container.TryResolve<IEcsContext>();
    _affector = container.TryResolve<ITutorialContextAffector>();
    _passed = TutorialStepProgress(container.TryResolve<IDataManager>(), ProgressKey);
    _limits = TutorialLimits(container, _taskService, _ecsContext);
}

// Gives null in three cases: no links for the location, no entry under the key, or an entry whose
// provider is null. RequireLinked turns that null into an error that names the key.
eng::GameObject* BoardOpen_TutorialHandler::Linked(const std::string& key) const {
    const auto& links = LocationLinksProvider();
    if (!links) return nullptr;
    const auto& providers = links->GuidProviders();
    const auto found = providers.find(key);
    return found != providers.end() && found->second ? &found->second->gameObject() : nullptr;
}

eng::GameObject& BoardOpen_TutorialHandler::RequireLinked(const std::string& key) const {
    eng::GameObject* object = Linked(key);
    if (!object) throw std::runtime_error("no scene object '" + key + "'");
    return *object;
}

// The view is looked up anew at each use instead of being held across a co_await, because it can
// be destroyed while a step is suspended. The throw then ends the flow. Board() follows the same
// pattern.
BoardOpen_UITutorial& BoardOpen_TutorialHandler::Ui() const {
    BoardOpen_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("the view is gone");
    return *view;
}

IBoardTutorial& BoardOpen_TutorialHandler::Board() const {
    IBoardTutorial* board = _boardView.Get();
    if (!board) throw NoBoardExists();
    return *board;
}

// Tolerates a missing board, unlike Board(), since OnStop calls it at moments when the board may
// never have been found or is already gone. The lock view is refreshed last, after the three lists
// have been cleared.
void BoardOpen_TutorialHandler::LiftBoardRestrictions() const {
    IBoardTutorial* board = _boardView.Get();
    if (!board) return;
    board->AssingClickWhitelist(std::nullopt);
    board->AssignMoveWhiteList(std::nullopt);
    board->AssignGeneratorWhiteList({});
    board->UpdateLockView();
}

// The restrictions must be lifted before _boardView is emptied, because the lifting goes through
// that reference and would otherwise return without doing anything.
void BoardOpen_TutorialHandler::OnStop() {
    // The sawmill's board is nobody's tutorial board any more.
    LiftBoardRestrictions();
    _boardView = BoardRef();
    // The limits stay for the next link after a normal end; the clock never does.
    _limits.GiveClockBack();
    // _finished is set before the publish delay, so a stop within that last second also counts as
    // a normal end and leaves the limits in place.
    if (_finished) return;
    // Stopped before its end: the settlement as the tutorial found it.
    if (_limitsSet && _affector) {
        _affector->ResetOrdersForBuildings();
        _affector->ResetDailyOrdersCount();
    }
    _limitsSet = false;
    _limits.Restore();
}

eng::async::Task<> BoardOpen_TutorialHandler::ShowTutorial() {
    _limits.StopClock();
    _limits.BeforeQuestLimit();
    // Set before the first wait, so that a stop during the delay or the loading of the view
    // already resets the order limits in OnStop.
    _limitsSet = true;
    if (_affector) {
        _affector->SetOrdersForBuildings(firePlaceKey);
        _affector->SetQuestsCount(0);
        _affector->SetDailyOrdersCount(0);
    }
    {
        // The braces end this lock before ShowClickOnSawmill, which needs the player's tap. The
        // same shape is used around OpenField below.
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        auto wait = eng::async::Delay(ViewDelaySeconds, eng::TimeKind::Scaled, Token());
        co_await wait;
        auto load = LoadView();
        co_await load;
    }

    auto click = ShowClickOnSawmill(0);
    co_await click;
    // Reached for a skipped step as well, where it leaves the list unchanged. With [0,1] stored,
    // step 0 is skipped, the field is opened, Result1 returns at once and Result2 is the first
    // step played; the list then becomes [0,1,2].
    MarkPassed(0);
    _currentStep = 1;

    {
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        auto open = OpenField();
        co_await open;
        auto hold = eng::async::Delay(OpenFieldHoldSeconds, eng::TimeKind::Scaled, Token());
        co_await hold;
    }

    // Declared at function level, so the view stays raised through all the board steps and is
    // lowered even if one of them throws.
    eng::rx::ScopedDisposable viewLift(TutorialHelpers::Overlay(&Ui().gameObject()));
    // The picture and the board are looked up only now, after OpenField has waited for the panel;
    // both are required, and without either the flow ends with NoBoardExists.
    eng::GameObject* boardImage = GameObjectIdentifier::Get(BoardImageKey);
    if (!boardImage) throw NoBoardExists();
    _boardView = BoardRef(FindBoardTutorial());
    if (!_boardView) throw NoBoardExists();
    BoardHintsSilencer quiet(_boardView);
    eng::rx::ScopedDisposable imageLift(TutorialHelpers::Overlay(boardImage, TutorialHelpers::TutorialLayer,
                                                                 TutorialHelpers::BoardOverlayOrder));
    PlaceHandAnchors(*boardImage);

    auto first = Result1(1);
    co_await first;
    MarkPassed(1);
    auto second = Result2(2);
    co_await second;
    MarkPassed(2);
    _currentStep = 3;
    // The whole picture is raised only for the two merges. Result3 and Result4 each raise just the
    // object they point at.
    imageLift.Dispose();
    eng::async::Forget(Ui().HideMergeHints());

    auto produce = Result3(3);
    co_await produce;
    MarkPassed(3);
    auto order = Result4(4);
    co_await order;
    MarkPassed(4);
    _currentStep = 5;

    // Stored and saved now; published when the handle goes, a second on (or at a stop before).
    _finished = true;
    const auto mark = TutorialPassService()->MarkTutorialPassedDelayed(TutorialConstants::BoardOpenTutorial);
    // Handing the mark to Disposables lets a stop during the delay publish it; on the normal path
    // it is disposed explicitly after the wait.
    Disposables().Add(mark);
    eng::async::Forget(Ui().HideAllCanvases());
    auto wait = eng::async::Delay(PublishDelaySeconds, eng::TimeKind::Scaled, Token());
    co_await wait;
    mark->Dispose();
    quiet.Stop();
    viewLift.Dispose();
    LiftBoardRestrictions();
}

eng::async::Task<> BoardOpen_TutorialHandler::ShowClickOnSawmill(int step) {
    if (_passed.Contains(step)) co_return;
    eng::GameObject* dragController = GameObjectIdentifier::Get(CameraDragKey);
    if (!dragController) throw std::runtime_error(std::string("no scene object '") + CameraDragKey + "'");
    // The player cannot drag the camera away while it flies and the sawmill is pointed at.
    dragController->SetActive(false);
    // Runs on every way out, including a cancelled flight or tap. It holds an ObjectRef and not
    // the plain pointer, because the scene may have destroyed the controller by then.
    ScopeExit reactivate([held = eng::ObjectRef<eng::GameObject>(dragController)] {
        if (held) held->SetActive(true);
    });
    eng::GameObject& camera = RequireLinked(CameraKey);
    eng::GameObject& building = RequireLinked(buildingKey);
    eng::Transform* moved = &camera.transform();
    const eng::Vector3 target = building.transform().Position() + cameraOffset;
    auto tween = eng::tween::To([moved] { return moved->Position(); },
                                [moved](eng::Vector3 position) { moved->SetPosition(position); }, target,
                                CameraFlightSeconds);
    tween->SetTarget(moved);
    auto flight = eng::tween::AwaitCompletion(tween, Token());
    co_await flight;

    // Declared outside the block so that it outlives the lock: the hand keeps following the
    // building until this coroutine ends, and the handle's disposal then stops it and hides the
    // vignette. That must come before Result1, whose loop moves the same hand.
    eng::rx::ScopedDisposable pointer;
    {
        eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        pointer.Reset(Ui().ShowOpenSawmill(&building));
        auto hold = eng::async::Delay(HintHoldSeconds, eng::TimeKind::Scaled, Token());
        co_await hold;
    }
    // The zone is enabled only after the hold. Nothing is awaited between enabling it and
    // listening for the tap.
    Ui().EnableClickZone();
    auto tapped = eng::async::FirstValue(Ui().OnZoneClicked(), Token());
    co_await tapped;
    Ui().DisableClickZone();
    eng::async::Forget(Ui().HideAllCanvases());
}

// Asks the building to open if it has a suitable handler, then waits until the panel is found in a
// loaded scene. A missing building or handler raises no error here; the wait then goes on until a
// panel appears or the token cancels it.
eng::async::Task<> BoardOpen_TutorialHandler::OpenField() {
    if (eng::GameObject* building = Linked(buildingKey)) {
        auto* handler = building->GetComponent<LocationBuildingHandler>();
        auto* open = handler ? handler->GetHandler<BaseBuildingOpenHandler>() : nullptr;
        if (open) open->ForceOpen();
    }
    eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    // Copied so that the polling lambda owns its key and does not reach into the handler.
    const std::string key = buildingKey;
    auto panel = eng::async::WaitUntil([key] { return FindPanel(key) != nullptr; }, Token());
    co_await panel;
}

// Turns each cell's viewport point into a world point on the board picture and moves the matching
// anchor there. The hand's loops read these anchors when they start, so this must run before
// Result1. A cell without a viewport point is skipped and its anchor stays where it was.
void BoardOpen_TutorialHandler::PlaceHandAnchors(eng::GameObject& boardImage) const {
    const auto* rect = boardImage.GetComponent<eng::RectTransform>();
    IBoardTutorial* board = _boardView.Get();
    BoardOpen_UITutorial* view = UiHandler.Get();
    if (!rect || !board || !view) return;
    const std::pair<eng::GameObject*, int> anchors[] = {
        {view->handPos1, FirstFrom}, {view->handPos2, FirstTo}, {view->handPos3, SecondTo}};
    for (const auto& [anchor, cell] : anchors) {
        eng::Vector2 viewport;
        if (!anchor || !board->TryGetCellViewport(cell, viewport)) continue;
        anchor->transform().SetPosition(
            MergeCanvasHandler::GetWorldPositionByViewport(*rect, {viewport.x, viewport.y, 0}));
    }
}

// Watches the board property and finishes once the cell holds the element. The element is taken by
// value because the coroutine uses it after its caller's argument may be gone.
eng::async::Task<> BoardOpen_TutorialHandler::WaitBoardCell(int cell, std::string element) {
    const auto property = _boardService ? _boardService->LoadBoard(BoardKey) : nullptr;
    if (!property) throw NoBoardExists();
    // The current board counts: an element already there ends the step at once.
    auto done = std::make_shared<bool>(false);
    // The flag is shared by the subscription and the polling lambda, so each keeps it alive. Once
    // true it stays true, even if the element leaves the cell before the next poll.
    eng::rx::Subscription watch =
        property->Subscribe([done, cell, element](const std::shared_ptr<const BoardConfigDto>& board) {
            if (!board) return;
            const auto found = board->GetCell(cell);
            if (!IsEmpty(found) && found->Element->ElementId() == element) *done = true;
        });
    if (!*done) {
        auto wait = eng::async::WaitUntil([done] { return *done; }, Token());
        co_await wait;
    }
    watch.Dispose();
}

eng::async::Task<> BoardOpen_TutorialHandler::HoldAfterStep() {
    eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    auto hold = eng::async::Delay(AfterStepHoldSeconds, eng::TimeKind::Scaled, Token());
    co_await hold;
}

// Leads cell 24 onto cell 17: only 24 can be picked up, only 17 takes the drop, and Lumber2 in 17
// ends the step. The step is recorded only after the hold, so if the player leaves during it and
// the board still has Lumber2 in 17, the next run passes this step straight away and sends the
// event again.
eng::async::Task<> BoardOpen_TutorialHandler::Result1(int step) {
    if (_passed.Contains(step)) co_return;
    eng::async::Forget(Ui().ShowMergeHints());
    Ui().KillTweens();
    Ui().ShowMergeHint();
    Board().AssingClickWhitelist(std::vector<int>{FirstFrom});
    Board().AssignMoveWhiteList(std::vector<int>{FirstTo});
    auto merged = WaitBoardCell(FirstTo, Lumber2);
    co_await merged;
    SendEvent(TutorialEvents::Sawmill_Merge_1());
    auto hold = HoldAfterStep();
    co_await hold;
}

eng::async::Task<> BoardOpen_TutorialHandler::Result2(int step) {
    if (_passed.Contains(step)) co_return;
    eng::async::Forget(Ui().ShowMergeHints());
    Ui().KillTweens();
    Ui().ShowMergeHint2();
    // The result of the first merge is now the piece to drag: from 17 onto 25, where Lumber3 must
    // appear.
    Board().AssingClickWhitelist(std::vector<int>{FirstTo});
    Board().AssignMoveWhiteList(std::vector<int>{SecondTo});
    auto merged = WaitBoardCell(SecondTo, Lumber3);
    co_await merged;
    SendEvent(TutorialEvents::Sawmill_Merge_2());
    auto hold = HoldAfterStep();
    co_await hold;
}

eng::async::Task<> BoardOpen_TutorialHandler::Result3(int step) {
    if (_passed.Contains(step)) co_return;
    eng::GameObject* generator = GameObjectIdentifier::Get(GeneratorKey);
    Ui().KillTweens();
    // ShowMergeHint3 reads the anchor's position once, so the anchor has to be moved first.
    PlaceOver(Ui().generatorPos, generator);
    Ui().ShowMergeHint3();
    eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(generator, TutorialHelpers::TutorialLayer,
                                                            TutorialHelpers::BoardOverlayOrder));
    // The output goes into 17, the cell the second merge was dragged from. The click and move
    // lists are not touched here; those set by Result2 stay until Result4 lifts them.
    Board().AssignGeneratorWhiteList({{FirstTo, Lumber1}});
    auto produced = WaitBoardCell(FirstTo, Lumber1);
    co_await produced;
    SendEvent(TutorialEvents::Sawmill_GeneratorProduce());
    auto hold = HoldAfterStep();
    co_await hold;
}

eng::async::Task<> BoardOpen_TutorialHandler::Result4(int step) {
    if (_passed.Contains(step)) co_return;
    eng::GameObject* orders = GameObjectIdentifier::Get(OrdersKey);
    // The first card in the container is the one pointed at; an empty or missing container gives
    // null.
    eng::GameObject* card = orders && !orders->Children().empty() ? orders->Children().front() : nullptr;
    Ui().KillTweens();
    auto* cardView = card ? card->GetComponent<WidgetOrderUIView>() : nullptr;
    // Prefers the card's hand-over point and falls back to the card itself when it has no order
    // view.
    PlaceOver(Ui().orderPos, cardView ? &cardView->HandOverPoint() : card);
    Ui().ShowMergeHint4();
    // The order may ask for more than the lumber led so far: the board is the player's again.
    LiftBoardRestrictions();
    eng::rx::ScopedDisposable lift(
        TutorialHelpers::Overlay(card, TutorialHelpers::TutorialLayer, TutorialHelpers::BoardOverlayOrder));
    // An order completed before the step began does not count.
    auto completed = eng::async::FirstValue(_taskService->OnOrderCompleted(), Token());
    co_await completed;
    SendEvent(TutorialEvents::Sawmill_OrderComplete());
}

void BoardOpen_TutorialHandler::Register(const eng::assets::AssetDatabase& assets) {
    BoardOpen_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<BoardOpen_TutorialHandler, BoardOpen_UITutorial>(
        TemplateKey, [](eng::GameObject&, BoardOpen_TutorialHandler& handler) {
            // These two values make the handler the sawmill's. RequireLinked and FindPanel both go
            // by buildingKey, so it must match the linked building and the panel's BuildingId.
            handler.buildingKey = SawmillKey;
            handler.cameraOffset = SawmillCameraOffset;
        });
}

} // namespace game
