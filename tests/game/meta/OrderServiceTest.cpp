// The order service over the real boards: which orders a building keeps, the saved completions, the
// counts, the allowance black list, and completion with its guards (a second completion of one
// order, a board that fails, an element that two orders share).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/json/Serializer.h"
#include "tests/game/meta/OrdersWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::FailingWrapper;
using game::test::OrdersKey;
using game::test::OrdersWorld;
using game::test::Saws;
using game::test::Task;

namespace {

using Ids = std::vector<std::string>;

// The kitchen order sits between o2 and o3, so a list for the saws is right only if other
// buildings are skipped and the configured order is kept.
std::vector<TaskModelScriptable> ThreeOrders() {
    return {Task("o1", Saws, {"KVL_a2"}), Task("o2", Saws, {"KVL_b1"}), Task("other", "kitchen", {"KVL_a1"}),
            Task("o3", Saws, {"KVL_a1"})};
}

// Text that cannot be parsed yields one impossible id, so it is not mistaken for a save without
// completions.
Ids Saved(OrdersWorld& world) {
    const auto model = eng::json::Deserialize<OrdersSaveModel>(world.board.storage->GetString(OrdersKey, ""));
    return model ? model.Value().CompletedOrders : Ids{"(unreadable)"};
}

} // namespace

TEST(OrderServiceTest, ABuildingKeepsItsFirstOrdersAndACompletionBringsTheNext) {
    OrdersWorld world(ThreeOrders());
    world.Start();
    // The default count here is 2: o1 and o2 are active and o3 waits for a free place.
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2"}));
    EXPECT_TRUE(world.orders->FirstSynced());
    EXPECT_EQ(world.orders->MaxActiveOrdersCount(), 2);
    EXPECT_EQ(world.orders->LoadActiveOrdersForBuilding(Saws).Items(), (Ids{"o1", "o2"}));

    const auto done = world.Complete("o1");
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(done.Result());
    EXPECT_EQ(Saved(world), (Ids{"o1"}));
    // Checks the exact stored text, since a change of its shape would make existing saves
    // unreadable.
    EXPECT_EQ(world.board.storage->GetString(OrdersKey, ""), R"({"CompletedOrders":["o1"]})");
    // o3 moves up into the free place; the kitchen order before it in the list is passed over.
    EXPECT_EQ(world.Active(), (Ids{"o2", "o3"}));
    EXPECT_EQ(world.board.At("A", 2), "") << "the marked element left the board";

    // After a restart the completed orders stay completed.
    world.board.storage->SetString(OrdersKey, R"({"CompletedOrders":["o1","o2"]})");
    world.StartOrders();
    // With two of the building's three orders completed only one is left, so the list is shorter
    // than the count of 2.
    EXPECT_EQ(world.Active(), (Ids{"o3"}));
}

TEST(OrderServiceTest, AnIdThatIsNotActiveCompletesNothing) {
    eng::test::LogCapture log;
    OrdersWorld world(ThreeOrders());
    world.Start();
    // o3 belongs to the building but is third in line with a count of 2, so it cannot be completed
    // yet.
    const auto done = world.Complete("o3");
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_FALSE(done.Result());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Load task o3 error [1]"));
    EXPECT_FALSE(world.board.storage->HasKey(OrdersKey));
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2"}));
}

TEST(OrderServiceTest, CountsChangeTheActiveOrdersForTheSessionOnly) {
    OrdersWorld world(ThreeOrders(), 3);
    world.Start();
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2", "o3"}));
    // An unknown building in the map is ignored and does not stop the change for the saws.
    const auto lower = world.orders->SetCountForBuilding({{Saws, 1}, {"no-such-building", 4}});
    EXPECT_TRUE(lower.IsCompletedSuccessfully());
    EXPECT_EQ(world.Active(), (Ids{"o1"}));
    EXPECT_TRUE(world.orders->SetCountForBuilding({{Saws, 3}}).IsCompletedSuccessfully());
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2", "o3"}));
    EXPECT_TRUE(world.orders->SetCountForBuilding({{Saws, 0}}).IsCompletedSuccessfully());
    EXPECT_TRUE(world.Active().empty());
    // The reset returns to the designer's count of 3, not to the last count that was set.
    EXPECT_TRUE(world.orders->ResetCountForBuildings().IsCompletedSuccessfully());
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2", "o3"}));

    // A count set is not stored anywhere: the next start has the default again.
    EXPECT_TRUE(world.orders->SetCountForBuilding({{Saws, 1}}).IsCompletedSuccessfully());
    EXPECT_FALSE(world.board.storage->HasKey(Saws));
    world.StartOrders();
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2", "o3"}));
    // A stored count under the building's count key is where a start begins.
    world.board.storage->SetInt(std::string(Saws) + CountController::Suffix, 1);
    world.StartOrders();
    // The stored 1 takes precedence over the default of 3.
    EXPECT_EQ(world.Active(), (Ids{"o1"}));
}

