/*
 * These tests run the VN_T_2 tutorial handler in a fake world and play the player's part against
 * it. The fixture builds the sawmill's table, its order cards, a recording board and the quest
 * window, and Start creates the handler in a child container. A test then moves time on with
 * Frames or Seconds and feeds in events: a tap on the zone, an element put on the board, an order
 * completed. Results are read from the stored progress, the pass marks, the journals of the fakes,
 * the error log and the input lockers. Time has to be stepped between an event and most checks,
 * because the handler reacts over frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/foundation/data/DataManager.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/tasks/ITaskConfigProvider.h"
#include "game/tutorials/VN_T_2/VN_T_2_TutorialHandler.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelModels.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/game/tutorials/board/RecordingBoardBehaviour.h"
#include "tests/game/tutorials/late/QuestWindowOnScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

namespace game {
namespace {

using Handler = VN_T_2_TutorialHandler;
using Lines = std::vector<std::string>;
// The fake board service is built with this key and Start writes it into the handler, so both
// speak of the same board.
constexpr const char* BoardKey = "sawmill-board";

using RecordingBoard = test::RecordingBoardBehaviour;

// Ids starting with "daily" are daily tasks.
class TaskTypes final : public ITaskTypeProvider {
public:
    // The search is limited to position 0, so "daily_1" is a daily task while an id with "daily"
    // further in, such as "my_daily", stays an order.
    [[nodiscard]] TaskType GetTaskType(const std::string&, const std::string& taskId) const override {
        return taskId.rfind("daily", 0) == 0 ? TaskType::DailyTask : TaskType::Order;
    }
};

// The sawmill's table with its board image, generator and order cards, the board itself, the
// quests window; the tutorial made in a container that also holds the board's read model.
class VN_T_2_TutorialHandlerTest : public ::testing::Test {
protected:
    VN_T_2_TutorialHandlerTest() {
        Handler::Register(*w.assets);
        w.world.Bind<TaskTypes, ITaskTypeProvider>(std::make_shared<TaskTypes>());
        // The tests keep this same object in data, so Stored reads what the handler wrote through
        // IDataManager.
        w.world.Bind<DataManager, IDataManager>(data);
        screen = std::make_unique<test::QuestWindowOnScreen>(w);
        // The board service goes into the child container, which is why Start has to pass &child
        // when it makes the handler.
        child.BindInstance(std::static_pointer_cast<IBoardService>(boards));
        board = &w.world.scene.Root("BoardView").AddComponent<RecordingBoard>();
        eng::GameObject& table = w.world.scene.Root("SawmillTable");
        eng::test::MakeOverlayCanvas(table);
        panel = &table.AddComponent<MergeTablePanelView>();
        boardImage = &Part(table, "Board", Handler::BoardImageKey);
        generator = &Part(table, "Generate", Handler::GeneratorKey);
        orders = &table.CreateChild("Orders");
        // The strip is 600 wide and cards are 120 wide, so the rightmost card used here, at x =
        // 450, ends at 570 and still lies inside it.
        eng::test::MakeImageAt(*orders, {0, 0, 600, 150});
        panel->ordersRoot = orders;
    }

    eng::GameObject& Part(eng::GameObject& table, const std::string& name, const char* key) {
        eng::GameObject& part = table.CreateChild(name);
        eng::test::MakeImageAt(part, {100, 400, 300, 300});
        // Registered when it wakes, as the table's parts are.
        part.SetActive(false);
        // Key and flag are set while the part is inactive. On an active object the component would
        // wake inside AddComponent, before its key was filled in, and would register without it.
        auto& id = part.AddComponent<InstanceKeyProvider>();
        id.key = key;
        id.staticIdentify = true;
        part.SetActive(true);
        return part;
    }
    // A card of the table's orders strip, for the building.
    WidgetOrderUIView& Card(const std::string& id, const std::string& building, float x) {
        eng::GameObject& object = orders->CreateChild(id);
        eng::test::MakeImageAt(object, {x, 0, 120, 120});
        auto& card = object.AddComponent<WidgetOrderUIView>();
        // The building icon at the card's left, off its items.
        eng::GameObject& icon = object.CreateChild("Icon");
        // For a card at x = 300 the icon spans 310 to 350, so its centre is at 330 and the card's
        // own centre at 360. The two points can be told apart by where the hand lands.
        eng::test::PlaceRect(icon, {x + 10, 10, 40, 40});
        card.iconRoot = eng::ObjectRef<eng::GameObject>(&icon);
        card.Initialize(std::make_shared<OrderModelReadOnlyUI>(
                            id, building, "", "", std::make_shared<BoolProperty>(false),
                            std::vector<std::shared_ptr<const OrderItemReadOnlyUI>>{}),
                        nullptr);
        return card;
    }
    // Sends a newly built model, not the one the card holds, so the handler has to recognise the
    // order by its values, such as the id. The card itself stays on the strip until a test
    // destroys it.
    void Complete(const std::string& id) {
        w.tasks->completed.OnNext(std::make_shared<OrderModelReadOnlyUI>(
            id, Handler::SawmillKey, "", "", std::make_shared<BoolProperty>(true),
            std::vector<std::shared_ptr<const OrderItemReadOnlyUI>>{}));
    }

    // The fields are set after Make but before the test steps the world, so the handler's first
    // frame already sees them. They replace what the template carries; an empty blocking list asks
    // for no element at all.
    Handler& Start(std::vector<std::string> blocking = {}) {
        handler = &w.Make<Handler>(Handler::TemplateKey, &child);
        handler->sawmillBoardKey = BoardKey;
        handler->_blockingItems.Items = std::move(blocking);
        // The tutorial's object goes away when it is through. This reference then tests false,
        // while the raw handler pointer would dangle, so late checks go through handlerObject.
        handlerObject = eng::ObjectRef<eng::GameObject>(&handler->gameObject());
        return *handler;
    }
    // Gives null once the tutorial's object is gone, so a test that dereferences the result
    // directly must be at a point where the tutorial is still running.
    [[nodiscard]] VN_T_2_UITutorial* View() {
        return handlerObject ? handlerObject->GetComponentInChildren<VN_T_2_UITutorial>() : nullptr;
    }
    void TapZone() {
        // The click time is static and so shared by all buttons; resetting it keeps an earlier
        // click, even one from another test, from affecting this tap.
        Button::SetLastClickTime(Button::NeverClicked);
        View()->clickFireplaceZone->ProcessClick();
    }
    // The hand shown on the card, where a tap hands its order over.
    [[nodiscard]] bool HandOn(WidgetOrderUIView& card) {
        const eng::GameObject& target = card.HandOverPoint();
        VN_T_2_UITutorial* view = View();
        // A hidden hand may still stand at the right place, so being active in the hierarchy is
        // checked as well as the distance.
        return view && view->indicatorElementRoots.front()->ActiveInHierarchy() &&
               eng::Vector3::Distance(view->indicatorElementRoots.front()->transform().Position(),
                                      target.transform().Position()) < 0.01f;
    }
    [[nodiscard]] std::string Stored() { return data->GetString(Handler::ProgressKey); }

    // Declared first because data takes its storage and child its parent container from it.
    // Members are destroyed in reverse order, so these users are gone before the world is.
    test::LateTutorialWorld w;
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(w.world.storage);
    std::unique_ptr<test::QuestWindowOnScreen> screen;
    eng::di::Container child{&w.world.container};
    std::shared_ptr<test::FakeBoardService> boards = std::make_shared<test::FakeBoardService>(BoardKey, 20);
    RecordingBoard* board = nullptr;
    MergeTablePanelView* panel = nullptr;
    eng::GameObject* boardImage = nullptr;
    eng::GameObject* generator = nullptr;
    eng::GameObject* orders = nullptr;
    Handler* handler = nullptr;
    eng::ObjectRef<eng::GameObject> handlerObject;
};

TEST_F(VN_T_2_TutorialHandlerTest, TheTemplateWatchesTheSawmillsBoardAndPointsAtTheSawmillsOrders) {
    // Made directly and not through Start, which would overwrite the board key that this test
    // reads.
    Handler& made = w.Make<Handler>(Handler::TemplateKey, &child);
    // The first location's sawmill board, as its board file names it; the building has another key.
    EXPECT_EQ(made.sawmillBoardKey, "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd");
    EXPECT_EQ(made.buildingKey, Handler::SawmillKey);
}

// The whole path with the window already open. Four cards stand on the strip: the first is ruled
// out as a daily task and the second by its building, so order_saws_1 is the first that fits, and
// order_saws_2 shows that a second fitting card is not taken.
TEST_F(VN_T_2_TutorialHandlerTest, FromTheQuestRowToTheBoardToThePointedOrderAndPassed) {
    screen->List({"q_1_4", Handler::QuestId});
    screen->Show();
    Card("daily_1", Handler::SawmillKey, 0);
    Card("order_shelter", "shelter", 150);
    WidgetOrderUIView& sawmill = Card("order_saws_1", Handler::SawmillKey, 300);
    Card("order_saws_2", Handler::SawmillKey, 450);
    Start({"KVL_sawmill_lumbert_3"});
    w.Seconds(1);
    EXPECT_EQ(screen->openCommands, 0);
    EXPECT_EQ(screen->Pointed(View(), View()->clickZoneCanvas), Handler::QuestId);
    EXPECT_EQ(w.journal, (Lines{"quests 1", "daily 0", std::string("orders for ") + Handler::SawmillKey}));
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs()));
    TapZone();
    w.Frames(2);
    EXPECT_EQ(screen->follow->followed, Lines{Handler::QuestId});
    EXPECT_EQ(w.Steps(), Lines{Handler::GoStep});
    w.Seconds(3); // the settling half second, then the speech over the card
    // Reaching the card stores nothing; the first progress entry comes only with the awaited
    // element.
    EXPECT_TRUE(Stored().empty());
    // A lower element of the same chain is not the listed id and must leave the step open.
    boards->Put(4, "KVL_sawmill_lumbert_2");
    w.Frames(2);
    EXPECT_TRUE(Stored().empty());
    boards->Put(5, "KVL_sawmill_lumbert_3");
    w.Seconds(0.5);
    EXPECT_EQ(Stored(), "[0]");
    EXPECT_TRUE(HandOn(sawmill));
    // Only the pointed order ends the step.
    Complete("order_saws_2");
    w.Seconds(2);
    EXPECT_TRUE(w.pass->stored.empty());
    Complete("order_saws_1");
    // No frame is stepped after Complete, so the record must be written inside the completion
    // event itself.
    EXPECT_EQ(Stored(), "[0,1]") << "the filled order is recorded as it is told, before its commit";
    w.Frames(2);
    // The pass has two stages: it is stored within two frames, but published only after about
    // another second. Checking both sides of that gap keeps them from being merged.
    EXPECT_TRUE(w.pass->stored.count("VN_T_2"));
    EXPECT_FALSE(w.pass->published.Contains("VN_T_2"));
    w.Seconds(1.1);
    EXPECT_TRUE(w.pass->published.Contains("VN_T_2"));
    // The whole journal is compared, so these three releases are also the first entries: the
    // handler put no recorded restriction on the board before them.
    EXPECT_EQ(board->journal, (Lines{"generator free", "move free", "click free"}));
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}

TEST_F(VN_T_2_TutorialHandlerTest, AWindowClosedBeforeItsRowIsTappedOpensAgainOnTheRow) {
    screen->List({"q_1_4", Handler::QuestId});
    screen->Show();
    Card("order_saws_1", Handler::SawmillKey, 0);
    const eng::test::LogCapture log;
    Start({"KVL_sawmill_lumbert_3"});
    w.Seconds(1);
    ASSERT_EQ(screen->Pointed(View(), View()->clickZoneCanvas), Handler::QuestId);
    screen->Close();
    // The handler has to notice the closed window by itself and ask for it once more; the fake
    // window answers that command by opening.
    w.Seconds(1);
    EXPECT_EQ(screen->openCommands, 1);
    EXPECT_EQ(screen->Pointed(View(), View()->clickZoneCanvas), Handler::QuestId);
    // Closing the window does not count as the tap, so the go step is reported only after TapZone.
    EXPECT_TRUE(w.Steps().empty());
    TapZone();
    w.Frames(2);
    EXPECT_EQ(screen->follow->followed, Lines{Handler::QuestId});
    EXPECT_EQ(w.Steps(), Lines{Handler::GoStep});
    EXPECT_EQ(w.finished, 0);
    EXPECT_EQ(log.Errors(), 0u);
}

// No quest is listed, so the window has no row to tap and no go step may be reported. The cases
// differ in when the window appears: before the start, after the fourth frame, or only when the
// handler commands it. The second case proves that the handler waits at least those four frames
// before asking.
TEST_F(VN_T_2_TutorialHandlerTest, WithoutTheQuestRowNoGoStepAndAnEmptyListMeetsTheFirstBoard) {
    const struct {
        int showAfterFrames; // -1: only on the command
        int commands;
    } cases[] = {{0, 0}, {4, 0}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showAfterFrames);
        screen->openCommands = 0;
        if (screen->window) screen->Close();
        w.Frames(2);
        if (c.showAfterFrames == 0) screen->Show();
        // The previous case left "[0,1]" behind, and a start that finds both steps recorded passes
        // at once.
        data->SetString(Handler::ProgressKey, "");
        board->journal.clear();
        WidgetOrderUIView& card = Card("order_saws_1", Handler::SawmillKey, 0);
        Start();
        for (int frame = 1; frame <= 8; ++frame) {
            w.Frames(1);
            // With -1 this is not met in any of the eight frames, so the window can come only from
            // the handler's own command.
            if (frame == c.showAfterFrames) screen->Show();
        }
        EXPECT_EQ(screen->openCommands, c.commands);
        w.Seconds(3);
        // Nothing was put on the board: an empty blocking list is met by the board as it stands.
        EXPECT_EQ(Stored(), "[0]");
        EXPECT_TRUE(w.Steps().empty());
        Complete("order_saws_1");
        w.Seconds(1.1);
        EXPECT_FALSE(handlerObject);
        // Pass marks and card are removed so that the next case starts unpassed and finds one card
        // with this id, not two.
        w.pass->stored.clear();
        w.pass->published.Clear();
        eng::Destroy(&card.gameObject());
        w.Frames(1);
    }
}

// Entries are counted, not just looked up. After the first Put one element covers one of the two
// equal entries and the step stays open; the second Put covers the other and "[0]" is stored.
TEST_F(VN_T_2_TutorialHandlerTest, AnIdListedTwiceNeedsTwoMovableElements) {
    Card("order_saws_1", Handler::SawmillKey, 0);
    screen->Show();
    Start({"KVL_sawmill_lumbert_3", "KVL_sawmill_lumbert_3"});
    w.Seconds(4);
    boards->Put(1, "KVL_sawmill_lumbert_3");
    w.Frames(2);
    EXPECT_TRUE(Stored().empty());
    boards->Put(2, "KVL_sawmill_lumbert_3");
    w.Frames(2);
    EXPECT_EQ(Stored(), "[0]");
}

TEST_F(VN_T_2_TutorialHandlerTest, AStartThatFindsItsOrderFilledPassesAtOnce) {
    // A game ended between the order's completion and the tutorial's mark: no card comes for that
    // order again, so the next start passes the tutorial without leading anything.
    eng::test::LogCapture log;
    data->SetString(Handler::ProgressKey, "[0,1]");
    // A fitting card is present on purpose: the handler could lead the player to it, so the pass
    // must come from the stored record.
    Card("order_saws_2", Handler::SawmillKey, 0);
    screen->Show();
    Start({"KVL_sawmill_lumbert_3"});
    w.Seconds(2);
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_TRUE(w.pass->published.Contains("VN_T_2"));
    EXPECT_TRUE(w.Steps().empty()) << "nothing was led";
    EXPECT_FALSE(handlerObject) << "the tutorial is through";
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}

TEST_F(VN_T_2_TutorialHandlerTest, APlayerAheadOfTheTutorialIsMetWhereHeStands) {
    // The card's order filled before the hand came to it, in the speech or in the merge wait: both
    // steps are done. The card gone with its order still open: the hand goes to the sawmill's card
    // that the board fills now.
    enum class Ahead { FilledInTheSpeech, FilledInTheMerge, CardMadeAnew };
    for (const Ahead ahead : {Ahead::FilledInTheSpeech, Ahead::FilledInTheMerge, Ahead::CardMadeAnew}) {
        SCOPED_TRACE(static_cast<int>(ahead));
        eng::test::LogCapture log;
        data->SetString(Handler::ProgressKey, "");
        w.pass->stored.clear();
        w.pass->published.Clear();
        WidgetOrderUIView& first = Card("order_saws_1", Handler::SawmillKey, 0);
        screen->Show();
        Start({"KVL_sawmill_lumbert_3"});
        // After 1 second the speech is still on; after 4 it is over and the handler waits for the
        // element, which has not been put on the board.
        w.Seconds(ahead == Ahead::FilledInTheSpeech ? 1 : 4);
        WidgetOrderUIView* other = nullptr;
        if (ahead == Ahead::CardMadeAnew) {
            eng::Destroy(&first.gameObject());
            // The new card has another id and another place, 150 instead of 0, so the handler must
            // look for a card again rather than keep the first one.
            other = &Card("order_saws_2", Handler::SawmillKey, 150);
            boards->Put(5, "KVL_sawmill_lumbert_3");
            w.Seconds(0.5);
            EXPECT_EQ(Stored(), "[0]");
            EXPECT_TRUE(HandOn(*other));
            Complete("order_saws_2");
        } else {
            Complete("order_saws_1");
        }
        // In the two filled cases the awaited element does not arrive, so the pass can only follow
        // from the completed order.
        w.Seconds(5);
        EXPECT_EQ(log.Errors(), 0u);
        EXPECT_TRUE(w.pass->published.Contains("VN_T_2"));
        EXPECT_FALSE(handlerObject) << "the tutorial is through";
        EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
        for (WidgetOrderUIView* card : orders->GetComponentsInChildren<WidgetOrderUIView>())
            eng::Destroy(&card->gameObject());
        boards->Put(5, "");
        w.Frames(1);
    }
}

TEST_F(VN_T_2_TutorialHandlerTest, NoCardOfTheSawmillOrNoBoardStopsWholeUnmarked) {
    // The order of the cases matters: the board image destroyed for the second one is not built
    // again.
    for (const bool boardThere : {true, false}) {
        SCOPED_TRACE(boardThere);
        eng::test::LogCapture log;
        const int finished = w.finished;
        w.journal.clear();
        board->journal.clear();
        // Each card fails on one condition only: this one has the right building but is a daily
        // task, the next is a plain order of another building.
        Card("daily_1", Handler::SawmillKey, 0);
        Card("order_shelter", "shelter", 150);
        if (!boardThere) eng::Destroy(boardImage);
        screen->Show();
        Start();
        w.Seconds(4);
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, boardThere ? Handler::NoCardError : "No board exists"));
        EXPECT_EQ(w.finished, finished + 1);
        EXPECT_TRUE(w.pass->stored.empty());
        EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
        // The journal also holds what was recorded at the start, so just its last three entries
        // are compared; they show that the restrictions are lifted on failure too.
        const Lines restored(w.journal.end() - 3, w.journal.end());
        EXPECT_EQ(restored, (Lines{"reset quests", "reset daily", "reset orders"}));
        // With the board image gone the handler stops before it has touched the board, so there is
        // nothing for it to release there.
        EXPECT_EQ(board->journal,
                  boardThere ? (Lines{"generator free", "move free", "click free"}) : Lines{});
    }
}

} // namespace
} // namespace game
