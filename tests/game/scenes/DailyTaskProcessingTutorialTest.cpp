// The sawmill's daily task tutorial on the running location, started from the debug console and
// played as a player would: the daily task's row tapped in the quests window, the merges dragged on
// the sawmill's board, the task's card tapped, the task claimed in the window.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/ui/IShowedPopupsProvider.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/daily/processing/d_daily_task_processing_TutorialHandler.h"
#include "game/tutorials/daily/processing/t_daily_task_processing_StartTutorialHandler.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelTemplates.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/tasks/TaskElementUI.h"
#include "tests/game/scenes/BoardTutorialRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TutorialPasses.h"

using namespace game;

namespace {

using H = d_daily_task_processing_TutorialHandler;
constexpr const char* Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
constexpr const char* Shelter = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
// Compared with a panel's BoardId() and passed to LoadBoard, so one id ties the table on screen to
// the board's model.
constexpr const char* SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
// The same id names the task's row in the window, its card on the table and its model in the task
// service.
constexpr const char* Task = "daily_firewood";
// The device storage key of the finished steps, kept as a list in text: "[]" at first, "[0]" after
// the merges, "[0,1]" after the claim.
constexpr const char* Progress = "--DailyTaskProcessingTutorial-tutorial-progress--";

// A location past the tutorials with the shelter and the sawmill, and the player's moves as
// helpers. They build on each other: a start, then GoToTheTable, then MergeTheFirewood, which
// needs the table open and the board untouched. An ASSERT inside a helper leaves that helper
// alone; the test that called it carries on.
struct ProcessingRun : test::BoardTutorialRun {
    // progress: the steps stored before the start.
    explicit ProcessingRun(const std::string& progress = "[]")
        : BoardTutorialRun(test::PastTheTutorials, {Shelter, Sawmill}, {{Progress, progress}}),
          stored(progress) {
        // Without a location the subscription is left out, and the test's own check of location
        // reports the failed start.
        if (location)
            UiInputBus::On(H::OpenTasksPopup)
                .Subscribe([this](const eng::rx::Unit&) { ++openCommands; })
                .AddTo(subs);
    }

