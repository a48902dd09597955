// The board controller: working copies, handlers board by board, wrappers once per call, then the
// board service; calls queued one after the other; opening, closing and hinting board views.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/model/BoardElementsExtensions.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::FakeBoardView;
using game::test::MakeCell;

namespace {

// Records the boards it is shown and answers with the follow-ups it is given.
class RecordingWrapper final : public IInstructionWrapper {
public:
    Instructions
    ProcessNewInstructions(const std::vector<std::shared_ptr<BoardConfigSerializable>>& actualBoards,
                           std::vector<std::string>&) override {
        // Counted and recorded before the possible throw, so a failing call still shows up here.
        ++calls;
        seen.clear();
        for (const auto& board : actualBoards)
            seen.push_back(board->ToDto());
        if (fail) throw std::runtime_error("wrapper failed");
        // The same follow-ups are returned on every call until a test replaces them.
        return followUps;
    }

    int calls = 0;
    bool fail = false;
    std::vector<std::shared_ptr<BoardConfigDto>> seen;
    Instructions followUps;
};

class BoardDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddBoard("A", {MakeCell(3, world.a1), MakeCell(4, world.a1)});
        world.AddBoard("B", {MakeCell(3, world.b1)});
        // The last argument makes this board inactive: it is known to the world, but instructions
        // for it are refused and wrappers do not see it.
        world.AddBoard("Idle", {}, false);
        world.Start();
        for (const char* board : {"A", "B"})
            world.boardService->LoadBoard(board)
                ->Skip(1)
                .Subscribe([this, board](const std::shared_ptr<const BoardConfigDto>&) {
                    published.push_back(board);
                })
                .AddTo(watches);
    }

    eng::test::LogCapture log;
    game::test::BoardWorld world;
    std::vector<std::string> published;
    // Declared last and so destroyed first: the subscriptions end before published and the world
    // they refer to are gone.
    eng::rx::CompositeDisposable watches;
};

} // namespace

