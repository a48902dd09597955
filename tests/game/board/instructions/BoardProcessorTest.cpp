// The instruction lists the board processor builds for drops, spawns, order marks and destroys, on
// 7 x 6 boards (cell 0 bottom-left, 41 top-right).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/instructions/BoardProcessor.h"
#include "game/board/instructions/MergeSoundSignal.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::Blocked;
using game::test::Hidden;
using game::test::MakeCell;

namespace {

using Types = std::vector<InstructionType>;

// Keeps the order and the None entries, so a comparison checks the position of each instruction as
// well.
Types TypesOf(const Instructions& instructions) {
    Types types;
    for (const auto& instruction : instructions)
        types.push_back(instruction->Type());
    return types;
}

// Missing parameters and parameters without triggers both give an empty list; a test that has to
// tell them apart looks at the pointer itself.
std::vector<std::string> TriggersOf(const IInstruction& instruction) {
    return instruction.ElementAnimationParameters() ? instruction.ElementAnimationParameters()->Triggers
                                                    : std::vector<std::string>{};
}

// The tests read the lists and never apply them, so the boards stay as they were set up and one
// board can serve several calls.
class BoardProcessorTest : public ::testing::Test {
protected:
    // Sets up the single board "A". The board goes in before world.Start(), which makes the
    // services over it. The draws are handed out in the order given, so a test decides what a
    // spawn picks; drops need none.
    void Start(std::vector<BoardCellScriptable> cells, std::deque<int> draws = {}) {
        world.AddBoard("A", std::move(cells));
        world.Start();
        random = std::make_shared<game::test::QueuedRandom>(std::move(draws));
        processor = std::make_shared<BoardProcessor>(world.chains, world.boardService, random);
    }

    // A table's boards, one per case ("case-0", "case-1", ...), then the services.
    void StartCases(const std::vector<std::vector<BoardCellScriptable>>& boards) {
        // All boards go in before the one world.Start(), so a table shares its services and the
        // cases differ only by board id.
        for (size_t i = 0; i < boards.size(); ++i)
            world.AddBoard("case-" + std::to_string(i), boards[i]);
        world.Start();
        processor = std::make_shared<BoardProcessor>(world.chains, world.boardService, world.random);
    }

    eng::test::LogCapture log;
    game::test::BoardWorld world;
    std::shared_ptr<game::test::QueuedRandom> random;
    std::shared_ptr<BoardProcessor> processor;
};

} // namespace

TEST_F(BoardProcessorTest, DroppingOnAnEmptyCellMovesAndSelectsTheTarget) {
    // With seven cells to a line, cell 10 (1 * 7 + 3) lies right above cell 3.
    Start({MakeCell(3, world.a1)});
    const auto list = processor->CreateMoveInstructions("A", 3, 10);
    ASSERT_TRUE(list);
    ASSERT_EQ(TypesOf(*list), (Types{InstructionType::Move, InstructionType::SelectCell}));
    EXPECT_EQ((*list)[0]->SourceCell(), 3);
    EXPECT_EQ((*list)[0]->TargetCell(), 10);
    // A selection names its cell as the source, so the target of the move turns up here as a
    // source cell.
    EXPECT_EQ((*list)[1]->SourceCell(), 10);
    for (const auto& instruction : *list)
        EXPECT_EQ(instruction->BoardId(), "A");
}

TEST_F(BoardProcessorTest, AMergeStartsWithItsSixFixedEntries) {
    struct Case {
        MergeElementComponents source, target;
        InstructionType first, third;
    };
    // A None takes the place of a blocker removal that is not needed. The list keeps its length
    // that way: the created element is at index 4 and whatever follows the merge starts at index
    // 6.
    const Case cases[] = {
        {{}, {}, InstructionType::None, InstructionType::None},
        {Blocked(), {}, InstructionType::RemoveBlocker, InstructionType::None},
        {{}, Blocked(), InstructionType::None, InstructionType::RemoveBlocker},
    };
    std::vector<std::vector<BoardCellScriptable>> boards;
    for (const Case& c : cases)
        boards.push_back({MakeCell(30, world.a1, c.source), MakeCell(32, world.a1, c.target)});
    StartCases(boards);
    int sounds = 0;
    // The sound is signalled while the list is being built: no list is applied here, and still
    // each merge counts one.
    auto counting = MergeSoundSignal::OnMerge().Subscribe([&](unsigned value) {
        EXPECT_EQ(value, 0u);
        ++sounds;
    });
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        sounds = 0;
        const auto list = processor->CreateMoveInstructions("case-" + std::to_string(n), 30, 32);
        ASSERT_TRUE(list);
        EXPECT_EQ(TypesOf(*list), (Types{c.first, InstructionType::Destroy, c.third, InstructionType::Destroy,
                                         InstructionType::Create, InstructionType::SelectCell}));
        // The cell each of the six entries names: the source is unblocked and destroyed, then the
        // target is unblocked, destroyed, filled and selected.
        const std::vector<int> cells = {30, 30, 32, 32, 32, 32};
        for (size_t i = 0; i < cells.size(); ++i) {
            // A None is only a placeholder, so its cell is not compared.
            if ((*list)[i]->Type() != InstructionType::None) {
                EXPECT_EQ((*list)[i]->SourceCell(), cells[i]) << i;
            }
        }
        // Two a1 become the next of their chain, a2.
        EXPECT_EQ((*list)[4]->SourceElementId(), "KVL_a2");
        EXPECT_EQ(TriggersOf(*(*list)[4]), std::vector<std::string>{"merge_item"});
        EXPECT_EQ((*list)[1]->ElementAnimationParameters(), nullptr)
            << "the destroys of a merge play the default";
        EXPECT_EQ(sounds, 1);
    }
}

