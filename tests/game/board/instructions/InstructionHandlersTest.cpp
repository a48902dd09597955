// Each instruction handler: its model step on the working copy of a board's saved form, and the
// step it plays on an open view (awaited or only started).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/instructions/InstructionsHandlerFactory.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::Blocked;
using game::test::FakeBoardView;
using game::test::Hidden;
using game::test::MakeCell;

namespace {

// Packs order ids into one component, as given: duplicates and order are kept, so a cell can start
// out with marks already on it.
std::shared_ptr<ReadyForOrderComponent> Marks(std::vector<std::string> orders) {
    auto marks = std::make_shared<ReadyForOrderComponent>();
    marks->Orders = std::move(orders);
    return marks;
}

// Runs handlers directly, without the dispatcher, so a model step shows only in the working copy
// "board". The published board, read through world.Board("A"), stays as Start made it and serves
// as the reference to compare with.
class InstructionHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cell 3 is the plain case, 4 is hidden, 5 is blocked and 6 already holds two order marks.
        // The tests use the remaining cells of the board as empty ones.
        world.AddBoard("A", {MakeCell(3, world.a1), MakeCell(4, world.b1, Hidden()),
                             MakeCell(5, world.a2, Blocked()), MakeCell(6, world.a1, {Marks({"o1", "o2"})})});
        world.Start();
        board = world.Board("A")->ToSerializable();
        view = &world.scene.Root("view").AddComponent<FakeBoardView>();
        view->journal = &world.journal;
        // Set by hand because Initialize, which would otherwise set it, is not called here.
        // Without it the journal entries would begin with ":" instead of "A:".
        view->boardId = "A";
    }

    // Runs the instruction's handler on the working copy (and the view, when given) to its end.
    void Run(InstructionType type, int source, int target = 0, std::vector<std::string> orders = {},
             std::string elementId = {}, FakeBoardView* on = nullptr) {
        auto instruction = world.Make(type, "A", source, target, std::move(elementId));
        instruction->SetOrders(orders);
        const auto handler = Handler(type);
        auto execute = handler->Execute(instruction, on);
        // Ten frames at most, so a handler that never ends fails the check below instead of
        // hanging the test. With no gate set the fake view's steps are complete at once, and
        // frames matter only to work such as loading a template.
        for (int i = 0; i < 10 && !execute.IsCompleted(); ++i)
            world.scene.Frame();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(execute.IsCompletedSuccessfully());
    }
    // Makes a new handler for each call, bound to the copy "board" points to at that moment. A
    // test that replaces "board" must therefore ask for its handler afterwards.
    [[nodiscard]] InstructionsHandlerFactory::Handler Handler(InstructionType type) const {
        return InstructionsHandlerFactory::Create(type, board, world.boardService, world.catalogue,
                                                  world.assets);
    }
    // The record in the working copy, not in the published board; null when the cell is empty.
    [[nodiscard]] std::shared_ptr<BoardElementSerializable> At(int cell) const {
        return GetElement(*board, cell);
    }

    eng::test::LogCapture log;
    game::test::BoardWorld world;
    std::shared_ptr<BoardConfigSerializable> board;
    FakeBoardView* view = nullptr;
};

} // namespace

TEST_F(InstructionHandlersTest, MoveCarriesTheSameElementRecordToTheEmptyCell) {
    // Kept before the run so that the check compares pointers: a handler that built an equal new
    // record in cell 10 would fail.
    const auto moved = At(3);
    Run(InstructionType::Move, 3, 10);
    EXPECT_EQ(At(3), nullptr);
    EXPECT_EQ(At(10), moved);
    EXPECT_EQ(At(10)->Components.size(), 2u);
}

TEST_F(InstructionHandlersTest, SwapWithAnEmptyCellMovesTheElement) {
    const auto swapped = At(3);
    Run(InstructionType::Swap, 3, 20);
    EXPECT_EQ(At(3), nullptr);
    EXPECT_EQ(At(20), swapped);
}

TEST_F(InstructionHandlersTest, AssignOrderHoldsEachIdOnceInANewComponentAtTheEnd) {
    // The plain a1 has two components, so the marks become the third and last, and the repeated o1
    // is stored once.
    Run(InstructionType::AssignOrder, 3, 0, {"o1", "o1", "o2"});
    const auto& components = At(3)->Components;
    ASSERT_EQ(components.size(), 3u);
    const auto marks = std::dynamic_pointer_cast<ReadyForOrderComponent>(components.back());
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->Orders, (std::vector<std::string>{"o1", "o2"}));
}