TEST_F(BoardDispatcherTest, InstructionsRunBoardByBoardThenEveryNamedBoardIsUpdatedInOrder) {
    ASSERT_NE(world.Open("A"), nullptr);
    ASSERT_NE(world.Open("B"), nullptr);
    // Opening the views has already written to the journal, and only the instructions' own steps
    // are compared.
    world.journal.clear();
    // A, B, A in the list, yet both of A's instructions run before B's. Boards come in the order
    // they are first named, and A is published once although it has two instructions.
    world.Apply({world.Make(InstructionType::SelectCell, "A", 1),
                 world.Make(InstructionType::SelectCell, "B", 2),
                 world.Make(InstructionType::Move, "A", 3, 10)});
    EXPECT_EQ(world.journal,
              (std::vector<std::string>{"A:SelectCell 1", "A:MoveElement 3 10", "B:SelectCell 2"}));
    EXPECT_EQ(published, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
}

TEST_F(BoardDispatcherTest, TheWrappersAreAskedOncePerCallAfterTheCallsInstructions) {
    auto marking = std::make_shared<RecordingWrapper>();
    auto second = std::make_shared<RecordingWrapper>();
    // The follow-up names board B, which the call itself does not touch, so its update can only
    // come from the wrapper.
    auto assign = world.Make(InstructionType::AssignOrder, "B", 3);
    assign->SetOrders({"order-1"});
    marking->followUps = {assign};
    world.dispatcher->ProvideWrapper(marking);
    // Providing the same wrapper again does not register it twice, and null is ignored, as the
    // call count of 1 shows. Wrappers run in the order in which they were provided.
    world.dispatcher->ProvideWrapper(marking);
    world.dispatcher->ProvideWrapper(second);
    world.dispatcher->ProvideWrapper(nullptr);

    world.Apply({world.Make(InstructionType::Move, "A", 3, 10)});
    EXPECT_EQ(marking->calls, 1);
    EXPECT_EQ(second->calls, 1);
    ASSERT_EQ(marking->seen.size(), 2u) << "every active board";
    EXPECT_EQ(GetElement(*marking->seen[0], 10)->ElementId(), "KVL_a1") << "with the call's move applied";
    EXPECT_FALSE(HasComponent<ReadyForOrderComponent>(*GetElement(*marking->seen[1], 3)));
    EXPECT_TRUE(HasComponent<ReadyForOrderComponent>(*GetElement(*second->seen[1], 3)))
        << "the later wrapper sees the earlier one's follow-ups";
    EXPECT_EQ(published, (std::vector<std::string>{"A", "B"})) << "the follow-ups' board is updated too";
    EXPECT_TRUE(HasComponent<ReadyForOrderComponent>(*GetElement(*world.Board("B"), 3)));

    // The count rises by one per call: the follow-ups returned by a wrapper do not cause another
    // round of questions.
    world.Apply({world.Make(InstructionType::SelectCell, "A", 10)});
    EXPECT_EQ(marking->calls, 2);
}

TEST_F(BoardDispatcherTest, ABoardWithoutAnOpenViewIsChangedAndSaved) {
    world.Apply({world.Make(InstructionType::Move, "A", 3, 10), world.Make(InstructionType::None, "A", 0)});
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
    // The frame comes before the crash so that the change has been flushed by then. After the
    // restart the board can only come from storage.
    world.scene.Frame();
    world.storage->SimulateCrash(); // only what was flushed survives
    world.Stop();
    world.Start();
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
    EXPECT_EQ(world.At("A", 3), "");
}

TEST_F(BoardDispatcherTest, ChangesMadeToABoardOutsideTheDispatcherAreKeptByItsNextCall) {
    // The dispatcher has handled the board once before it is changed elsewhere. If its next call
    // started from a copy kept from here, the level would fall back to 0.
    world.Apply({world.Make(InstructionType::Move, "A", 3, 10)});
    // The building levels up: its board is updated directly.
    auto upgraded = world.Board("A")->ToSerializable();
    upgraded->Level = 1;
    world.boardService->UpdateBoard(upgraded);
    world.Apply({world.Make(InstructionType::Move, "A", 4, 11)});
    EXPECT_EQ(world.Board("A")->Level(), 1);

    // A watcher updates the board again while the dispatcher's update is being published.
    auto levelling = world.boardService->LoadBoard("A")->Skip(1).Subscribe(
        [this](const std::shared_ptr<const BoardConfigDto>& board) {
            // Ends the recursion: the nested update publishes level 2, which returns here. Without
            // this check each update would trigger the next.
            if (board->Level() != 1) return;
            auto next = board->ToSerializable();
            next->Level = 2;
            world.boardService->UpdateBoard(next);
        });
    world.Apply({world.Make(InstructionType::Move, "A", 10, 12)});
    levelling.Dispose();
    // Runs with the watcher gone. Level 2 was set while the previous call was still publishing, so
    // this call has to start from the service's board and not from the one it last published.
    world.Apply({world.Make(InstructionType::Move, "A", 11, 13)});
    EXPECT_EQ(world.Board("A")->Level(), 2);
    EXPECT_EQ(world.At("A", 12), "KVL_a1");
    EXPECT_EQ(world.At("A", 13), "KVL_a1");
}

TEST_F(BoardDispatcherTest, AnEmptyListChangesNothingAndAsksNoWrapper) {
    auto wrapper = std::make_shared<RecordingWrapper>();
    world.dispatcher->ProvideWrapper(wrapper);
    // Completed on return, without a frame: an empty list has nothing to play.
    EXPECT_TRUE(world.dispatcher->ApplyInstructions({}).IsCompletedSuccessfully());
    EXPECT_EQ(wrapper->calls, 0);
    EXPECT_TRUE(published.empty());
}

TEST_F(BoardDispatcherTest, ACallMadeWhileAnotherRunsWaitsForItAndKeepsItsChanges) {
    FakeBoardView* view = world.Open("A");
    ASSERT_NE(view, nullptr);
    // With a gate in place the view's step waits until the gate gets its result, which keeps the
    // first call running while the second is made.
    view->gate.emplace();
    auto move = world.dispatcher->ApplyInstructions({world.Make(InstructionType::Move, "A", 3, 10)});
    auto create =
        world.dispatcher->ApplyInstructions({world.Make(InstructionType::Create, "A", 20, 0, "KVL_a2")});
    world.scene.Frames(3);
    EXPECT_FALSE(move.IsCompleted()) << "the move's view step holds it";
    EXPECT_FALSE(create.IsCompleted()) << "queued behind the move";
    // Nothing is published while the view step is pending; the board service is updated only after
    // the instructions have run.
    EXPECT_TRUE(published.empty());

    view->gate->TrySetResult();
    // At most ten frames, so a call that never finishes fails the assertion below and does not
    // hang the test.
    for (int i = 0; i < 10 && !create.IsCompleted(); ++i)
        world.scene.Frame();
    ASSERT_TRUE(move.IsCompletedSuccessfully());
    ASSERT_TRUE(create.IsCompletedSuccessfully());
    EXPECT_EQ(published, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(world.At("A", 10), "KVL_a1") << "the first call's change survives the second";
    EXPECT_EQ(world.At("A", 20), "KVL_a2");
    EXPECT_EQ(world.At("A", 3), "");
}

TEST_F(BoardDispatcherTest, AListBuiltInTurnSeesTheBoardAsTheCallsBeforeLeftIt) {
    FakeBoardView* view = world.Open("A");
    ASSERT_NE(view, nullptr);
    view->gate.emplace();
    const auto processor = world.dispatcher->Processor();
    auto move = world.dispatcher->ApplyInstructions({world.Make(InstructionType::Move, "A", 3, 10)});
    // Built now, cell 10 is still free; built in turn, it is taken.
    const Instructions early = processor->CreateSpawnInstructions("A", 10, "KVL_b1");
    auto stale = world.dispatcher->ApplyInstructions(early);
    // The function is called when this call's turn comes, after the move has been published. It
    // then finds cell 10 taken and builds a None instruction, and the result hands back the list
    // that was really applied.
    auto inTurn = world.dispatcher->ApplyInstructionsInTurn(
        [processor] { return processor->CreateSpawnInstructions("A", 10, "KVL_b1"); });
    view->gate->TrySetResult();
    for (int i = 0; i < 10 && !inTurn.IsCompleted(); ++i)
        world.scene.Frame();
    ASSERT_TRUE(move.IsCompletedSuccessfully());
    ASSERT_TRUE(stale.IsCompletedSuccessfully());
    ASSERT_TRUE(inTurn.IsCompletedSuccessfully());
    ASSERT_EQ(early[0]->Type(), InstructionType::Create);
    ASSERT_EQ(inTurn.Result().size(), 1u);
    EXPECT_EQ(inTurn.Result()[0]->Type(), InstructionType::None);
    EXPECT_EQ(world.At("A", 10), "KVL_a1")
        << "the stale Create is refused, not written over the moved element";
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "taken"));
}