    static bool Start() {
        return eng::debug::DebugConsole::Invoke("Tutorials", std::string("Start ") + H::Key);
    }
    // Null while no such handler runs, which is how the tests tell that the tutorial has not begun
    // or has stopped.
    [[nodiscard]] H* Handler() const { return BoardTutorialRun::Handler<H>(); }
    // Null without a handler, so conditions polled by Until test View() before they read its
    // canvases.
    [[nodiscard]] d_daily_task_processing_UITutorial* View() const {
        return Handler()
                   ? Handler()->gameObject().GetComponentInChildren<d_daily_task_processing_UITutorial>()
                   : nullptr;
    }
    // The alpha limit makes a canvas that is still fading count as not shown: at 0.5 this is false
    // although the object is active. Waiting for it therefore waits for the fade as well.
    [[nodiscard]] static bool Shown(const eng::CanvasGroup* group) {
        return group && group->gameObject().ActiveInHierarchy() && group->Alpha() > 0.99f;
    }
    // True once no touch locker is left; one holder that has not let go is enough to make it
    // false.
    [[nodiscard]] static bool Free() { return TouchLocker::LockersCount().Value() == 0; }
    // The quests window on screen.
    [[nodiscard]] QuestPopupController* Window() const {
        for (IPopup* popup : location->Resolve<IShowedPopupsProvider>()->ShowedPopups())
            if (auto* window = dynamic_cast<QuestPopupController*>(popup)) return window;
        return nullptr;
    }
    // The search covers active panels, so a null result means that no table of the sawmill's board
    // is open.
    [[nodiscard]] static MergeTablePanelView* Table() {
        for (MergeTablePanelView* panel : eng::FindActiveComponents<MergeTablePanelView>())
            if (panel->BoardId() == SawmillBoard) return panel;
        return nullptr;
    }
    [[nodiscard]] static WidgetOrderUIView* Card(const std::string& id) {
        for (WidgetOrderUIView* card : eng::FindActiveComponents<WidgetOrderUIView>())
            if (card->Id() == id) return card;
        return nullptr;
    }
    // The base class takes a board id; this fixes it to the sawmill's.
    [[nodiscard]] std::string Cell(int cell) const { return BoardTutorialRun::Cell(SawmillBoard, cell); }
    void DragCells(int from, int to) { Drag(CellOnScreen(from), CellOnScreen(to)); }
    // The cells of the board that hold uncovered firewood of the level.
    [[nodiscard]] std::vector<int> Firewood(int level) const {
        std::vector<int> cells;
        const auto board = location->Resolve<IBoardService>()->LoadBoard(SawmillBoard)->Value();
        // Empty cells are skipped, as are elements under a hider. The level is the end of the
        // element's id, so level 2 matches "KVL_sawmill_firewood_2". Cells come back in the
        // board's own order.
        for (const auto& cell : board->Cells())
            if (cell && cell->Element && !HasComponent<HiderElementComponent>(*cell->Element) &&
                cell->Element->ElementId() == "KVL_sawmill_firewood_" + std::to_string(level))
                cells.push_back(cell->Id());
        return cells;
    }
    // Started by the tutorial service, as a start handler starts it, with the template's data changed.
    H* StartWith(const std::any& datum, const std::function<void(H&)>& change = {}) {
        auto* handler =
            dynamic_cast<H*>(location->Resolve<ITutorialService>()->StartTutorial(H::Key, location, datum));
        // The change is made after StartTutorial has returned, so it works for fields the handler
        // reads in later steps, such as boardKey and order, and not for what it uses while
        // starting.
        if (handler && change) change(*handler);
        return handler;
    }
    // The window's hand on the sawmill's task, then the tap there that opens the sawmill's table.
    void GoToTheTable() {
        ASSERT_TRUE(Until([this] { return View() && Shown(View()->goCanvas); }, 5));
        // The tap goes to the tutorial's zone, which lies over the buttons of the row, and not to
        // the row itself.
        Tap(&View()->goZone->gameObject());
        ASSERT_TRUE(Until([] { return Table() != nullptr; }, 5));
        // The table can be found while touches are still locked, so the lock is waited for
        // separately before the drags.
        ASSERT_TRUE(Until(Free, 3));
        f->Frames(60); // the table slides in
    }
    // The firewood the task asks for, merged as a player merges it: the two pieces on the board,
    // then two the generator makes (it makes lumber more often), then the two halves.
    void MergeTheFirewood() {
        // Two pieces of level 1 become one of level 2 in the cell the drag ends on. In all, four
        // pieces of level 1 are used: 1+1 gives 2 in cell 23, 1+1 gives 2 in made[1], and 2+2
        // gives 3 in cell 23.
        DragCells(19, 23);
        EXPECT_EQ(Cell(23), "KVL_sawmill_firewood_2");
        eng::GameObject* generator = GameObjectIdentifier::Get(MergeTablePanelTemplate::SawmillGeneratorKey);
        ASSERT_NE(generator, nullptr);
        // What a tap yields varies, so the loop stops at two uncovered pieces of level 1 and gives
        // up after 15 taps; the check below then reports the shortage.
        for (int tap = 0; tap < 15 && Firewood(1).size() < 2; ++tap) {
            Tap(generator);
            f->Frames(30);
        }
        // Read before the merge and kept, since merging empties made[0] while made[1] holds the
        // result dragged on afterwards.
        const std::vector<int> made = Firewood(1);
        ASSERT_GE(made.size(), 2u);
        DragCells(made[0], made[1]);
        f->Frames(30);
        EXPECT_EQ(Cell(made[1]), "KVL_sawmill_firewood_2");
        // Two of the three merges are done and the store still holds what it started with; the
        // step is recorded after the last one.
        EXPECT_EQ(device->GetString(Progress, "[]"), stored) << "the merges are one step";
        DragCells(made[1], 23);
        EXPECT_EQ(Cell(23), "KVL_sawmill_firewood_3");
    }
    // The failure's one error line, then the whole stop with nothing recorded.
    void ExpectFailed(const eng::test::LogCapture& log, const std::string& line) {
        // A handler that has stopped is gone from the lookup, unlike one that finished its flow
        // and stays idle.
        ASSERT_TRUE(Until([this] { return Handler() == nullptr; }, 3)) << "the handler stops";
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, line)) << line;
        // Together with the line above, this rules out a second error of another wording.
        EXPECT_EQ(log.Errors(), 1u) << line;
        EXPECT_TRUE(Ticking()) << "the clock ticks again";
        EXPECT_TRUE(Free());
        EXPECT_FALSE(location->Resolve<ITutorialPassService>()->IsTutorialPassed(
            DailyTaskProcessingStarter::TutorialId));
        // Compares with the stored field, so a test whose tutorial finishes a step before failing
        // has to update that field first.
        EXPECT_EQ(device->GetString(Progress, "[]"), stored);
    }

    // What the store is expected to hold, kept by the test; it does not follow the device by
    // itself.
    std::string stored;
    // Counts the commands to open the quests window whoever sends them, the tutorial or a tapped
    // card.
    int openCommands = 0;
    eng::rx::CompositeDisposable subs;
};

} // namespace

