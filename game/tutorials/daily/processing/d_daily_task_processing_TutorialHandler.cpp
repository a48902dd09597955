/*
 * Registers the view and handler template of the sawmill's daily-task tutorial and runs its two
 * visits to the quests window. BeforeShow and AfterClaimOrder_NotPassed both go through
 * PointAtDailyRow, which opens the window, finds a row and suspends until its zone is tapped. The
 * PointedRow it returns carries the pointer handle, which the caller has to dispose, and the
 * building keys, from which BeforeShow picks the building to open. A missing view, window, row or
 * key is thrown as a runtime error out of the coroutine.
 */
#include "game/tutorials/daily/processing/d_daily_task_processing_TutorialHandler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/ObservableWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/ZoneTap.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/tasks/TaskElementUI.h"

namespace game {
namespace {

constexpr const char* SawmillBoardKey = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
constexpr const char* SawmillFirstDailyTask = "daily_firewood";
constexpr const char* GoDailyStep = "go_daily_click";

// find_first_not_of gives npos both for an empty text and for one made only of spaces, tabs and
// line ends, so both count as blank; " a" does not.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

} // namespace

void d_daily_task_processing_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&d_daily_task_processing_UITutorial::takeCanvas, FieldAccess::Public);
    fields.Add(&d_daily_task_processing_UITutorial::goCanvas, FieldAccess::Public);
}

// The caller keeps the handle: HideClaimTask works on the canvas alone and does not stop the
// pointers.
eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
d_daily_task_processing_UITutorial::ShowClaimTask(eng::Transform* target) {
    return PointWith(goCanvas, target);
}

eng::async::Task<> d_daily_task_processing_UITutorial::HideClaimTask() { return AffectCanvas(goCanvas, 0); }

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
d_daily_task_processing_UITutorial::ShowTakeHint(eng::Transform* target) {
    return PointWith(takeCanvas, target);
}

eng::async::Task<> d_daily_task_processing_UITutorial::HideTakeHint() { return AffectCanvas(takeCanvas, 0); }

// The view's pointers own nothing: they refer to parts of the layout found by path, so a part
// renamed there must be renamed here too.
void d_daily_task_processing_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<d_daily_task_processing_UITutorial>();
        view.takeCanvas = &links.Get<eng::CanvasGroup>("Take", "takeCanvas");
        view.goCanvas = &links.Get<eng::CanvasGroup>("Go", "goCanvas");
        view.goZone = &links.Get<Button>("Go/Zone", "goZone");
        view.skipButtons.push_back(view.goZone);
        // The zone lies over the row's buttons: it follows them with the hands.
        view.indicatorElementRoots.push_back(&view.goZone->gameObject());
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, "Go/Hand").gameObject());
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, "Take/Hand").gameObject());
    });
}

void d_daily_task_processing_TutorialHandler::Register(const eng::assets::AssetDatabase& assets) {
    d_daily_task_processing_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<d_daily_task_processing_TutorialHandler,
                                               d_daily_task_processing_UITutorial>(
        Key, [](eng::GameObject& root, d_daily_task_processing_TutorialHandler& handler) {
            handler.completeChainHandler = &root.AddComponent<CompleteChainHandler>();
            handler.boardKey = SawmillBoardKey;
            handler.order = SawmillFirstDailyTask;
            // BeforeShow sends this name after the first tap and leaves the event out if it is
            // blank.
            handler.tutorialEvent = GoDailyStep;
        });
}

// The key alone when TutorialKey is null or blank, else both with a space between: a TutorialKey
// of "b" gives "d_daily_task_processing b".
std::string d_daily_task_processing_TutorialHandler::TutorialName() const {
    return std::string(Key) + (TutorialKey && !Blank(*TutorialKey) ? " " + *TutorialKey : std::string());
}

// Entities that are null or have no key are left out. Order matters, since BeforeShow opens the
// first key. An empty result, as without a context, means that PointAtDailyRow can match no row
// and fails with NoDailyRow.
std::vector<std::string> d_daily_task_processing_TutorialHandler::BoardBuildings() const {
    std::vector<std::string> keys;
    if (!_ecsContext) return keys;
    for (const BuildingEntity* building :
         GetEntitiesWithBoardKey(BuildingContextOf(_ecsContext->Contexts()), boardKey))
        if (building && building->HasKey()) keys.push_back(building->GetKey().Value);
    return keys;
}