TEST_F(BoardDispatcherTest, AFailedCallSavesNothingAndTheNextCallStillRuns) {
    auto wrapper = std::make_shared<RecordingWrapper>();
    // The wrapper throws after the move has been applied to the working copy. That copy is
    // dropped, so the service's board still has the element in cell 3.
    wrapper->fail = true;
    world.dispatcher->ProvideWrapper(wrapper);
    auto failed = world.dispatcher->ApplyInstructions({world.Make(InstructionType::Move, "A", 3, 10)});
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(world.At("A", 3), "KVL_a1");

    wrapper->fail = false;
    // The same move again: it works only if the failed call has left the queue free and the board
    // as it was.
    world.Apply({world.Make(InstructionType::Move, "A", 3, 10)});
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
}

TEST_F(BoardDispatcherTest, InstructionsForAnInactiveBoardOrOfAnUnknownTypeAreSkipped) {
    world.Apply({world.Make(InstructionType::Move, "Idle", 3, 10),
                 world.Make(static_cast<InstructionType>(55), "A", 3),
                 world.Make(InstructionType::Move, "A", 3, 10)});
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Idle"));
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
    // A skipped board is not published either.
    EXPECT_EQ(published, std::vector<std::string>{"A"});
}

TEST_F(BoardDispatcherTest, OpeningABoardInitialisesItsViewAndFillsItInCellOrder) {
    FakeBoardView* view = world.Open("A");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->boardSize.x, 7);
    EXPECT_EQ(view->boardSize.y, 6);
    EXPECT_EQ(view->processor, world.dispatcher->Processor());
    EXPECT_EQ(view->boardController.get(), static_cast<IBoardController*>(world.dispatcher.get()));
    // The view is initialised first, then gets its background, and its elements last, in rising
    // order of cell id.
    EXPECT_EQ(world.journal, (std::vector<std::string>{"A:Initialize", "A:SetupBackground 0",
                                                       "A:AddElement 3", "A:AddElement 4"}));
    ASSERT_NE(view->added[3], nullptr);
    EXPECT_EQ(view->added[3]->config->ElementId(), "KVL_a1");
    EXPECT_EQ(world.dispatcher->FindOpenView("A"), view);
}