TEST_F(InstructionHandlersTest, OrderMarksAreChangedOnACopyUntilTheBoardIsPublished) {
    // Fetched before the run, because the forms of a board can share component objects. A handler
    // that appended o3 to the component it found would then change this one too.
    const auto published = GetComponent<ReadyForOrderComponent>(*GetElement(*world.Board("A"), 6));
    Run(InstructionType::AssignOrder, 6, 0, {"o3"});
    const auto marks = GetComponent<ReadyForOrderComponent>(*At(6));
    EXPECT_EQ(marks->Orders, (std::vector<std::string>{"o1", "o2", "o3"}));
    EXPECT_EQ(published->Orders, (std::vector<std::string>{"o1", "o2"})) << "the read model and the asset";
    // Two components of a1 plus one of marks. Appending the new marks without dropping the old
    // ones would give four.
    EXPECT_EQ(At(6)->Components.size(), 3u) << "in the place of the old one";
}

TEST_F(InstructionHandlersTest, UnassignOrderReleasesTheIdsAndDropsAnEmptyComponent) {
    // Takes o1 from {o1, o2}, so the component stays with o2 alone.
    Run(InstructionType::UnassignOrder, 6, 0, {"o1"});
    EXPECT_EQ(GetComponent<ReadyForOrderComponent>(*At(6))->Orders, std::vector<std::string>{"o2"});
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "o2")) << "the ids still held are logged";

    // o9 is not held and is passed over; with o2 the last id goes, and the component goes with it.
    Run(InstructionType::UnassignOrder, 6, 0, {"o2", "o9"});
    EXPECT_FALSE(HasComponent<ReadyForOrderComponent>(*At(6)));

    // Cell 3 has no marks, so the model stays at two components, yet the view step is still
    // played.
    Run(InstructionType::UnassignOrder, 3, 0, {"o1"}, {}, view);
    EXPECT_EQ(At(3)->Components.size(), 2u);
    EXPECT_EQ(world.journal, std::vector<std::string>{"A:UnassignOrders 3 o1"}) << "the view is still told";
}

TEST_F(InstructionHandlersTest, HiderAndBlockerRemovalsTakeOnlyTheirComponent) {
    Run(InstructionType::RemoveHider, 4);
    Run(InstructionType::RemoveBlocker, 5);
    // Cell 3 has no hider, and the next call finds no element at all. Both must still end
    // successfully, which Run checks.
    Run(InstructionType::RemoveHider, 3);
    Run(InstructionType::RemoveBlocker, 20); // an empty cell
    EXPECT_FALSE(HasComponent<HiderElementComponent>(*At(4)));
    EXPECT_FALSE(HasComponent<BlockerElementComponent>(*At(5)));
    EXPECT_TRUE(HasComponent<IsDraggableComponent>(*At(5)));
    EXPECT_EQ(At(3)->Components.size(), 2u);
}

