/*
 * Drives the board view through presses, moves, releases and clicks at viewport points, then
 * checks the drag state, the selection announcements and the drops handed to the fake processor. A
 * release on another permitted cell asks the processor for instructions and passes them to the
 * fake controller, whose `hold` decides when the board unlocks; other releases cancel the drag.
 * The fakes change no views, so elements stay in their starting cells after a drop and one test
 * can drop several times.
 */
#include <gtest/gtest.h>

#include "engine/render/Layers.h"
#include "tests/game/board/view/BoardViewFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;
using namespace game::test;

namespace {

// Starts each test with draggable elements in cells 3 and 10. Both are in column 3, in rows 0 and
// 1, since a cell id is row * 7 + column.
class BoardInputTest : public ::testing::Test {
protected:
    BoardInputTest() {
        f.Add(3, Element("a"));
        f.Add(10, Element("b"));
    }

    // A destroyed icon can still be listed among the children until the frame ends, so one marked
    // for destruction counts as gone. That lets the tests check for its removal straight after the
    // release.
    [[nodiscard]] eng::GameObject* Icon() const {
        for (eng::GameObject* child : f.board->gameObject().Children())
            if (child->Name() == BoardBehaviour::DragIconName && !child->DestroyRequested()) return child;
        return nullptr;
    }

    BoardFixture f;
};

TEST_F(BoardInputTest, PressOnADraggableElementStartsADragWithAnIconThatFollows) {
    f.board->OnPointerDown(f.At(3));
    ASSERT_TRUE(f.board->CurrentDrag());
    EXPECT_EQ(f.board->CurrentDrag()->SourceCellId, 3);
    EXPECT_EQ(f.board->CurrentDrag()->SourceElementId, "KVL_a");
    EXPECT_FALSE(f.Shown(3)) << "the source is hidden while dragged";
    EXPECT_EQ(f.board->BackgroundAt(3)->CurrentState(), BGState::Uncomplete);
    eng::GameObject* icon = Icon();
    ASSERT_NE(icon, nullptr);
    const auto* sprite = icon->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(sprite->SortingOrder(), BoardBehaviour::DragIconSortingOrder);
    EXPECT_EQ(sprite->DrawMode(), eng::SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->Sprite(), "element");
    // 0.9 is the `elementSize` the fixture gives the board.
    EXPECT_FLOAT_EQ(sprite->Size().x, 0.9f);
    EXPECT_EQ(eng::LayerOf(*icon), eng::LayerMask::Default);

    f.board->OnPointerMove(f.At(20));
    // Cell 20 is row 2, column 6, so on a board at the origin the icon should sit at (3, -0.5).
    const eng::Vector3 cell20 = f.board->Attributes()->GetCellPosition(20);
    EXPECT_NEAR(icon->transform().Position().x, cell20.x, 1e-4);
    EXPECT_NEAR(icon->transform().Position().y, cell20.y, 1e-4);
    EXPECT_NEAR(icon->transform().Position().z, cell20.z, 1e-4);
    EXPECT_EQ(f.selections, (std::vector<std::string>{"none"})) << "a drag starts with a deselect";
}

TEST_F(BoardInputTest, DropOnTheOwnCellOffTheBoardOrOutsideTheMoveWhitelistCancels) {
    struct Case {
        const char* name;
        eng::Vector2 drop;
        std::optional<std::vector<int>> moveWhiteList;
    };
    // The viewport is 8 units across, so x = 0.02 lies at 0.02 * 8 - 4 = -3.84, left of the
    // board's edge at -3.5.
    for (const Case& c :
         {Case{"own cell", f.At(3), std::nullopt}, Case{"off the board", {0.02f, 0.5f}, std::nullopt},
          Case{"outside the move whitelist", f.At(10), std::vector<int>{5}}}) {
        f.selections.clear();
        f.board->AssignMoveWhiteList(c.moveWhiteList);
        f.board->OnPointerDown(f.At(3));
        f.board->OnPointerUp(c.drop);
        EXPECT_TRUE(f.Shown(3)) << c.name;
        EXPECT_TRUE(f.Shown(10)) << c.name;
        // The press announces the first "none"; the release announces a second one and then
        // selects the source cell again.
        EXPECT_EQ(f.selections, (std::vector<std::string>{"none", "none", "3:KVL_a"})) << c.name;
        EXPECT_FALSE(f.board->CurrentDrag()) << c.name;
        EXPECT_EQ(Icon(), nullptr) << c.name;
        EXPECT_TRUE(f.processor->drops.empty()) << c.name;
        EXPECT_FALSE(f.board->IsLocked()) << c.name;
        // Lets the destruction requested for the icon finish before the next case starts its own
        // drag.
        f.Frame();
    }
}

TEST_F(BoardInputTest, DropOnAnotherCellLocksTheBoardUntilTheInstructionsAreApplied) {
    // The controller reads `hold` when it is called, so it has to be set before the release that
    // leads to the call.
    f.controller->hold.emplace();
    f.board->OnPointerDown(f.At(3));
    f.board->OnPointerMove(f.At(11));
    f.board->OnPointerUp(f.At(10));
    EXPECT_EQ(f.processor->drops, (std::vector<std::pair<int, int>>{{3, 10}}));
    ASSERT_EQ(f.controller->applied.size(), 1u);
    EXPECT_TRUE(f.board->IsLocked());

    f.selections.clear();
    // While the first list is pending, a press, a click and a release must all be ignored, leaving
    // the drag from cell 3 in place.
    f.board->OnPointerDown(f.At(10));
    f.board->OnPointerClick(f.At(10));
    f.board->OnPointerUp(f.At(11));
    EXPECT_EQ(f.board->CurrentDrag()->SourceCellId, 3) << "no second drag while locked";
    EXPECT_TRUE(f.selections.empty());
    EXPECT_EQ(f.processor->drops.size(), 1u);

    // Completing the task resumes the board within this call: the checks below run without a frame
    // in between.
    f.controller->hold->TrySetResult();
    EXPECT_FALSE(f.board->IsLocked());
    EXPECT_FALSE(f.board->CurrentDrag());
    EXPECT_EQ(Icon(), nullptr);
    f.board->OnPointerDown(f.At(10));
    EXPECT_TRUE(f.board->CurrentDrag()) << "unlocked";
}

TEST_F(BoardInputTest, AFailedOrEmptyApplyLeavesTheBoardUsable) {
    // An engaged but empty list differs from an unset one: the fake returns it as it is, and
    // nothing gets recorded as applied.
    f.processor->moves = Instructions{};
    f.board->OnPointerDown(f.At(3));
    f.board->OnPointerUp(f.At(17));
    EXPECT_TRUE(f.controller->applied.empty());
    EXPECT_TRUE(f.Shown(3)) << "shown again as after a refused move";
    EXPECT_FALSE(f.board->IsLocked());

    eng::test::LogCapture log;
    // Back to the default [None], which is not empty and so ends in the held task that fails
    // below.
    f.processor->moves.reset();
    f.controller->hold.emplace();
    f.board->OnPointerDown(f.At(3));
    f.board->OnPointerUp(f.At(17));
    f.controller->hold->TrySetException(std::make_exception_ptr(std::runtime_error("handler failed")));
    EXPECT_FALSE(f.board->IsLocked());
    EXPECT_TRUE(f.Shown(3));
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "handler failed"));
}