TEST_F(BoardDispatcherTest, AViewThatCannotBeMadeOpensNothing) {
    EXPECT_EQ(world.Open("unknown"), nullptr);
    // Built from the same services as the world's dispatcher but with a template that cannot be
    // instantiated. Both failures end in a null view and an error line, not in a faulted task.
    auto noTemplate = std::make_shared<BoardDispatcher>(
        world.designer, world.catalogue, world.chains, world.boardService, world.timers, world.energy,
        world.energy, world.buses, world.viewed, world.activeBoards, world.assets, world.random,
        TemplateReference("test/board/none"));
    auto opening = noTemplate->CreateBoardView("A", {});
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(opening.Result(), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Board unknown has no designer board"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "test/board/none cannot be instantiated"));
}

TEST_F(BoardDispatcherTest, AClosedBoardIsChangedWithoutItsView) {
    ASSERT_NE(world.Open("A"), nullptr);
    // Closing a board that has no open view is allowed and leaves the view of A alone.
    world.dispatcher->CloseBoardView("B"); // not open
    world.dispatcher->CloseBoardView("A");
    world.scene.Frame();
    // Cleared after the closing and its frame, so a line in the journal could only come from the
    // move.
    world.journal.clear();
    world.Apply({world.Make(InstructionType::Move, "A", 3, 10)});
    EXPECT_TRUE(world.journal.empty());
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
    EXPECT_EQ(world.dispatcher->FindOpenView("A"), nullptr);
}

TEST_F(BoardDispatcherTest, ClosingAViewWhileItsStepPlaysLetsTheCallFinish) {
    FakeBoardView* view = world.Open("A");
    ASSERT_NE(view, nullptr);
    // Only closing the view can end the wait of the first move. The second move then has no view
    // to play on and still changes the board.
    view->gate.emplace(); // never opened
    auto move = world.dispatcher->ApplyInstructions(
        {world.Make(InstructionType::Move, "A", 3, 10), world.Make(InstructionType::Move, "A", 4, 11)});
    world.dispatcher->CloseBoardView("A");
    world.scene.Frame();
    ASSERT_TRUE(move.IsCompletedSuccessfully());
    EXPECT_EQ(world.At("A", 10), "KVL_a1");
    EXPECT_EQ(world.At("A", 11), "KVL_a1");
}

TEST_F(BoardDispatcherTest, HintElementsGoToTheBoardsViewOrToTheFirstOpened) {
    ASSERT_NE(world.Open("A"), nullptr);
    ASSERT_NE(world.Open("B"), nullptr);
    world.journal.clear();
    world.dispatcher->ProvideHintElements(std::vector<std::string>{"KVL_a1"}, "");
    world.dispatcher->ProvideHintElements(std::vector<std::string>{"KVL_b1"}, "B");
    // A named board without an open view gets nothing. The first opened view stands in only when
    // the name is empty, so the journal has two lines for three calls.
    world.dispatcher->ProvideHintElements(std::vector<std::string>{"KVL_b1"}, "Idle");
    EXPECT_EQ(world.journal,
              (std::vector<std::string>{"A:ProvideHintElements KVL_a1", "B:ProvideHintElements KVL_b1"}));
}