TEST(DailyTaskProcessingTutorialTest, TheConsoleStartLeadsTheSawmillsDailyTaskFromItsRowToItsClaim) {
    // A store holding the merges already changes nothing: every step runs again.
    for (const char* progress : {"[]", "[0]"}) {
        SCOPED_TRACE(progress);
        // Created before the run, so errors logged while the location starts are counted too.
        eng::test::LogCapture log;
        ProcessingRun run(progress);
        ASSERT_NE(run.location, nullptr);
        run.f->Frames(30);
        EXPECT_EQ(run.Handler(), nullptr) << "no link of the chain starts it";
        std::vector<std::string> published;
        // Keeps the ids marked passed from here on. The subscription is declared after the list
        // and the run, so it is destroyed before both.
        auto watch = run.location->Resolve<ITutorialPassService>()->PassedTutorials().ObserveAdd().Subscribe(
            [&published](const auto& added) { published.push_back(added.value); });

        // The quests window opens on its daily tasks, the hand on the sawmill's first daily task.
        ASSERT_TRUE(ProcessingRun::Start());
        ASSERT_TRUE(
            run.Until([&run] { return run.View() && ProcessingRun::Shown(run.View()->goCanvas); }, 5));
        EXPECT_FALSE(run.Ticking());
        // This first command comes from the tutorial itself.
        EXPECT_EQ(run.openCommands, 1);
        QuestPopupController* window = run.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Daily);
        // A reference to the controller's own list, used up before the tap below closes the
        // window.
        const std::vector<BaseTaskElementUI*>& rows = window->TasksUIController()->SpawnedElements();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()->TaskId(), Task);
        run.f->Frames(2);
        // Both centres are turned into screen points, since the zone and the row sit under
        // different parents; 4 pixels of difference are allowed on each axis.
        const eng::Vector2 zone = test::BoardTutorialRun::ScreenOf(run.View()->indicatorElementRoots.front());
        const eng::Vector2 buttons = test::BoardTutorialRun::ScreenOf(rows.front()->ButtonRoot());
        EXPECT_NEAR(zone.x, buttons.x, 4) << "the zone and its hand are on the row's buttons";
        EXPECT_NEAR(zone.y, buttons.y, 4);
        // Showing the hand sends no step; the tap on it does.
        EXPECT_TRUE(run.Steps().empty());

        // The tap closes the window and opens the sawmill's table.
        run.GoToTheTable();
        EXPECT_EQ(run.Steps(), std::vector<std::string>{"go_daily_click"});
        EXPECT_EQ(run.Window(), nullptr);
        EXPECT_FALSE(ProcessingRun::Shown(run.View()->goCanvas));

        // Only the firewood's chain takes taps until the board holds the task's firewood.
        run.MergeTheFirewood();
        // In the pass that began with "[0]" this holds at once, so there it is the wait for the
        // card that shows the merges were taken.
        ASSERT_TRUE(run.Until([&run] { return run.device->GetString(Progress, "") == "[0]"; }, 2));

        // The hand on the task's card until the card is tapped.
        WidgetOrderUIView* card = nullptr;
        // The card is looked up again on each poll and checked for null before its model is read.
        // The last one found stays in card for the tap.
        ASSERT_TRUE(run.Until(
            [&run, &card] {
                card = ProcessingRun::Card(Task);
                return card && card->Model()->IsDone().Value() &&
                       ProcessingRun::Shown(run.View()->takeCanvas);
            },
            5));
        run.Tap(&card->gameObject());
        // The card's tap opens the quests window (the tutorial asks for none); the hand now on the
        // task's claim.
        ASSERT_TRUE(
            run.Until([&run] { return run.Window() && ProcessingRun::Shown(run.View()->goCanvas); }, 5));
        // One command from the start and one from the card's tap. Had the tutorial asked for the
        // window again, this would be 3.
        EXPECT_EQ(run.openCommands, 2);
        EXPECT_FALSE(ProcessingRun::Shown(run.View()->takeCanvas));
        EXPECT_TRUE(published.empty());
        // The window is open for the claim, but the task's model is still there: tapping the card
        // does not claim.
        EXPECT_NE(run.location->Resolve<ITaskService>()->GetAnyModel(Task), nullptr) << "not claimed yet";
        // The same zone as for the first tap, now placed on the claim.
        run.Tap(&run.View()->goZone->gameObject());
        ASSERT_TRUE(run.Until([&published] { return !published.empty(); }, 3));
        EXPECT_EQ(published, std::vector<std::string>{DailyTaskProcessingStarter::TutorialId});
        EXPECT_EQ(run.device->GetString(Progress, ""), "[0,1]");
        ASSERT_TRUE(run.Until(
            [&run] { return run.location->Resolve<ITaskService>()->GetAnyModel(Task) == nullptr; }, 3))
            << "the tap claimed the task";
        // The claim adds no step of its own, so the list is the same as after the first tap.
        EXPECT_EQ(run.Steps(), std::vector<std::string>{"go_daily_click"});
        run.f->Frames(30);
        EXPECT_NE(run.Handler(), nullptr) << "the handler stays, idle";
        EXPECT_FALSE(ProcessingRun::Shown(run.View()->goCanvas));
        EXPECT_TRUE(run.Ticking()) << "the flow is through: the clock runs again";
        EXPECT_EQ(log.Errors(), 0u);
    }
}