TEST_F(BoardInputTest, TapSelectsOnlyElementsThatAllowIt) {
    f.Add(5, Element("c", {}));
    f.board->OnPointerDown(f.At(5));
    f.board->OnPointerUp(f.At(5));
    f.board->OnPointerClick(f.At(5));
    EXPECT_TRUE(f.selections.empty()) << "neither draggable nor clickable: nothing changes";
    EXPECT_FALSE(f.board->CurrentDrag());

    f.board->OnPointerDown(f.At(3));
    f.board->OnPointerUp(f.At(3));
    f.board->OnPointerClick(f.At(3));
    // The cancelled drag accounts for the first three entries and the click for the fourth.
    EXPECT_EQ(f.selections, (std::vector<std::string>{"none", "none", "3:KVL_a", "3:KVL_a"}));

    f.selections.clear();
    f.Add(6, Element("d", {std::make_shared<IsClickableComponent>()}));
    f.board->OnPointerDown(f.At(6));
    f.board->OnPointerClick(f.At(6));
    EXPECT_EQ(f.selections, (std::vector<std::string>{"6:KVL_d"}))
        << "clickable only: selected without a drag";
}

TEST_F(BoardInputTest, ClickWhitelistKeepsOtherCellsFromTapsAndDrags) {
    f.board->AssingClickWhitelist(std::vector<int>{10});
    // Cell 3 holds an element that is both draggable and clickable, so only the whitelist can
    // refuse it here.
    f.board->OnPointerDown(f.At(3));
    f.board->OnPointerClick(f.At(3));
    EXPECT_FALSE(f.board->CurrentDrag());
    EXPECT_TRUE(f.selections.empty());
    f.board->OnPointerClick(f.At(10));
    EXPECT_EQ(f.selections, (std::vector<std::string>{"10:KVL_b"}));
    f.board->AssingClickWhitelist(std::nullopt);
    f.board->OnPointerDown(f.At(3));
    EXPECT_TRUE(f.board->CurrentDrag());
}