TEST(OrderServiceTest, ABlackListedBuildingLosesItsOrdersAFrameLaterAndGetsThemBack) {
    OrdersWorld world(ThreeOrders());
    world.Start();
    world.allowance->keys.Add(Saws);
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2"})) << "withdrawn one frame after the change";
    // The withdrawal is delayed by a frame, so the test lets two pass before it looks.
    world.board.scene.Frames(2);
    EXPECT_TRUE(world.Active().empty());
    world.allowance->keys.Remove(Saws);
    world.board.scene.Frames(2);
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2"}));

    // A building listed when the service starts has no orders from the start.
    world.allowance->keys.Add(Saws);
    world.StartOrders();
    // No frame is run here: a start reads the black list directly, while a later change to it
    // takes effect only after a delay.
    EXPECT_TRUE(world.Active().empty());
}

TEST(OrderServiceTest, ABoardFailureLeavesTheOrderActiveAndUnrecorded) {
    OrdersWorld world(ThreeOrders());
    world.Start();
    auto failing = std::make_shared<FailingWrapper>();
    world.board.dispatcher->ProvideWrapper(failing);
    const auto failed = world.Complete("o1");
    // The board's failure reaches the caller as a faulted task, unlike a refused completion, which
    // ends normally with false.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(world.board.storage->HasKey(OrdersKey));
    EXPECT_EQ(world.Active(), (Ids{"o1", "o2"}));
    // The element must still be there, or the order could not be completed on a second try.
    EXPECT_EQ(world.board.At("A", 2), "KVL_a2");

    // Lets the wrapper succeed from now on. The second try shows that a failed completion does not
    // leave the order locked as if it were still running.
    failing->fail = false;
    const auto done = world.Complete("o1");
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(done.Result());
    EXPECT_EQ(Saved(world), (Ids{"o1"}));
}

// The first completion is held in the dispatcher's queue while a second one for the same order
// arrives. The second must be refused at once, without waiting for its turn, or one order could be
// completed twice.
TEST(OrderServiceTest, ASecondCompletionWhileTheFirstRunsCompletesNothing) {
    OrdersWorld world(ThreeOrders());
    world.Start();
    auto* view = world.board.Open("A");
    ASSERT_NE(view, nullptr);
    // Creates the gate that the view's playing waits on; until it is given a result, the move does
    // not finish.
    view->gate.emplace();
    // A move still playing on the view holds the calls queued behind it.
    auto move =
        world.board.dispatcher->ApplyInstructions({world.board.Make(InstructionType::Move, "A", 0, 20)});
    auto first = world.orders->CompleteTask("o1");
    auto second = world.orders->CompleteTask("o1");
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(first.IsCompleted()) << "its turn comes after the move";
    // Opening the gate ends the move, and the few frames after it let the queued completion run to
    // its end.
    view->gate->TrySetResult();
    world.board.scene.Frames(3);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(Saved(world), (Ids{"o1"}));
}

// Both orders are done when their completions are requested, because one element may satisfy
// several orders at once. The decision therefore has to be made when a completion gets its turn on
// the board, not when it is called.
TEST(OrderServiceTest, TwoOrdersSharingOneElementAreNotBothCompleted) {
    OrdersWorld world({Task("p1", Saws, {"KVL_b1"}), Task("p2", Saws, {"KVL_b1"})});
    world.Start();
    EXPECT_EQ(world.Marks(3), (Ids{"p1", "p2"})) << "the one b1 is marked for both";
    EXPECT_EQ(world.Done("p1"), (std::vector<bool>{true}));
    EXPECT_EQ(world.Done("p2"), (std::vector<bool>{true}));

    auto* view = world.board.Open("A");
    ASSERT_NE(view, nullptr);
    view->gate.emplace();
    auto move =
        world.board.dispatcher->ApplyInstructions({world.board.Make(InstructionType::Move, "A", 0, 20)});
    // Both calls are made while the move holds the queue, so p2 is requested before p1 has taken
    // the element.
    auto first = world.orders->CompleteTask("p1");
    auto second = world.orders->CompleteTask("p2");
    view->gate->TrySetResult();
    world.board.scene.Frames(3);
    ASSERT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result()) << "its element went with the first order";
    EXPECT_EQ(Saved(world), (Ids{"p1"}));
    // p2 stays active and unsaved, and it turns to not done because the only b1 is gone.
    EXPECT_EQ(world.Active(), (Ids{"p2"}));
    EXPECT_EQ(world.Done("p2"), (std::vector<bool>{false}));
}