TEST_F(BoardProcessorTest, HiddenNeighboursOfTheTargetAreUncoveredInTheFixedOrder) {
    struct Case {
        int target;
        int source;
        std::vector<int> uncovered;
    };
    const Case cases[] = {
        {0, 30, {7, 8, 1}},                      // bottom-left corner
        {41, 10, {40, 33, 34}},                  // top-right corner
        {20, 10, {26, 27, 19, 12, 13}},          // right edge, line 2
        {15, 40, {21, 22, 23, 14, 16, 7, 8, 9}}, // inside
    };
    std::vector<std::vector<BoardCellScriptable>> boards;
    for (const Case& c : cases) {
        std::vector<BoardCellScriptable> cells;
        // All other cells are hidden, so an uncovering too many changes the size of the list. The
        // source lies away from the target in each case, or one neighbour would be missing from
        // the expected cells.
        for (int id = 0; id < 42; ++id)
            cells.push_back(id == c.target || id == c.source ? MakeCell(id, world.a1)
                                                             : MakeCell(id, world.b1, Hidden()));
        boards.push_back(std::move(cells));
    }
    StartCases(boards);
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.target);
        const auto list = processor->CreateMoveInstructions("case-" + std::to_string(n), c.source, c.target);
        ASSERT_TRUE(list);
        // Six fixed entries come first; a corner adds three, an edge five and an inner cell eight.
        ASSERT_EQ(list->size(), 6 + c.uncovered.size());
        for (size_t i = 0; i < c.uncovered.size(); ++i) {
            EXPECT_EQ((*list)[6 + i]->Type(), InstructionType::RemoveHider);
            EXPECT_EQ((*list)[6 + i]->SourceCell(), c.uncovered[i]);
        }
    }
}

TEST_F(BoardProcessorTest, NeighboursThatAreEmptyOrUncoveredAreLeftAlone) {
    Start({MakeCell(20, world.a1), MakeCell(22, world.a1), MakeCell(15, world.b1),
           MakeCell(14, world.b1, Hidden())});
    const auto list = processor->CreateMoveInstructions("A", 20, 22);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 7u);
    EXPECT_EQ(list->back()->SourceCell(), 14);
}

TEST_F(BoardProcessorTest, ElementsThatCannotMergeSwapWhenBothAreMovable) {
    struct Case {
        std::string name;
        bool lastOfChain;
        MergeElementComponents source, target;
        Types expected;
    };
    // An a3 ends its chain, so even two equal ones have nothing to become. A hidden or blocked
    // element on either side cannot be moved, and the answer is then a list with a single None,
    // not a missing list.
    const Case cases[] = {
        {"last of chain, movable", true, {}, {}, {InstructionType::Swap}},
        {"last of chain, source hidden", true, Hidden(), {}, {InstructionType::None}},
        {"last of chain, target blocked", true, {}, Blocked(), {InstructionType::None}},
        {"different elements", false, {}, {}, {InstructionType::Swap}},
        {"hidden target", false, {}, Hidden(), {InstructionType::None}},
    };
    std::vector<std::vector<BoardCellScriptable>> boards;
    for (const Case& c : cases)
        boards.push_back({MakeCell(5, c.lastOfChain ? world.a3 : world.a1, c.source),
                          MakeCell(6, c.lastOfChain ? world.a3 : world.b1, c.target)});
    StartCases(boards);
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        const auto list = processor->CreateMoveInstructions("case-" + std::to_string(n), 5, 6);
        ASSERT_TRUE(list);
        EXPECT_EQ(TypesOf(*list), c.expected);
        // A refused drop has no cells or triggers to compare.
        if (c.expected[0] != InstructionType::Swap) continue;
        EXPECT_EQ((*list)[0]->SourceCell(), 5);
        EXPECT_EQ((*list)[0]->TargetCell(), 6);
        EXPECT_EQ(TriggersOf(*(*list)[0]), std::vector<std::string>{"produce_item"});
    }
}