TEST_F(BoardInputTest, CoveredElementsCannotBeDraggedFromTheirFirstFrame) {
    // Starts from the movable components, so the refusals below come from the blocker and not from
    // a missing component.
    auto components = Movable();
    components.push_back(Blocker());
    f.Add(20, Element("a", components));
    f.Frame();
    f.board->OnPointerDown(f.At(20));
    EXPECT_FALSE(f.board->CurrentDrag());
    f.board->OnPointerClick(f.At(20));
    EXPECT_TRUE(f.selections.empty());
}

TEST_F(BoardInputTest, ATutorialsPairDraggedTheOtherWayIsPlayedAsTheTutorialAsks) {
    // Only 3 may be clicked and only 10 may receive a move, yet a press on 10 must start a drag:
    // the pair is accepted in either direction, and the processor still sees 3 as the source.
    f.board->AssingClickWhitelist(std::vector<int>{3});
    f.board->AssignMoveWhiteList(std::vector<int>{10});
    // From the tutorial's target onto its source: the drop is the tutorial's own, 3 onto 10.
    f.board->OnPointerDown(f.At(10));
    ASSERT_TRUE(f.board->CurrentDrag());
    f.board->OnPointerUp(f.At(3));
    EXPECT_EQ(f.processor->drops, (std::vector<std::pair<int, int>>{{3, 10}}));
    f.Frame();
    // From the target anywhere else: refused, the element back in its cell.
    f.processor->drops.clear();
    f.board->OnPointerDown(f.At(10));
    f.board->OnPointerUp(f.At(11));
    EXPECT_TRUE(f.processor->drops.empty());
    EXPECT_TRUE(f.Shown(10));
    EXPECT_FALSE(f.board->CurrentDrag());
}

TEST_F(BoardInputTest, UpdateLockViewLocksEveryCellOutsideBothWhitelists) {
    // Three states are checked: no lists, where nothing is locked; both lists, where a cell in
    // either stays open; and an empty list beside an absent one, which restricts nothing.
    f.board->UpdateLockView();
    for (int cell = 0; cell < 42; ++cell)
        ASSERT_FALSE(f.board->BackgroundAt(cell)->IsVisualLocked()) << cell;
    f.board->AssignMoveWhiteList(std::vector<int>{3});
    f.board->AssingClickWhitelist(std::vector<int>{10});
    f.board->UpdateLockView();
    for (int cell = 0; cell < 42; ++cell)
        EXPECT_EQ(f.board->BackgroundAt(cell)->IsVisualLocked(), cell != 3 && cell != 10) << cell;
    f.board->AssignMoveWhiteList(std::nullopt);
    f.board->AssingClickWhitelist(std::vector<int>{});
    f.board->UpdateLockView();
    EXPECT_FALSE(f.board->BackgroundAt(0)->IsVisualLocked()) << "empty lists lock nothing";
}

TEST_F(BoardInputTest, CellViewportsRoundTripAndOffBoardIdsHaveNone) {
    // The four corners of the board and one cell inside it.
    for (int cell : {0, 6, 17, 35, 41}) {
        eng::Vector2 viewport;
        ASSERT_TRUE(f.board->TryGetCellViewport(cell, viewport));
        EXPECT_EQ(f.board->HoveringCell(viewport), cell);
    }
    // Ortho size 4 around the 7 x 6 board: cell 0's centre is one unit in from the left of 8.
    EXPECT_FLOAT_EQ(f.At(0).x, 1.0f / 8);
    EXPECT_FLOAT_EQ(f.At(0).y, 1.5f / 8);
    for (int cell : {-1, 42}) {
        // Starts from a non-zero value so that the reset to (0, 0) on failure can be seen.
        eng::Vector2 viewport{7, 7};
        EXPECT_FALSE(f.board->TryGetCellViewport(cell, viewport));
        EXPECT_FLOAT_EQ(viewport.x, 0);
        EXPECT_FLOAT_EQ(viewport.y, 0);
    }
    EXPECT_EQ(f.board->HoveringCell({0.02f, 0.5f}), -1);
}

// The event carries a screen position, so the board needs a camera to turn it into a viewport
// point. The casts to the handler interfaces pick the overloads that take event data. Press and
// release share one cell, so the drag ends as cancelled.
TEST_F(BoardInputTest, EventsOnTheViewsColliderUseTheEnterCamera) {
    eng::PointerEventData data;
    data.pointerCurrentRaycast.camera = f.camera;
    const eng::Vector3 screen = f.camera->ViewportToScreenPoint({f.At(3).x, f.At(3).y, 0});
    data.position = {screen.x, screen.y};
    static_cast<eng::IPointerDownHandler&>(*f.board).OnPointerDown(data);
    EXPECT_TRUE(f.board->CurrentDrag());
    static_cast<eng::IPointerUpHandler&>(*f.board).OnPointerUp(data);
    EXPECT_FALSE(f.board->CurrentDrag());
}

} // namespace