// pA [a1], pB [a1], pC [a1, a1]: cell 0 is marked for all three, cell 1 for pC alone. Once pA has
// taken cell 0, pB has no cell of its own: it is not done, and its completion takes nothing, saves
// nothing and leaves cell 1 to pC.
TEST(OrderServiceTest, AnOrderIsDoneAndCompletesOnlyThroughCellsMarkedForIt) {
    eng::test::LogCapture log;
    OrdersWorld world(
        {Task("pA", Saws, {"KVL_a1"}), Task("pB", Saws, {"KVL_a1"}), Task("pC", Saws, {"KVL_a1", "KVL_a1"})},
        3);
    world.Start();
    ASSERT_EQ(world.Marks(0), (Ids{"pA", "pB", "pC"}));
    ASSERT_EQ(world.Marks(1), (Ids{"pC"}));

    const auto first = world.Complete("pA");
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(world.board.At("A", 0), "");
    EXPECT_EQ(world.Done("pB"), (std::vector<bool>{false})) << "cell 1 is not marked for pB";
    // pC wants two a1 and has only cell 1 left, so one item stays done and the other goes back to
    // open.
    EXPECT_EQ(world.Done("pC"), (std::vector<bool>{true, false}));

    const auto second = world.Complete("pB");
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    // An a1 still lies on the board, but a matching element is not enough: the cell has to be
    // marked for this order.
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "Task pB is not completed"));
    EXPECT_EQ(Saved(world), (Ids{"pA"}));
    EXPECT_EQ(world.Active(), (Ids{"pB", "pC"}));
    EXPECT_EQ(world.board.At("A", 1), "KVL_a1");
    EXPECT_EQ(world.Marks(1), (Ids{"pC"}));

    const auto third = world.Complete("pC");
    ASSERT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_FALSE(third.Result()) << "one cell for two items";
    // A completion takes the elements for all items or for none; the one cell pC does have is left
    // in place.
    EXPECT_EQ(world.board.At("A", 1), "KVL_a1");
}

// A negative count is treated as 0 and reported, so a mistake in the configuration does not stop
// the start.
TEST(OrderServiceTest, ANegativeDesignerCountKeepsNoOrdersWithOneErrorLine) {
    eng::test::LogCapture log;
    OrdersWorld world(ThreeOrders(), -1);
    world.Start();
    EXPECT_EQ(world.Active(), Ids{});
    EXPECT_EQ(world.orders->MaxActiveOrdersCount(), 0);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "ordersCountForBuildingByDefault of saws is -1"));
}

TEST(OrderServiceTest, DamagedSavedOrdersAreSetAsideWithOneLineAndNoOrderCountsAsCompleted) {
    // The game writes the completed orders as an object from the first completion on.
    const std::function<void(eng::MemoryStorage&)> stores[] = {
        [](eng::MemoryStorage& s) { s.SetString(OrdersKey, ""); },
        [](eng::MemoryStorage& s) { s.SetString(OrdersKey, "null"); },
        [](eng::MemoryStorage& s) { s.SetString(OrdersKey, R"({"CompletedOrders":["o1")"); },
        [](eng::MemoryStorage& s) { s.SetInt(OrdersKey, 3); },
    };
    // Each damaged form gets its own world and log, so the error count belongs to that form alone.
    for (const auto& store : stores) {
        eng::test::LogCapture log;
        OrdersWorld world(ThreeOrders());
        // Written before the start, when the saved completions are read.
        store(*world.board.storage);
        world.Start();
        // Names the text that was set aside if a check fails, which tells the four forms apart.
        SCOPED_TRACE(world.board.storage->GetString(std::string(OrdersKey) + ".corrupt", "(none)"));
        EXPECT_EQ(world.Active(), (Ids{"o1", "o2"}));
        // Exactly one error: the damage is reported once, and no later step of the start complains
        // about it again.
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(
            log.Has(eng::LogLevel::Error, std::string("Saved orders ") + OrdersKey + " cannot be read"));
        // Holds for the stored integer too, so a value of the wrong type is set aside just like
        // unreadable text.
        EXPECT_TRUE(world.board.storage->HasKey(std::string(OrdersKey) + ".corrupt"));
    }
}
