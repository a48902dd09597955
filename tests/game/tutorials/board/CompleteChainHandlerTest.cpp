/*
 * Checks how CompleteChainHandler waits for needed elements to appear on a board and which cells
 * it leaves tappable meanwhile. Board joins the fake service with the recording view, and Wait
 * starts the handler's wait on them. After that each Put publishes a new board and moves the wait
 * on within the same call, so no frames are run. Waits that finish normally yield false, while a
 * missing board cancels the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/ElementComponents.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/CompleteChainHandler.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

constexpr const char* BoardKey = "Board_sawmill";
using Cells = std::optional<std::vector<int>>;

// Position in the chain sets the level: with log_3 needed, log_1 to log_3 are within reach and
// log_4 is above it.
std::vector<std::shared_ptr<const ElementsChain>> LogChain() {
    auto chain = std::make_shared<ElementsChain>();
    for (const char* name : {"log_1", "log_2", "log_3", "log_4"})
        chain->Chain.emplace_back(std::shared_ptr<const BoardElementScriptable>(test::MakeElement(name)));
    return {chain};
}

struct Board {
    eng::test::SceneFixture scene;
    std::shared_ptr<test::FakeBoardService> service = std::make_shared<test::FakeBoardService>(BoardKey, 10);
    test::RecordingBoardTutorial view;

    // The wait gets a plain pointer to view, so the Board must outlive the task returned here.
    eng::async::Task<bool> Wait(std::vector<std::string> needed) {
        return CompleteChainHandler::WaitMergedBlockingItems(std::move(needed), LogChain(), service, &view,
                                                             BoardKey);
    }
};

TEST(CompleteChainHandlerTest, EmptyListCompletesAtOnceAndClearsTheWhiteList) {
    Board board;
    // A list left over from before makes the clearing visible; click starts out empty and would
    // otherwise pass unchanged.
    board.view.click = std::vector<int>{3};
    const auto wait = board.Wait({});
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
    EXPECT_EQ(board.view.click, Cells());
    EXPECT_GE(board.view.lockViewUpdates, 1);
}

TEST(CompleteChainHandlerTest, OnlyUncoveredElementsOfTheNeededChainUpToItsLevelAreTappable) {
    Board board;
    board.service->Put(0, "KVL_log_1");
    board.service->Put(1, "KVL_log_1", {std::make_shared<HiderElementComponent>()});
    board.service->Put(2, "KVL_log_2");
    board.service->Put(3, "KVL_log_4"); // above the needed level
    board.service->Put(4, "KVL_stone_1");
    const auto wait = board.Wait({"KVL_log_3"});
    EXPECT_FALSE(wait.IsCompleted());
    // Of the five cells only 0 and 2 remain: cell 1 is covered, cell 3 is above the needed level
    // and cell 4 belongs to another chain.
    EXPECT_EQ(board.view.click, Cells(std::vector<int>{0, 2}));

    board.service->Put(5, "KVL_log_3", {std::make_shared<HiderElementComponent>()});
    EXPECT_FALSE(wait.IsCompleted()) << "a covered element is not found";
    board.service->Put(6, "KVL_log_3");
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
    EXPECT_EQ(board.view.click, Cells());
}

TEST(CompleteChainHandlerTest, AnIdNeededTwiceNeedsTwoElements) {
    Board board;
    board.service->Put(0, "KVL_log_2");
    // One cell serves one needed id: cell 0 answers the first log_2, and the wait stays open until
    // cell 7 answers the second.
    const auto wait = board.Wait({"KVL_log_2", "KVL_log_2"});
    EXPECT_FALSE(wait.IsCompleted());
    board.service->Put(7, "KVL_log_2");
    EXPECT_TRUE(wait.IsCompleted());
}

TEST(CompleteChainHandlerTest, ABoardWithoutReadModelIsNoBoard) {
    Board board;
    const auto wait = CompleteChainHandler::WaitMergedBlockingItems({"KVL_log_2"}, LogChain(), board.service,
                                                                    &board.view, "Board_missing");
    // LoadBoard gives null for this key, and the wait ends as cancelled instead of completing with
    // a result.
    EXPECT_TRUE(wait.IsCanceled());
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(CompleteChainHandlerTest, RunWithoutABoardComponentEndsWithNoBoardExists) {
    Board board;
    auto& handler = board.scene.Root("Tutorial").AddComponent<CompleteChainHandler>();
    // The service does know the board; what the scene lacks is a board component, and that alone
    // ends the run.
    handler.Construct(nullptr, board.service);
    handler.Configure(BoardKey);
    handler.ConfigureElements(std::vector<std::string>{"KVL_log_2"});
    const auto run = handler.RunTask();
    ASSERT_TRUE(run.IsCanceled());
    // The exception is rethrown to read its text. One of another type would leave the try block
    // and fail the test.
    try {
        std::rethrow_exception(run.Exception());
    } catch (const eng::async::OperationCanceled& e) {
        EXPECT_STREQ(e.what(), "No board exists");
    }
}

} // namespace
} // namespace game
