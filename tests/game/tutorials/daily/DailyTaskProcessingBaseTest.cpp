// The daily-task processing flow on a location's entity world with a recording tutorial: the order of its
// hooks around the merges and the claim, the claim that only the task's own card ends, and a table
// that does not open.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "game/foundation/data/DataManager.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/daily/processing/BaseDailyTaskProcessing_TutorialHandler.h"
#include "game/ui/planes/GenerateButtonHandler.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelModels.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/game/tutorials/board/RecordingBoardBehaviour.h"
#include "tests/game/tutorials/board/TableOnScreen.h"
#include "tests/game/tutorials/late/LateTutorialWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;
constexpr const char* BoardKey = "sawmill-board";
constexpr const char* Task = "daily_firewood";
constexpr const char* Key = "processing-run";
constexpr const char* ViewAddress = "tests/ProcessingView";
// The key under which the flow saves its finished steps as a list: "[0]" once the merges are done,
// "[0,1]" after the claim.
constexpr const char* Progress = "--run-tutorial-progress--";

// What the flow did, in order: its hooks, the take hint, and the pass records at the last two hooks.
Lines journal;
// Points into the fixture's world. The constructor sets it and the destructor clears it, because
// the static Records() has no other way to reach the records.
test::PassRecords* passes = nullptr;

class RecordingView final : public BaseUITutorial, public IMergeTutorialUI {
public:
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowTakeHint(eng::Transform*) override {
        journal.push_back("take hint");
        // The flow gets a real disposable to hold, but releasing it does nothing; the journal is
        // what counts.
        co_return eng::rx::Disposable::Create([] {}).Release();
    }
    eng::async::Task<> HideTakeHint() override {
        journal.push_back("take hint hidden");
        co_return;
    }
};

// Overrides the hooks with notes, so the journal gives the order in which the base class calls
// them. The notes finish without waiting, so they add no time to the flow.
class RecordingProcessing final : public BaseDailyTaskProcessing_TutorialHandler<RecordingView> {
protected:
    [[nodiscard]] std::string TutorialName() const override { return "processing"; }
    eng::async::Task<> BeforeShow() override { return Note("BeforeShow"); }
    eng::async::Task<> AfterPrepareEnvironment() override { return Note("AfterPrepareEnvironment"); }
    eng::async::Task<> AfterMergeCompleteImmediately() override { return Note("Immediately"); }
    eng::async::Task<> AfterMergeCompleteNotImmediately() override { return Note("NotImmediately"); }
    eng::async::Task<> AfterMergeComplete() override { return Note("AfterMergeComplete"); }
    eng::async::Task<> BeforeClaimOrder() override { return Note("BeforeClaimOrder"); }
    eng::async::Task<> AfterClaimOrder_NotPassed() override { return Note("NotPassed" + Records()); }
    eng::async::Task<> AfterClaimOrder_Passed() override { return Note("Passed" + Records()); }

private:
    // Takes the line by value: the coroutine then owns it and does not depend on a temporary of
    // the caller.
    static eng::async::Task<> Note(std::string line) {
        journal.push_back(std::move(line));
        co_return;
    }
    static std::string Records() {
        // Must match the default datum of Start(), since the flow records its pass under the
        // datum.
        const std::string id = "run";
        // An id that is stored but not yet published gives " stored"; one in neither place gives
        // an empty text. It is evaluated when the hook is called, so it shows the state at that
        // moment.
        return std::string(passes->stored.count(id) ? " stored" : "") +
               (passes->published.Contains(id) ? " published" : "");
    }
};

using Panel = test::ShownPanel;

OrderReadOnlyPtr Model(const std::string& id, const std::vector<std::string>& elements) {
    return test::OrderOf(id, elements);
}

// The sawmill's table (opened by the test) with its board, whose read model the test sets, and the
// daily task's card; the tutorial made in a container that also holds the board's read model.
class DailyTaskProcessingBaseTest : public ::testing::Test {
protected:
    DailyTaskProcessingBaseTest() {
        // The journal is a global and would otherwise still hold the lines of the previous test.
        journal.clear();
        passes = w.pass.get();
        eng::TemplateRegistry::Register(ViewAddress,
                                        [](eng::GameObject& root) { root.AddComponent<RecordingView>(); });
        // The callback fills in what the flow reads from its template: the view's address, the
        // chain handler, the board key and the task's id.
        TutorialHandlerTemplates::Register<RecordingProcessing>(
            Key, [](eng::GameObject& root, RecordingProcessing& handler) {
                handler.uiPrefab = TemplateReference(ViewAddress);
                handler.completeChainHandler = &root.AddComponent<CompleteChainHandler>();
                handler.boardKey = BoardKey;
                handler.order = Task;
            });
        w.world.Bind<DataManager, IDataManager>(data);
        w.Init();
        // Bound in the child alone, so a handler has to be made from that container to get the
        // board service; everything else comes from the parent.
        child.BindInstance(std::static_pointer_cast<IBoardService>(boards));
        board = &w.world.scene.Root("BoardView").AddComponent<test::RecordingBoardBehaviour>();
        const test::TableOnScreen table(w.world.scene.Root("SawmillTable"), model);
        panel = table.panel;
        orders = table.orders;
        // The task service's model asks for one firewood, which the flow waits for. The card below
        // is set up with a model of the same id that asks for nothing.
        w.tasks->models[Task] = Model(Task, {"KVL_sawmill_firewood_3"});
        eng::GameObject& card = orders->CreateChild(Task);
        eng::test::MakeImageAt(card, {200, 0, 120, 120});
        card.AddComponent<WidgetOrderUIView>().Initialize(Model(Task, {}), nullptr);
    }
    ~DailyTaskProcessingBaseTest() override {
        TutorialHandlerTemplates::Unregister(Key);
        eng::TemplateRegistry::Unregister(ViewAddress);
        passes = nullptr;
    }