TEST_F(InstructionHandlersTest, CreateWithoutAViewPutsTheAssetsElementIntoTheCopy) {
    Run(InstructionType::Create, 12, 0, {}, "KVL_a2");
    ASSERT_NE(At(12), nullptr);
    EXPECT_EQ(At(12)->ElementId, "KVL_a2");
    // Compares the component pointers, so the new record holds the asset's own component objects
    // and not copies of them.
    EXPECT_EQ(At(12)->Components, world.a2->Components);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(InstructionHandlersTest, InstructionsThatWouldLoseOrInventAnElementAreRefused) {
    struct Case {
        InstructionType type;
        int source, target;
        std::string element;
    };
    // The board has 7 x 6 = 42 cells with ids 0 to 41, so 42 is the first id past the end and 99
    // lies far outside.
    const Case cases[] = {
        {InstructionType::Move, 3, 4, {}},          // into a taken cell
        {InstructionType::Move, 20, 21, {}},        // from an empty cell
        {InstructionType::Move, 3, 99, {}},         // to no cell
        {InstructionType::Create, 3, 0, "KVL_a2"},  // into a taken cell
        {InstructionType::Create, 12, 0, "KVL_zz"}, // an element nobody knows
        {InstructionType::AssignOrder, 20, 0, {}},  // on an empty cell
        {InstructionType::Swap, 3, 42, {}},         // with a cell off the board
    };
    // Read from the published board, which the handlers do not change, so it still tells what
    // cells 3 and 4 held at the start.
    const std::string before = world.At("A", 3) + world.At("A", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        world.journal.clear();
        // The capture adds up over all the cases, so each case is measured from its own starting
        // count and must log exactly one error.
        const size_t errors = log.Errors();
        Run(c.type, c.source, c.target, {"o1"}, c.element, view);
        EXPECT_EQ(log.Errors(), errors + 1);
        EXPECT_EQ(world.journal, std::vector<std::string>{"A:ResetBoardState"}) << "played as None";
    }
    EXPECT_EQ(At(3)->ElementId + At(4)->ElementId, before);
    EXPECT_EQ(At(12), nullptr);
    EXPECT_EQ(At(20), nullptr);
}

TEST_F(InstructionHandlersTest, ViewStepsAreAwaitedOrOnlyStartedByType) {
    struct Case {
        InstructionType type;
        std::string step;
        bool awaited;
    };
    const Case cases[] = {
        {InstructionType::None, "ResetBoardState", true},
        {InstructionType::Move, "MoveElement 3 10", true},
        {InstructionType::Destroy, "RemoveElement 3", false},
        {InstructionType::SelectCell, "SelectCell 3", false},
        {InstructionType::AssignOrder, "AssignOrder 3 o1", true},
        {InstructionType::UnassignOrder, "UnassignOrders 3 o1", true},
        {InstructionType::RemoveHider, "RemoveHider 3", false},
        {InstructionType::Swap, "SwapElements 3 10", true},
        {InstructionType::RemoveBlocker, "RemoveBlocker 3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // A fresh copy for each case, since Move and Destroy empty cell 3 and the later cases need
        // its element again.
        board = world.Board("A")->ToSerializable();
        world.journal.clear();
        // A new closed gate keeps this case's view step pending, which is what separates awaited
        // steps from started ones.
        view->gate.emplace();
        auto instruction = world.Make(c.type, "A", 3, 10);
        instruction->SetOrders({"o1"});
        auto execute = Handler(c.type)->Execute(instruction, view);
        // No frame has run yet, so the step must be played within Execute itself. RemoveHider and
        // RemoveBlocker play theirs even though cell 3 has neither component.
        EXPECT_EQ(world.journal, std::vector<std::string>{"A:" + c.step});
        // With the gate closed, a handler that awaits its step is still pending, while one that
        // only starts it has already finished.
        EXPECT_EQ(execute.IsCompleted(), !c.awaited);
        view->gate->TrySetResult();
        // Opening the gate must finish an awaiting handler at once, without a frame in between.
        EXPECT_TRUE(execute.IsCompletedSuccessfully());
        view->gate.reset();
    }
}

TEST_F(InstructionHandlersTest, CreateMakesTheElementViewFromItsTemplateAndAddsIt) {
    auto create = world.Make(InstructionType::Create, "A", 12, 0, "KVL_a2");
    auto parameters = std::make_shared<ElementAnimationParameters>();
    parameters->Triggers = {"produce_item"};
    create->SetElementAnimationParameters(parameters);
    auto execute = Handler(InstructionType::Create)->Execute(create, view);
    EXPECT_FALSE(execute.IsCompleted()) << "the template takes a frame to arrive";
    // Frames have to pass before the template is there; only then can the element view be made and
    // handed to AddElement.
    world.scene.Frames(2);
    ASSERT_TRUE(execute.IsCompletedSuccessfully());
    EXPECT_EQ(world.journal, std::vector<std::string>{"A:AddElement 12"});
    ASSERT_NE(view->added[12], nullptr);
    EXPECT_EQ(view->added[12]->config->ElementId(), "KVL_a2");
    EXPECT_EQ(view->added[12]->config->Components(), world.a2->Components);
    // The parameters reach the view as the same object that was set on the instruction.
    EXPECT_EQ(view->parameters.back(), parameters);
    EXPECT_EQ(At(12)->ElementId, "KVL_a2");
}

TEST_F(InstructionHandlersTest, AViewStepEndsWhenItsViewIsDestroyed) {
    // This gate is never opened, so only the view's destroy token can end the step.
    view->gate.emplace();
    auto execute = Handler(InstructionType::Move)
                       ->Execute(world.Make(InstructionType::Move, "A", 3, 10), view, view->DestroyToken());
    EXPECT_FALSE(execute.IsCompleted());
    eng::Destroy(&view->gameObject());
    world.scene.Frame();
    // The cut-off step counts as a success, not as a fault, so whoever awaits the handler can
    // carry on.
    EXPECT_TRUE(execute.IsCompletedSuccessfully());
    EXPECT_EQ(At(10)->ElementId, "KVL_a1") << "the model step stands";
}