TEST(DailyTaskProcessingTutorialTest, WithoutATutorialIdNothingRunsAndNothingIsMarked) {
    // No value, an empty string and a value of another type must all be refused alike, with the
    // same line.
    for (const std::any& datum : {std::any{}, std::any(std::string()), std::any(7)}) {
        eng::test::LogCapture log;
        ProcessingRun run;
        ASSERT_NE(run.location, nullptr);
        ASSERT_NE(run.StartWith(datum), nullptr);
        // The message names the template alone; in the later tests the tutorial's id follows it.
        run.ExpectFailed(log, "tutorial 'd_daily_task_processing' failed: no tutorial id to mark passed");
        EXPECT_EQ(run.openCommands, 0) << "it stopped before the window";
        EXPECT_EQ(run.device->GetString("----tutorial-progress--", ""), "");
    }
}

TEST(DailyTaskProcessingTutorialTest, ADailyTaskOfNoBuildingOfTheBoardFailsTheRowStep) {
    eng::test::LogCapture log;
    ProcessingRun run;
    ASSERT_NE(run.location, nullptr);
    // The id is valid, so the start is accepted; the changed board key matches no building, and
    // the failure comes when the row is looked for.
    ASSERT_NE(run.StartWith(std::string(DailyTaskProcessingStarter::TutorialId),
                            [](H& handler) { handler.boardKey = "no-such-board"; }),
              nullptr);
    // Seeing the window first places the failure after the opening and not at the start.
    ASSERT_TRUE(run.Until([&run] { return run.Window() != nullptr; }, 5));
    run.ExpectFailed(log, "tutorial 'd_daily_task_processing DailyTaskProcessingTutorial' failed: " +
                              std::string(H::NoDailyRow));
    EXPECT_TRUE(run.Steps().empty());
}