    // The constructor builds the panel but does not register it, so until this call the flow finds
    // no open table.
    void OpenTable() { w.planes->Register(std::make_shared<Panel>(panel), "sawmill"); }
    RecordingProcessing& Start(std::any datum = std::string("run")) {
        auto& handler = w.Make<RecordingProcessing>(Key, &child);
        // Configure follows Make and comes before the first frame a test runs, so the flow has its
        // pass id from the beginning.
        handler.Configure(datum);
        return handler;
    }
    [[nodiscard]] std::string Stored() { return data->GetString(Progress); }

    test::LateTutorialWorld w;
    // Built on the world's storage, and the child container on the world's container, so both have
    // to be declared after w.
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(w.world.storage);
    eng::di::Container child{&w.world.container};
    std::shared_ptr<test::FakeBoardService> boards = std::make_shared<test::FakeBoardService>(BoardKey, 20);
    BuildingViewModel model{"sawmill", BoardKey};
    test::RecordingBoardBehaviour* board = nullptr;
    MergeTablePanelView* panel = nullptr;
    eng::GameObject* orders = nullptr;
};

TEST_F(DailyTaskProcessingBaseTest, TheHooksFrameTheMergesAndOnlyTheTasksOwnClaimEndsTheRun) {
    // A task that asks for firewood the player merges, and one that asks for nothing; a store holding
    // the merges already changes nothing.
    for (const bool asksForNothing : {false, true}) {
        SCOPED_TRACE(asksForNothing);
        journal.clear();
        // The count carries over from the first round to the second, so it is compared with its
        // value at the start of the round.
        const int finished = w.finished;
        w.pass->stored.clear();
        w.pass->published.Clear();
        // The merges are recorded as done, and yet the first round must still wait for the
        // firewood: what decides is the board, not the saved step.
        data->SetString(Progress, "[0]");
        // Empties the cell that the first round filled; otherwise a leftover firewood could
        // satisfy the task.
        boards->Put(3, "");
        // The model is replaced before Start, so the flow finds nothing to merge and takes the
        // "Immediately" branch.
        if (asksForNothing) w.tasks->models[Task] = Model(Task, {});
        OpenTable();
        RecordingProcessing& handler = Start();
        w.Seconds(1);
        EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs()));
        if (!asksForNothing) {
            EXPECT_EQ(journal, (Lines{"BeforeShow", "AfterPrepareEnvironment"}));
            EXPECT_EQ(board->journal.back(), "lock view") << "only the firewood's chain takes taps";
            EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the player merges";
            // Putting the element on the board plays the player's merge and lets the flow go on
            // through "NotImmediately".
            boards->Put(3, "KVL_sawmill_firewood_3");
            w.Seconds(1);
        }
        const Lines claimStep{"BeforeShow",         "AfterPrepareEnvironment",
                              "AfterMergeComplete", asksForNothing ? "Immediately" : "NotImmediately",
                              "BeforeClaimOrder",   "take hint"};
        EXPECT_EQ(journal, claimStep);
        // The claim step is still open here, so step 1 must not be saved yet.
        EXPECT_EQ(Stored(), "[0]");

        // Another daily task's tap, and an order completed, are not this task's claim.
        w.tasks->clicked.OnNext(Model("daily_lumber", {}));
        // Carries the right id but comes through the completed stream; the flow ends on a click on
        // the task's card.
        w.tasks->completed.OnNext(Model(Task, {}));
        w.Seconds(1);
        EXPECT_EQ(journal, claimStep);
        w.tasks->clicked.OnNext(Model(Task, {}));
        w.Seconds(1);
        Lines all = claimStep;
        // The two last hooks bracket the record: at "NotPassed" the id is in neither place, at
        // "Passed" it is stored but not published. It appears in the published set once the flow
        // has ended.
        all.insert(all.end(), {"take hint hidden", "NotPassed", "Passed stored"});
        EXPECT_EQ(journal, all);
        EXPECT_EQ(Stored(), "[0,1]");
        // The published record comes after the last hook, which is why the journal line above ends
        // at "stored".
        EXPECT_TRUE(w.pass->published.Contains("run"));
        // The flow ends; the handler stays, and the clock it stopped runs again.
        EXPECT_EQ(w.finished, finished);
        EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
        // Clears away this round: the handler is stopped, two frames let it go, and the panel list
        // is emptied so that the next OpenTable starts from a closed table.
        handler.ForceStop();
        w.Frames(2);
        w.planes->panels.clear();
    }
}

TEST_F(DailyTaskProcessingBaseTest, ATableThatDoesNotOpenIsAFailureAfterAWaitWithInputLocked) {
    eng::test::LogCapture log;
    // OpenTable is left out on purpose, so the search for the board has nothing to find.
    Start();
    w.Seconds(4);
    EXPECT_EQ(journal, Lines{"BeforeShow"});
    EXPECT_GT(TouchLocker::LockersCount().Value(), 0) << "the search waits with input locked";
    // Brings the wait to 5.5 seconds. The flow was still searching after 4, so it gives up between
    // the two.
    w.Seconds(1.5);
    EXPECT_EQ(w.finished, 1);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "tutorial 'processing' failed: No board exists"));
    EXPECT_EQ(log.Errors(), 1u);
    // The failure path has to undo what the flow took: the input lock and the stopped clock. No
    // pass and no step may be saved, so that the tutorial can run again.
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_TRUE(w.pass->stored.empty());
    EXPECT_EQ(Stored(), "");
}

} // namespace
} // namespace game
