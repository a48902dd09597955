/*
 * Checks how MergeCanvasHandler leads the player through a list of merges, limiting the board to
 * one hint's cells at a time. Run initialises the canvas with the hints and starts them; the tests
 * then put elements on the fake board and read the restrictions kept by the recorder. A hint ends
 * when its item lies in its target cell, and the next one takes over on a following frame. The
 * last tests look at the hand's animation and at the mapping of viewport points, without any
 * hints.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

constexpr const char* BoardKey = "Board_hostel";
using Cells = std::optional<std::vector<int>>;

class MergeCanvasHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root("MergeCanvas");
        root.AddComponent<eng::CanvasGroup>();
        canvas = &root.AddComponent<MergeCanvasHandler>();
        canvas->_firstAnchor = &root.CreateChild("First");
        canvas->_secondAnchor = &root.CreateChild("Second");
        canvas->_hand = &root.CreateChild("Hand");
        // Both anchors start hidden, so an active one later shows that a hint is running.
        canvas->_firstAnchor->SetActive(false);
        canvas->_secondAnchor->SetActive(false);
        image = &f.Root("BoardImage").AddComponent<eng::RectTransform>();
    }

    // Initialize must come before StartMergeHints, as it supplies the hints and the board. The
    // canvas gets plain pointers to board and image, which live in the fixture.
    eng::async::Task<> Run(std::vector<MergeHint> hints) {
        canvas->Initialize(&board, BoardKey, std::move(hints), boardService, image, nullptr);
        return canvas->StartMergeHints();
    }

    eng::test::SceneFixture f;
    MergeCanvasHandler* canvas = nullptr;
    eng::RectTransform* image = nullptr;
    test::RecordingBoardTutorial board;
    std::shared_ptr<test::FakeBoardService> boardService =
        std::make_shared<test::FakeBoardService>(BoardKey, 30);
};

TEST_F(MergeCanvasHandlerTest, EmptyListCompletesAtOnceWithoutTouchingTheBoard) {
    const auto run = Run({});
    EXPECT_TRUE(run.IsCompleted());
    // Both counts start at 0, so a sum of 0 means that no list was set or lifted.
    EXPECT_EQ(board.clickChanges + board.moveChanges, 0);
    EXPECT_FALSE(canvas->_firstAnchor->ActiveSelf());
    EXPECT_FALSE(canvas->_secondAnchor->ActiveSelf());
}

TEST_F(MergeCanvasHandlerTest, TargetAlreadyHoldingTheItemCompletesInTheSameFrame) {
    boardService->Put(17, "KVL_log_2");
    // A hint gives source cell, target cell and expected item. Cell 17 already holds that item, so
    // the run ends inside the call, with no frame needed.
    const auto run = Run({{24, 17, "KVL_log_2", ""}});
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(board.click, Cells());
    EXPECT_EQ(board.move, Cells());
    EXPECT_EQ(board.clickChanges, 2) << "restricted, then lifted";
}

TEST_F(MergeCanvasHandlerTest, EachHintRestrictsTheBoardToItsCellsUntilItsItemLands) {
    const auto run = Run({{24, 17, "KVL_log_2", "merge_1"}, {17, 25, "KVL_log_3", ""}});
    // The source may be clicked and the target moved onto: 24 is in the click list and 17 in the
    // move list.
    EXPECT_EQ(board.click, Cells(std::vector<int>{24}));
    EXPECT_EQ(board.move, Cells(std::vector<int>{17}));
    EXPECT_TRUE(canvas->_firstAnchor->ActiveSelf());

    boardService->Put(17, "KVL_log_1"); // another element does not count
    f.t.Frames(2);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_EQ(board.click, Cells(std::vector<int>{24}));

    boardService->Put(17, "KVL_log_2");
    // The next hint's restrictions are in place only after this frame, unlike the Put itself,
    // which publishes at once.
    f.Frame();
    // Cell 17, the target of the first hint, is the source of the second, so it passes from the
    // move list to the click list while 25 becomes the target.
    EXPECT_EQ(board.click, Cells(std::vector<int>{17}));
    EXPECT_EQ(board.move, Cells(std::vector<int>{25}));

    boardService->Put(25, "KVL_log_3");
    f.Frame();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(board.click, Cells());
    EXPECT_EQ(board.move, Cells());
    EXPECT_FALSE(canvas->_secondAnchor->ActiveSelf());
}

TEST_F(MergeCanvasHandlerTest, HintOutsideTheCellListFailsBeforeTheBoardIsRestricted) {
    struct Case {
        int from, to;
    };
    // The board has cells 0 to 29, so 30 is the first id past its end. The recorder would give a
    // viewport point for 30 and 99, so those two have to be refused by the cell list. Source and
    // target are both checked.
    for (const Case c : {Case{-1, 3}, Case{3, 30}, Case{99, 2}}) {
        // The recorder is shared by all rows, so its count starts again for each.
        board.clickChanges = 0;
        const auto run = Run({{c.from, c.to, "KVL_log_2", ""}});
        ASSERT_TRUE(run.IsFaulted()) << c.from << "->" << c.to;
        EXPECT_EQ(board.clickChanges, 0);
        try {
            std::rethrow_exception(run.Exception());
        } catch (const std::exception& e) {
            // The message has to name the board, so a log line tells which one the faulty hint was
            // meant for.
            EXPECT_NE(std::string(e.what()).find(BoardKey), std::string::npos) << e.what();
        }
    }
}

TEST_F(MergeCanvasHandlerTest, HandLoopsFromTheFirstAnchorToTheSecondEveryTwoPointThreeSeconds) {
    canvas->_firstAnchor->transform().SetPosition({0, 0, 0});
    canvas->_secondAnchor->transform().SetPosition({10, 0, 0});
    // Started directly, without Initialize or hints: the loop needs only the hand, the two anchors
    // and the canvas group.
    canvas->StartHintAnimation();
    // The anchors differ in x alone, so x tells how far the hand has come: 0 at the first and 10
    // at the second.
    const auto hand = [this] { return canvas->_hand->transform().Position().x; };
    EXPECT_FLOAT_EQ(hand(), 0);
    EXPECT_FLOAT_EQ(canvas->Canvas()->Alpha(), 0);
    f.t.Frames(6, 0.1); // 0.6 s: faded in, not moved yet
    // Times add up from steps of 0.1 s, so the values are compared with a small tolerance.
    EXPECT_NEAR(canvas->Canvas()->Alpha(), 1, 1e-3);
    EXPECT_NEAR(hand(), 0, 1e-3);
    f.t.Frames(10, 0.1); // 1.6 s: at the target
    EXPECT_NEAR(hand(), 10, 1e-3);
    f.t.Frames(6, 0.1); // 2.2 s: faded out, on its way back
    EXPECT_NEAR(canvas->Canvas()->Alpha(), 0, 1e-3);
    f.t.Frames(2, 0.1); // 2.4 s: the next loop has begun at the start
    // 2.4 s is 0.1 s into the second loop: the hand is back at 0, and the canvas has begun to fade
    // in again.
    EXPECT_NEAR(hand(), 0, 1e-3);
    EXPECT_GT(canvas->Canvas()->Alpha(), 0.f);
}

TEST(MergeCanvasHandlerPositionTest, ViewportPointsMapOntoTheBoardImage) {
    eng::test::SceneFixture f;
    auto& image = f.Root("Image").AddComponent<eng::RectTransform>();
    const eng::Rect r = image.GetRect();
    // The viewport's middle, 0.5 on both axes, has to land in the middle of the image's rectangle.
    // The expected point is worked out from the rectangle itself, so the test does not depend on a
    // default size.
    const eng::Vector3 middle = MergeCanvasHandler::GetWorldPositionByViewport(image, {0.5f, 0.5f, 0});
    EXPECT_FLOAT_EQ(middle.x, r.x + r.width / 2);
    EXPECT_FLOAT_EQ(middle.y, r.y + r.height / 2);
    EXPECT_FLOAT_EQ(middle.z, 0);
}

} // namespace
} // namespace game