TEST_F(BoardProcessorTest, CellsOutsideTheBoardOrAnEmptySourceGiveNoList) {
    Start({MakeCell(5, world.a1), MakeCell(6, world.a1)});
    // The cells run from 0 to 41, so 42 is the first one past the end. In the last pair both cells
    // are on the board, but 7 holds nothing to move.
    for (const auto& [source, target] : {std::pair{42, 5}, {5, 42}, {-1, 5}, {5, -1}, {7, 5}})
        EXPECT_FALSE(processor->CreateMoveInstructions("A", source, target)) << source << " -> " << target;
    // An unknown board gives no list either, but unlike a refused drop this case is also checked
    // for an error naming the board.
    EXPECT_FALSE(processor->CreateMoveInstructions("unknown", 5, 6));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "unknown"));
}

TEST_F(BoardProcessorTest, AnElementDroppedOnItsOwnCellIsNoMergeWithItself) {
    // Source and target hold the same element by definition here, so comparing ids alone would
    // make the piece merge with itself.
    Start({MakeCell(5, world.a1)});
    int sounds = 0;
    auto counting = MergeSoundSignal::OnMerge().Subscribe([&](unsigned) { ++sounds; });
    EXPECT_FALSE(processor->CreateMoveInstructions("A", 5, 5));
    EXPECT_EQ(sounds, 0) << "no merge sound either";
}

TEST_F(BoardProcessorTest, ASpawnGoesToADrawnFreeCellWithADrawnElement) {
    // Leaves exactly 17 and 30 free, so the first draw has two cells to choose from.
    std::vector<BoardCellScriptable> full;
    for (int id = 0; id < 42; ++id)
        if (id != 17 && id != 30) full.push_back(MakeCell(id, world.b1));
    // Free cells [17, 30]: the first draw picks 30, the second draws the generator's ticket.
    Start(std::move(full), {1, 0});
    const auto list = processor->CreateSpawnInstructions("A");
    ASSERT_EQ(TypesOf(list), Types{InstructionType::Create});
    EXPECT_EQ(list[0]->SourceCell(), 30);
    // The element comes from the board's generator, which the world makes for a1.
    EXPECT_EQ(list[0]->SourceElementId(), "KVL_a1");
    EXPECT_EQ(TriggersOf(*list[0]), std::vector<std::string>{"produce_item"});
}

TEST_F(BoardProcessorTest, ASpawnOnAFullBoardIsASingleNone) {
    std::vector<BoardCellScriptable> full;
    for (int id = 0; id < 42; ++id)
        full.push_back(MakeCell(id, world.b1));
    // No draws are queued, since there is no free cell to choose.
    Start(std::move(full));
    EXPECT_EQ(TypesOf(processor->CreateSpawnInstructions("A")), Types{InstructionType::None});
    // Naming a cell and an element does not get round a full board: cell 4 is taken like the
    // others.
    EXPECT_EQ(TypesOf(processor->CreateSpawnInstructions("A", 4, "KVL_a1")), Types{InstructionType::None});
}

TEST_F(BoardProcessorTest, AForcedSpawnFillsItsCellOnlyWhenTheCellIsEmpty) {
    Start({MakeCell(4, world.b1)});
    // The id is in no chain, which shows that a forced element is passed on as given; without
    // queued draws, nothing is chosen at random either.
    const auto free = processor->CreateSpawnInstructions("A", 9, "KVL_anything");
    ASSERT_EQ(TypesOf(free), Types{InstructionType::Create});
    EXPECT_EQ(free[0]->SourceCell(), 9);
    EXPECT_EQ(free[0]->SourceElementId(), "KVL_anything");
    EXPECT_EQ(TypesOf(processor->CreateSpawnInstructions("A", 4, "KVL_a1")), Types{InstructionType::None});
}

TEST_F(BoardProcessorTest, OrderMarksAndDestroysNameTheirCellWhateverItHolds) {
    // The board is empty, so cell 12 has no element to mark or destroy, and the instructions are
    // built all the same.
    Start({});
    std::vector<std::string> orders = {"o1", "o2"};
    const auto assign = processor->CreateAssignOrderInstructions("A", 12, orders);
    const auto unassign = processor->CreateUnassignOrderInstructions("A", 12, orders);
    // Changes the caller's list after both calls, so an instruction that only referred to it would
    // show three orders.
    orders.push_back("o3");
    ASSERT_EQ(TypesOf(assign), Types{InstructionType::AssignOrder});
    ASSERT_EQ(TypesOf(unassign), Types{InstructionType::UnassignOrder});
    EXPECT_EQ(assign[0]->Orders(), (std::vector<std::string>{"o1", "o2"})) << "a copy of the caller's list";
    EXPECT_EQ(unassign[0]->SourceCell(), 12);

    const auto destroy = processor->CreateDestroyInstructions("A", 12);
    ASSERT_EQ(TypesOf(destroy), Types{InstructionType::Destroy});
    // A destroy asked for on its own carries parameters with the particle switched on, while the
    // destroys inside a merge carry none.
    ASSERT_NE(destroy[0]->ElementAnimationParameters(), nullptr);
    EXPECT_TRUE(destroy[0]->ElementAnimationParameters()->PlayDestroyParticle);
    EXPECT_TRUE(destroy[0]->ElementAnimationParameters()->Triggers.empty());
}
