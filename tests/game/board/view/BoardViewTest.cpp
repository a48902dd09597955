/*
 * Calls the board view's operations directly, without pointer input, and checks where views are
 * placed, which cell holds which view, and what is announced or recorded. Adds, moves, swaps and
 * removals return tasks, and a cell's content can change before its task completes. Tests of such
 * steps therefore check the state right after the call and again after running frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/BoxCollider.h"
#include "game/board/view/BoardRuntimeAttributes.h"
#include "tests/game/board/view/BoardViewFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;
using namespace game::test;

namespace {

// Cells count up from the bottom left, with x = column - 3 and y = row - 2.5 around the centre:
// cell 41 is column 6, row 5, so (3, 2.5). `GetCellPosition` adds the object's position, giving
// (13, 22.5, 5).
TEST(BoardRuntimeAttributesTest, CellsAreUnitSquaresCentredOnTheBoard) {
    eng::test::SceneFixture scene;
    eng::GameObject& object = scene.Root("Board");
    object.transform().SetPosition({10, 20, 5});
    const BoardRuntimeAttributes board({7, 6}, object.transform());
    EXPECT_EQ(board.CellCount(), 42);
    EXPECT_FLOAT_EQ(board.Width(), 7);
    EXPECT_FLOAT_EQ(board.Height(), 6);
    struct Case {
        int cell;
        float x, y;
    };
    for (const Case& c :
         {Case{0, -3, -2.5f}, Case{6, 3, -2.5f}, Case{7, -3, -1.5f}, Case{35, -3, 2.5f}, Case{41, 3, 2.5f}}) {
        EXPECT_FLOAT_EQ(board.CellsPositions().at(c.cell).x, c.x) << c.cell;
        EXPECT_FLOAT_EQ(board.CellsPositions().at(c.cell).y, c.y) << c.cell;
        const eng::Vector3 world = board.GetCellPosition(c.cell);
        EXPECT_FLOAT_EQ(world.x, 10 + c.x) << c.cell;
        EXPECT_FLOAT_EQ(world.y, 20 + c.y) << c.cell;
        EXPECT_FLOAT_EQ(world.z, 5) << c.cell;
    }
    EXPECT_FALSE(board.CellsPositions().contains(42));
    // Row first, then column: 2 * 7 + 3 = 17.
    EXPECT_EQ(board.GetCellId(2, 3), 17);
}

TEST(BoardViewTest, InitialiseSizesColliderAndCameraAndPlacesBackgrounds) {
    // The first `{}` makes a null chains provider, not an empty list of chains.
    BoardFixture f({}, {999, 999, 999});
    const auto* collider = f.board->GetComponent<eng::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->Size().x, 7);
    EXPECT_FLOAT_EQ(collider->Size().y, 6);
    EXPECT_FLOAT_EQ(collider->Size().z, 1);
    EXPECT_FLOAT_EQ(f.camera->OrthographicSize(), 7 / 1.0f * 0.5f + 0.5f);
    EXPECT_EQ(f.camera->TargetTexture()->Name(), "board");
    EXPECT_FLOAT_EQ(f.camera->transform().Position().x, 999);
    EXPECT_FLOAT_EQ(f.camera->transform().Position().z, 989) << "it keeps its distance in front of the board";

    const CellBackgroundBehaviour* cell41 = f.board->BackgroundAt(41);
    ASSERT_NE(cell41, nullptr);
    // Cell 41 lies 3 to the right of the centre and 2.5 above it: 999 + 3 and 999 + 2.5.
    EXPECT_FLOAT_EQ(cell41->transform().Position().x, 1002);
    EXPECT_FLOAT_EQ(cell41->transform().Position().y, 1001.5f);
    EXPECT_FLOAT_EQ(cell41->GetComponent<eng::SpriteRenderer>()->Size().x, 1);
    EXPECT_EQ(f.board->HoveringCell(f.At(0)), 0);
    EXPECT_EQ(f.board->HoveringCell(f.At(41)), 41);
}

TEST(BoardViewTest, BackgroundTemplatesAreTakenInTurnRowByRow) {
    eng::test::ScopedTemplate other("test/cell-dark", [](eng::GameObject& root) {
        root.AddComponent<CellBackgroundBehaviour>();
        root.AddComponent<eng::SpriteRenderer>().SetSprite("dark");
    });
    BoardFixture two;
    two.board->SetupBackground({TemplateReference(CellTemplate), TemplateReference("test/cell-dark")});
    // The turn does not restart at a new row: cell 6 ends the first row with the first template
    // and cell 7 opens the next with the second. With seven columns this gives a checkerboard.
    for (int cell : {0, 2, 6, 8, 40})
        EXPECT_EQ(two.board->BackgroundAt(cell)->GetComponent<eng::SpriteRenderer>()->Sprite(), "cell")
            << cell;
    for (int cell : {1, 7, 41})
        EXPECT_EQ(two.board->BackgroundAt(cell)->GetComponent<eng::SpriteRenderer>()->Sprite(), "dark")
            << cell;

    eng::test::LogCapture log;
    two.board->SetupBackground({});
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no cell background templates"));
}

TEST(BoardViewTest, AddPlacesTheViewAndRecordsItAsViewedUnlessHidden) {
    BoardFixture f;
    ElementBehaviour& view = f.Add(17, Element("a"));
    EXPECT_EQ(f.board->ElementAt(17), &view);
    EXPECT_EQ(f.board->GetCellContent(17), "KVL_a");
    EXPECT_EQ(f.board->GetCellContent(18), "");
    EXPECT_FLOAT_EQ(view.transform().Position().y, -0.5f);
    EXPECT_FLOAT_EQ(view.SpriteRenderer()->Size().x, 0.9f);
    // A hidden element is placed in its cell but must not count as viewed yet.
    f.Add(18, Element("b", {Hider()}));
    EXPECT_EQ(f.viewed->recorded,
              (std::vector<std::pair<std::string, std::string>>{{BoardFixture::BoardId, "KVL_a"}}));

    ElementBehaviour& off = MakeView(Element("a"));
    // The last cell is 41, so no cell takes this view.
    auto outside = f.board->AddElement(42, &off, nullptr);
    EXPECT_EQ(f.board->ElementAt(42), nullptr);

    // Captured from here on, so `Errors()` counts the refusal of the occupied cell and nothing
    // from the off-board add.
    eng::test::LogCapture log;
    ElementBehaviour& second = MakeView(Element("c"));
    const eng::async::Task<> refused = f.board->AddElement(17, &second, nullptr);
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(f.board->ElementAt(17), &view);
    EXPECT_EQ(log.Errors(), 1u);
}

TEST(BoardViewTest, HasEmptyCellsOnlyUntilEveryCellHoldsAView) {
    BoardFixture f;
    // Fills cells 0 to 40, which leaves exactly one empty.
    for (int cell = 0; cell < 41; ++cell)
        f.Add(cell, Element("a"));
    EXPECT_TRUE(f.board->HasEmptyCells());
    f.Add(41, Element("a"));
    EXPECT_FALSE(f.board->HasEmptyCells());
}

TEST(BoardViewTest, SwapLeavesBothCellsEmptyForFiveFrames) {
    BoardFixture f;
    ElementBehaviour& a = f.Add(3, Element("a"));
    ElementBehaviour& b = f.Add(10, Element("b"));
    // Puts the view in the state a drag leaves it in; the swap has to show it again.
    a.Hide();
    const eng::async::Task<> swapped = f.board->SwapElements(3, 10, nullptr);
    // After four frames the swap is still under way and neither cell has a view; the fifth
    // completes it.
    f.Frames(4);
    EXPECT_EQ(f.board->ElementAt(3), nullptr);
    EXPECT_EQ(f.board->ElementAt(10), nullptr);
    f.Frame();
    EXPECT_TRUE(swapped.IsCompletedSuccessfully());
    EXPECT_EQ(f.board->ElementAt(3), &b);
    EXPECT_EQ(f.board->ElementAt(10), &a);
    EXPECT_TRUE(f.Shown(10)) << "both are shown";
    EXPECT_TRUE(f.board->SwapElements(3, 20, nullptr).IsCompleted()) << "an empty cell: nothing";
    EXPECT_EQ(f.board->ElementAt(3), &b);
}

TEST(BoardViewTest, MoveEndsWithTheAnimationAndRefusesAnOccupiedCell) {
    BoardFixture f;
    ElementBehaviour& a = f.Add(3, Element("a"));
    f.Add(4, Element("b"));
    a.Hide();
    // The cells change at once, while the task stays open until the animation ends.
    const eng::async::Task<> moved = f.board->MoveElement(3, 10, Bools("isHint", false));
    EXPECT_EQ(f.board->ElementAt(10), &a);
    EXPECT_EQ(f.board->ElementAt(3), nullptr);
    EXPECT_TRUE(f.Shown(10));
    EXPECT_FALSE(moved.IsCompleted()) << "the animation plays";
    f.Frames(12);
    EXPECT_TRUE(moved.IsCompletedSuccessfully());

    eng::test::LogCapture log;
    // Cell 4 holds the other element, so the move fails and the view stays in cell 10 rather than
    // being lost.
    EXPECT_TRUE(f.board->MoveElement(10, 4, nullptr).IsFaulted());
    EXPECT_EQ(f.board->ElementAt(10), &a);
}

TEST(BoardViewTest, RemoveDestroysTheViewDeselectsItsCellAndPlaysTheEffectWhenAsked) {
    BoardFixture f;
    ElementBehaviour& a = f.Add(3, Element("a"));
    f.Add(4, Element("b"));
    // An `ObjectRef` compares equal to null once its object is destroyed; the plain reference must
    // not be used after that.
    const eng::ObjectRef<ElementBehaviour> ref = &a;
    auto select = f.board->SelectCell(3);
    auto particle = std::make_shared<ElementAnimationParameters>();
    particle->PlayDestroyParticle = true;
    auto remove = f.board->RemoveElement(3, particle);
    // The cell is already empty and deselected here, while the view itself is destroyed only by
    // the next frame.
    EXPECT_EQ(f.board->ElementAt(3), nullptr);
    EXPECT_EQ(f.board->SelectedCell().Value(), -1);
    EXPECT_EQ(f.selections, (std::vector<std::string>{"3:KVL_a", "none"}));
    f.Frame();
    EXPECT_EQ(ref, nullptr);
    const eng::GameObject& elements = *f.board->elementsParent;
    // The effect joins the elements' parent as its last child, behind the remaining views.
    EXPECT_EQ(elements.Child(elements.ChildCount() - 1).Name(), "destroy-effect");

    // Counted with the effect present, so the removed view accounts for the drop by one and a
    // second effect would show up.
    const size_t children = elements.ChildCount();
    auto plain = f.board->RemoveElement(4, nullptr);
    f.Frame();
    EXPECT_EQ(elements.ChildCount(), children - 1) << "no effect without the flag";
}

TEST(BoardViewTest, SelectionAnnouncesEveryChange) {
    BoardFixture f;
    f.Add(5, Element("a"));
    auto first = f.board->SelectCell(5);
    // Selecting the same cell again is announced again, while selecting an empty cell changes and
    // announces nothing.
    auto again = f.board->SelectCell(5);
    auto empty = f.board->SelectCell(6);
    EXPECT_EQ(f.board->SelectedCell().Value(), 5);
    auto reset = f.board->ResetBoardState();
    EXPECT_EQ(f.selections, (std::vector<std::string>{"5:KVL_a", "5:KVL_a", "none"}));
    EXPECT_EQ(f.board->SelectedCell().Value(), -1);
}

TEST(BoardViewTest, OrderMarksShowOnTheCellBackground) {
    BoardFixture f;
    f.Add(2, Element("a"));
    CellBackgroundBehaviour* background = f.board->BackgroundAt(2);
    auto assign = f.board->AssignOrder(2, {"o1", "o2"});
    EXPECT_EQ(background->CurrentState(), BGState::Complete);
    // One order is still left, so the cell stays complete until the last one is taken away.
    auto keep = f.board->UnassignOrders(2, {"o1"});
    EXPECT_EQ(background->CurrentState(), BGState::Complete);
    auto last = f.board->UnassignOrders(2, {"o2"});
    EXPECT_EQ(background->CurrentState(), BGState::Uncomplete);
    auto reset = f.board->ResetBoardState();
    EXPECT_EQ(background->CurrentState(), BGState::Uncomplete) << "an emptied mark stays uncompleted";

    // Here the order comes with the element's own component rather than through `AssignOrder`.
    f.Add(9, Element("a", {Orders({"o3"})}));
    EXPECT_EQ(f.board->BackgroundAt(9)->CurrentState(), BGState::Complete) << "a marked view coming in";
    auto remove = f.board->RemoveElement(9, nullptr);
    EXPECT_EQ(f.board->BackgroundAt(9)->CurrentState(), BGState::Uncomplete) << "a marked view leaving";
}

TEST(BoardViewTest, HiderAndBlockerRemovalReachTheView) {
    BoardFixture f;
    auto components = Movable();
    components.push_back(Hider());
    components.push_back(Blocker());
    ElementBehaviour& view = f.Add(1, Element("a", components));
    f.Frame();
    // The element was built with the draggable component, but the view does not report it while
    // the blocker is on; removing the blocker brings it back.
    EXPECT_FALSE(view.HasComponent<IsDraggableComponent>());
    auto uncover = f.board->RemoveHider(1, nullptr);
    // Uncovering takes until the next frame, and the element counts as viewed only then.
    EXPECT_TRUE(f.viewed->recorded.empty());
    f.Frame();
    EXPECT_TRUE(uncover.IsCompleted());
    EXPECT_EQ(f.viewed->recorded.size(), 1u) << "recorded once uncovered";
    auto unlock = f.board->RemoveBlocker(1, nullptr);
    f.Frame();
    EXPECT_TRUE(view.HasComponent<IsDraggableComponent>());
    EXPECT_FALSE(view.HasComponent<BlockerElementComponent>());
}

} // namespace
