// Orders meeting the board: the marks an order puts on cells when it becomes active and takes away
// when it leaves, the done flags that follow the marks, the marks after a batch (the wrapper), and
// the hint handed to the open board view.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/meta/OrdersWorld.h"

using namespace game;
using game::test::OrdersWorld;
using game::test::Saws;
using game::test::Task;

namespace {

using Ids = std::vector<std::string>;
using Flags = std::vector<bool>;

} // namespace

TEST(OrdersSyncControllerTest, AnOrderWantingAnElementTwiceMarksTheOneThereIs) {
    OrdersWorld world({Task("q1", Saws, {"KVL_a2", "KVL_a2"})}, 1);
    world.Start();
    EXPECT_EQ(world.Marks(2), (Ids{"q1"}));
    EXPECT_EQ(world.Done("q1"), (Flags{true, false}));
    const auto items = world.sync->GetOrderedItems(*world.orders->ActiveOrders()[0]);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].CellElement->Id(), 2);
}

TEST(OrdersSyncControllerTest, HiddenOrBlockedElementsAreNeverMarked) {
    OrdersWorld world({Task("q1", Saws, {"KVL_a3"})}, 1);
    world.Start();
    EXPECT_TRUE(world.Marks(4).empty());
    EXPECT_TRUE(world.Marks(5).empty());
    EXPECT_EQ(world.Done("q1"), (Flags{false}));
    // A batch on the board does not mark them either.
    world.board.Apply({world.board.Make(InstructionType::Move, "A", 0, 20)});
    EXPECT_TRUE(world.Marks(4).empty());
    EXPECT_TRUE(world.Marks(5).empty());
}

TEST(OrdersSyncControllerTest, AReleasedOrderClearsOnlyItsOwnMarks) {
    OrdersWorld world({Task("q1", Saws, {"KVL_b1"}), Task("q2", Saws, {"KVL_b1", "KVL_a2"})}, 2);
    world.Start();
    EXPECT_EQ(world.Marks(3), (Ids{"q1", "q2"}));
    EXPECT_EQ(world.Marks(2), (Ids{"q2"}));
    EXPECT_TRUE(world.orders->SetCountForBuilding({{Saws, 1}}).IsCompletedSuccessfully());
    EXPECT_EQ(world.Active(), (Ids{"q1"}));
    EXPECT_EQ(world.Marks(3), (Ids{"q1"}));
    EXPECT_TRUE(world.Marks(2).empty()) << "a cell marked for the released order alone loses its mark";
    EXPECT_EQ(world.Done("q1"), (Flags{true}));
}

TEST(OrdersSyncControllerTest, AMergeThatCreatesAWantedElementMarksItAndTheOrderIsDone) {
    OrdersWorld world({Task("q1", Saws, {"KVL_a2", "KVL_a2"})}, 1);
    world.Start();
    EXPECT_EQ(world.Done("q1"), (Flags{true, false}));
    auto merge = world.board.dispatcher->Processor()->CreateMoveInstructions("A", 0, 1);
    ASSERT_TRUE(merge);
    world.board.Apply(*merge);
    EXPECT_EQ(world.board.At("A", 1), "KVL_a2");
    EXPECT_EQ(world.Marks(1), (Ids{"q1"}));
    EXPECT_EQ(world.Done("q1"), (Flags{true, true}));
    EXPECT_TRUE(world.orders->GetReadOnlyUIModelForTask("q1")->IsDone().Value());

    // The marks are in the saved board: a restart of the orders finds the order done at once.
    world.StartOrders();
    EXPECT_EQ(world.Done("q1"), (Flags{true, true}));
}

TEST(OrdersSyncControllerTest, TheHintShowsTheElementsBelowWhatIsWantedOrIsFreeWhenNothingWaits) {
    OrdersWorld world({Task("q1", Saws, {"KVL_a3"}), Task("q2", Saws, {"KVL_b1"})}, 1);
    world.board.Start();
    world.sync = std::make_shared<OrdersSyncController>(
        world.board.dispatcher->Processor(), world.board.activeBoards, world.board.boardService,
        world.board.dispatcher, world.board.chains, world.board.dispatcher);
    world.board.activeBoards->AddKey("A");
    ASSERT_NE(world.board.Open("A"), nullptr);
    world.StartOrders();
    const auto& journal = world.board.journal;
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A:ProvideHintElements KVL_a1 KVL_a2"),
              journal.end());

    // q1 done without its element (the count moves to the next order, whose b1 lies on the board).
    world.board.storage->SetString(game::test::OrdersKey, R"({"CompletedOrders":["q1"]})");
    world.StartOrders();
    EXPECT_EQ(world.Done("q2"), (Flags{true}));
    EXPECT_EQ(journal.back(), "A:ProvideHintElements (no limit)");
}