TEST(DailyTaskProcessingTutorialTest, ATaskThatIsNotActiveIsNoMergeAndNoClaim) {
    eng::test::LogCapture log;
    ProcessingRun run;
    ASSERT_NE(run.location, nullptr);
    // The row is found through the board, not through this task id, so the first step still works
    // and the failure waits until the table is open.
    ASSERT_NE(run.StartWith(std::string(DailyTaskProcessingStarter::TutorialId),
                            [](H& handler) { handler.order = "daily_nothing"; }),
              nullptr);
    run.GoToTheTable();
    run.ExpectFailed(log, "tutorial 'd_daily_task_processing DailyTaskProcessingTutorial' failed: no daily "
                          "task 'daily_nothing'");
    // The board's taps are free again.
    run.DragCells(19, 23);
    EXPECT_EQ(run.Cell(23), "KVL_sawmill_firewood_2");
}

TEST(DailyTaskProcessingTutorialTest, ATaskWithoutItsCardOnTheTableIsNoClaim) {
    eng::test::LogCapture log;
    ProcessingRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(ProcessingRun::Start());
    run.GoToTheTable();
    // Cards are searched among active objects, so this has to come after the table has opened.
    WidgetOrderUIView* card = ProcessingRun::Card(Task);
    ASSERT_NE(card, nullptr);
    // The card taken off the table's orders (the strip keeps it).
    card->gameObject().SetParent(&ProcessingRun::Table()->gameObject());
    run.MergeTheFirewood();
    // Set after the merges, because MergeTheFirewood still compares the store with the old value.
    // The finished step stays recorded although the tutorial then fails.
    run.stored = "[0]"; // the merges were done
    run.ExpectFailed(log, "tutorial 'd_daily_task_processing DailyTaskProcessingTutorial' failed: no card of "
                          "the daily task 'daily_firewood' on the table");
}

TEST(DailyTaskProcessingTutorialTest, ABuildingOfTheBoardWithoutAKeyFirstFailsTheOpeningStep) {
    eng::test::LogCapture log;
    ProcessingRun run;
    ASSERT_NE(run.location, nullptr);
    // The sawmill's board listed with a building without a key first: the sawmill's entity loses its
    // key to one made after it.
    BuildingContext& buildings = run.location->Resolve<IEcsContext>()->Contexts().building;
    // The key is emptied before the new entity takes it, so two entities do not hold it at once.
    GetEntityWithKey(buildings, Sawmill)->Replace<KeyComponent>("");
    BuildingEntity& sawmill = *buildings.CreateEntity();
    sawmill.Add<KeyComponent>(Sawmill);
    sawmill.Add<BoardKeyComponent>(SawmillBoard);
    // Checks the setup itself: the test means nothing unless both buildings are listed for the
    // board with the keyless one first.
    const std::vector<BuildingEntity*> listed = GetEntitiesWithBoardKey(buildings, SawmillBoard).ToVector();
    ASSERT_EQ(listed.size(), 2u);
    ASSERT_EQ(listed.front()->GetKey().Value, "") << "the building without a key is listed first";

    ASSERT_TRUE(ProcessingRun::Start());
    // The hand still finds its row, since the second building carries the sawmill's key; the first
    // one matters when the tap is to open a building.
    ASSERT_TRUE(run.Until([&run] { return run.View() && ProcessingRun::Shown(run.View()->goCanvas); }, 5));
    run.Tap(&run.View()->goZone->gameObject());
    run.ExpectFailed(log, "tutorial 'd_daily_task_processing DailyTaskProcessingTutorial' failed: " +
                              std::string(H::NoBuildingKey));
    // The tap was accepted and its step sent before the opening failed.
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"go_daily_click"});
    run.f->Frames(30);
    EXPECT_EQ(ProcessingRun::Table(), nullptr) << "no building was opened";
}
