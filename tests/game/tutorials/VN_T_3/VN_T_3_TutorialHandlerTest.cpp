/*
 * These tests run the VN_T_3 tutorial handler, which waits for the sawmill's table, restricts the
 * board, waits for the elements of one given order and then points at that order's card until it
 * is completed. The test supplies each of these in turn: the order's model in the fake tasks, the
 * table through OpenTable, elements through the fake board service and the completion through
 * Complete. What the handler did is read from its stored progress, the board's journal and the
 * pass marks. The name under which progress is stored comes from the datum given to Configure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/foundation/data/DataManager.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/tutorials/VN_T_3/VN_T_3_TutorialHandler.h"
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

using Handler = VN_T_3_TutorialHandler;
using Lines = std::vector<std::string>;
constexpr const char* BoardKey = "sawmill-board";
// One id ties the parts together: the key of the order's model in the fake tasks, the id of its
// card, the order set on the handler, and the text looked for in the error log.
constexpr const char* Order = "order_saws_1";

using RecordingBoard = test::RecordingBoardBehaviour;

using Panel = test::ShownPanel;

OrderReadOnlyPtr Model(const std::string& id, const std::vector<std::string>& elements) {
    return test::OrderOf(id, elements);
}

// The sawmill's table (opened by the test), its board with the read model the test sets, the
// order's card; the tutorial made in a container that also holds the board's read model.
class VN_T_3_TutorialHandlerTest : public ::testing::Test {
protected:
    VN_T_3_TutorialHandlerTest() {
        Handler::Register(*w.assets);
        w.world.Bind<DataManager, IDataManager>(data);
        w.Init();
        child.BindInstance(std::static_pointer_cast<IBoardService>(boards));
        board = &w.world.scene.Root("BoardView").AddComponent<RecordingBoard>();
        // The builder is a local and ends with the constructor; the panel and strip it made belong
        // to the scene, so their pointers are kept in the fixture.
        const test::TableOnScreen table(w.world.scene.Root("SawmillTable"), model);
        panel = table.panel;
        orders = table.orders;
    }

    WidgetOrderUIView& Card(const std::string& id, float x) {
        eng::GameObject& object = orders->CreateChild(id);
        eng::test::MakeImageAt(object, {x, 0, 120, 120});
        auto& card = object.AddComponent<WidgetOrderUIView>();
        // The card's model lists no elements. What the handler waits for comes from
        // w.tasks->models, so a test has to fill that separately.
        card.Initialize(Model(id, {}), nullptr);
        return card;
    }
    // Stands for the player opening the table. It may come before or after Start, and the tests
    // use both orders.
    void OpenTable() { w.planes->Register(std::make_shared<Panel>(panel), "sawmill"); }
    void Complete(const std::string& id) { w.tasks->completed.OnNext(Model(id, {})); }

    // Configure is given the datum first, then the board key and order are set, all before the
    // world is stepped. An empty std::any is accepted and leaves the name in the progress key
    // empty.
    Handler& Start(std::any datum = std::string("VN_T_3")) {
        handler = &w.Make<Handler>(Handler::TemplateKey, &child);
        handler->Configure(datum);
        handler->boardKey = BoardKey;
        handler->order = Order;
        handlerObject = eng::ObjectRef<eng::GameObject>(&handler->gameObject());
        return *handler;
    }
    [[nodiscard]] VN_T_3_UITutorial* View() {
        return handlerObject ? handlerObject->GetComponentInChildren<VN_T_3_UITutorial>() : nullptr;
    }
    // The default matches Start's default datum; a test that passes another datum must also pass
    // the key that results from it.
    [[nodiscard]] std::string Stored(const std::string& key = "--VN_T_3-tutorial-progress--") {
        return data->GetString(key);
    }

    // Stays first among the members, since data and child are built from it and must be destroyed
    // before it.
    test::LateTutorialWorld w;
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(w.world.storage);
    eng::di::Container child{&w.world.container};
    std::shared_ptr<test::FakeBoardService> boards = std::make_shared<test::FakeBoardService>(BoardKey, 20);
    BuildingViewModel model{"sawmill", BoardKey};
    RecordingBoard* board = nullptr;
    MergeTablePanelView* panel = nullptr;
    eng::GameObject* orders = nullptr;
    Handler* handler = nullptr;
    eng::ObjectRef<eng::GameObject> handlerObject;
};

// Follows the one order from the closed table to the published pass. A second card, 150 to the
// right, is completed first to show that another order neither moves the progress nor ends the
// tutorial.
TEST_F(VN_T_3_TutorialHandlerTest, TheOrdersChainsThenOnlyThatOrderEndItAndItIsPassed) {
    w.tasks->models[Order] = Model(Order, {"KVL_sawmill_lumbert_3"});
    WidgetOrderUIView& card = Card(Order, 200);
    Card("order_saws_2", 350);
    Start();
    w.Seconds(1);
    // Waiting for the table with input free: the player opens it.
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    // The tutorial already holds back the tick time while it waits, although no input is locked
    // yet.
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_TRUE(board->journal.empty());
    OpenTable();
    w.Frames(3);
    // The clicks are limited and the view locked only now; the journal was still empty a moment
    // ago, with the table closed.
    EXPECT_EQ(board->journal, (Lines{"click list", "lock view"}));
    boards->Put(3, "KVL_sawmill_lumbert_3");
    w.Seconds(1);
    // The element put on the board is the one the order's model asks for, so the first step is
    // recorded and the hand moves to the card.
    EXPECT_EQ(Stored(), "[0]");
    VN_T_3_UITutorial* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_LT(eng::Vector3::Distance(view->indicatorElementRoots.front()->transform().Position(),
                                     card.transform().Position()),
              0.01f);
    Complete("order_saws_2");
    w.Seconds(2);
    EXPECT_EQ(Stored(), "[0]");
    Complete(Order);
    w.Seconds(0.5);
    // Half a second is enough for the record and the stored pass, but not for publishing, which
    // needs the further second below.
    EXPECT_EQ(Stored(), "[0,1]");
    EXPECT_TRUE(w.pass->stored.count("VN_T_3"));
    EXPECT_FALSE(w.pass->published.Contains("VN_T_3"));
    w.Seconds(1);
    EXPECT_TRUE(w.pass->published.Contains("VN_T_3"));
    // The journal still begins with the restrictions made at the opening, so just the last four
    // entries are taken as the clean-up.
    const Lines cleanUp(board->journal.end() - 4, board->journal.end());
    EXPECT_EQ(cleanUp, (Lines{"generator free", "move free", "click free", "lock view"}));
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_EQ(w.finished, 1);
    EXPECT_TRUE(w.Steps().empty());
}

// The two cases fail at different depths. Without a model the handler does not know what to wait
// for and stops with nothing stored. With a model but no card the element already on the board
// completes the first step, so "[0]" is stored before the search for the card fails.
TEST_F(VN_T_3_TutorialHandlerTest, AnOrderThatIsMissingOrHasNoCardIsAFailureNotAPass) {
    const struct {
        bool model;
        bool card;
        std::string stored;
    } cases[] = {{false, true, ""}, {true, false, "[0]"}};
    // Table and element are there before either start, so the handler must also accept a state
    // that it did not see come about.
    OpenTable();
    boards->Put(3, "KVL_sawmill_lumbert_3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::test::LogCapture log;
        // The count runs on over both cases, so each one is checked against its own starting
        // value.
        const int finished = w.finished;
        w.tasks->models.clear();
        if (c.model) w.tasks->models[Order] = Model(Order, {"KVL_sawmill_lumbert_3"});
        // The card may be absent in a case; the reference is then empty and the clean-up at the
        // end skips it.
        eng::ObjectRef<eng::GameObject> card(c.card ? &Card(Order, 200).gameObject() : nullptr);
        data->SetString("--VN_T_3-tutorial-progress--", "");
        Start();
        w.Seconds(2);
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, Order));
        EXPECT_EQ(w.finished, finished + 1);
        EXPECT_TRUE(w.pass->stored.empty());
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
        if (card) eng::Destroy(card.Get());
        w.Frames(1);
    }
}

// The key is "--", the given name and "-tutorial-progress--" joined, so "daily-run" gives
// "--daily-run-tutorial-progress--". With no name the two leading dashes meet the one that opens
// the ending, which makes three.
TEST_F(VN_T_3_TutorialHandlerTest, TheRecordIsNamedAfterTheKeyItIsGiven) {
    const struct {
        std::any datum;
        std::string key;
    } cases[] = {{std::string("VN_T_3"), "--VN_T_3-tutorial-progress--"},
                 {std::string("daily-run"), "--daily-run-tutorial-progress--"},
                 {std::any(), "---tutorial-progress--"}};
    w.tasks->models[Order] = Model(Order, {"KVL_sawmill_lumbert_3"});
    OpenTable();
    boards->Put(3, "KVL_sawmill_lumbert_3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        WidgetOrderUIView& card = Card(Order, 200);
        // The key is complete as soon as Start returns, before a frame has run.
        EXPECT_EQ(Start(c.datum).ProgressKey(), c.key);
        w.Seconds(1);
        // Reads the store under the expected key, so the handler must write there and not merely
        // report the name.
        EXPECT_EQ(Stored(c.key), "[0]");
        Complete(Order);
        w.Seconds(1.5);
        eng::Destroy(&card.gameObject());
        // The pass marks are shared by the three cases and are cleared between them. The progress
        // needs no reset, as each case writes under its own key.
        w.pass->stored.clear();
        w.pass->published.Clear();
    }
}

} // namespace
} // namespace game