eng::async::Task<d_daily_task_processing_TutorialHandler::PointedRow>
d_daily_task_processing_TutorialHandler::PointAtDailyRow(bool claim) {
    auto showing =
        LateTutorials::ShowQuestsWindow(this, ShowedPopupsProvider(), OpenTasksPopup, PopupFrames, Token());
    // Held as an ObjectRef because the window may be gone by the time the wait ends; the test
    // below turns that into an error.
    const eng::ObjectRef<QuestPopupController> popup(co_await showing);
    d_daily_task_processing_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error(DailyTaskProcessing::NoView);
    if (!popup) throw std::runtime_error("the quests window closed before its daily tasks were shown");
    // The tab is switched before the rows are read, so that the row pointed at is one on show.
    popup->SelectTasks();

    PointedRow pointed;
    pointed.buildings = BoardBuildings();
    const DailyTasksUIController* list = popup->TasksUIController();
    BaseTaskElementUI* found = nullptr;
    // Without a list or a task service found stays null and ends in the same error as a list with
    // no match.
    if (list && _taskService)
        for (BaseTaskElementUI* row : list->SpawnedElements()) {
            // A row leads to its task by id, and the task to its building. Only the building is
            // compared: with board keys {S} and rows for buildings X, S, S, the second row is
            // taken and the third is not looked at.
            const OrderReadOnlyPtr task = row ? _taskService->GetAnyModel(row->TaskId()) : nullptr;
            if (task && std::find(pointed.buildings.begin(), pointed.buildings.end(), task->BuildingId()) !=
                            pointed.buildings.end()) {
                found = row;
                break;
            }
        }
    // A matching row without a button root counts as no row; the search does not go on to later
    // ones.
    eng::GameObject* buttons = found ? found->ButtonRoot() : nullptr;
    if (!buttons) throw std::runtime_error(NoDailyRow);

    // The callback passed on below may run after the row is destroyed; the reference then gives
    // null and nothing is claimed.
    const eng::ObjectRef<BaseTaskElementUI> row(found);
    auto shown = view->ShowClaimTask(&buttons->transform());
    pointed.hint = co_await shown;
    // The wait for the tap starts once ShowClaimTask has completed, and the token ends it if the
    // run stops.
    auto tapped = eng::async::FirstValue(view->OnZoneClicked(), Token());
    co_await tapped;
    // The zone lies over the row's claim: its tap is the claim's.
    if (claim)
        ZoneTap::PassOn([row] {
            if (BaseTaskElementUI* target = row.Get()) target->TryClaim();
        });
    // The hint is still running here; both callers dispose it after the tap.
    co_return pointed;
}

// Without claim the tap only moves the tutorial on. The popups are hidden before the building is
// asked to open, so that its panel does not come up under the quests window.
eng::async::Task<> d_daily_task_processing_TutorialHandler::BeforeShow() {
    auto pointing = PointAtDailyRow(false);
    PointedRow pointed = co_await pointing;
    if (!Blank(tutorialEvent)) SendEvent(TutorialEvents::Tutorial1(tutorialEvent));
    if (pointed.hint) pointed.hint->Dispose();
    LateTutorials::HideShownPopups(ShowedPopupsProvider().get());
    // A row was matched against this list, so it holds at least one key, but the first may still
    // be blank. The first key is the one opened, even if the tapped row belongs to another
    // building of the board.
    if (pointed.buildings.empty() || Blank(pointed.buildings.front()))
        throw std::runtime_error(NoBuildingKey);
    // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
    UiInputBus::Send<std::string>(OpenBuildingForce, pointed.buildings.front());
    d_daily_task_processing_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error(DailyTaskProcessing::NoView);
    auto hidden = view->HideClaimTask();
    co_await hidden;
}

// The second visit sends no event, opens no building and leaves the quests window as it is; the
// returned building keys go unused.
eng::async::Task<> d_daily_task_processing_TutorialHandler::AfterClaimOrder_NotPassed() {
    auto pointing = PointAtDailyRow(true);
    PointedRow pointed = co_await pointing;
    if (pointed.hint) pointed.hint->Dispose();
    d_daily_task_processing_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error(DailyTaskProcessing::NoView);
    auto hidden = view->HideClaimTask();
    co_await hidden;
}

} // namespace game
