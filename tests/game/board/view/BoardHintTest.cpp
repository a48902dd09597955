/*
 * Drives a whole board with fixed frame steps and checks which two elements play the merge hint,
 * and when. A hint is picked on a periodic tick, is listed by the board while its animations run,
 * and is cleared when they end, when a drag begins or when it is stopped. The tests step just past
 * a tick, because the list is empty again shortly afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/game/board/view/BoardViewFixture.h"

using namespace game;
using namespace game::test;

namespace {

constexpr double Dt = 0.05; // 2 s are 40 frames; a hint plays 3 frame ends + 0.125 s

class BoardHintTest : public ::testing::Test {
protected:
    // A fixed seed makes shared random draws repeat from run to run.
    BoardHintTest() { eng::Random::Shared().Seed(7); }

    // Adding 0.5 rounds to the nearest frame, so 1.9 / 0.05 gives 38 frames even if the division
    // lands slightly below.
    void Seconds(double seconds) { f.t.Frames(static_cast<int>(seconds / Dt + 0.5), Dt); }
    // Runs to just after the next tick (ticks at 2 s, 4 s, ...).
    void ToNextTick() {
        const double now = f.t.Time().time;
        // At 1.9 s, 0.95 is cut to 0 and the next tick is 1 * 2 = 2 s. The small addend covers a
        // clock that has summed up to just under a tick: 1.9999999 s counts as 2 s, so the next
        // tick is 4 s.
        const double next =
            (static_cast<int>(now / BoardBehaviour::HintPeriod + 1e-6) + 1) * BoardBehaviour::HintPeriod;
        // Two extra frames put the clock safely past the tick but still within the hint: from 1.9
        // s this runs 4 frames, to 2.1 s.
        Seconds(next - now + 2 * Dt);
    }
    [[nodiscard]] static bool IsHinting(const ElementBehaviour& view) {
        return view.GetComponent<eng::Animator>()->GetBool("isHint");
    }

    BoardFixture f{Chains({{"a", "b", "c"}, {"x", "y"}})};
};

TEST_F(BoardHintTest, EveryTwoSecondsTwoEqualMergeableElementsPlayTheirHint) {
    ElementBehaviour& first = f.Add(1, Element("a"));
    ElementBehaviour& second = f.Add(30, Element("a"));
    f.Add(3, Element("b"));
    Seconds(1.9);
    EXPECT_TRUE(f.board->HintElements().empty());
    ToNextTick();
    const std::vector<ElementBehaviour*> hint = f.board->HintElements();
    ASSERT_EQ(hint.size(), 2u);
    // Compared as sets because either of two movable elements may come first.
    EXPECT_EQ(std::set<ElementBehaviour*>(hint.begin(), hint.end()),
              (std::set<ElementBehaviour*>{&first, &second}));
    for (ElementBehaviour* view : hint) {
        EXPECT_TRUE(IsHinting(*view));
        EXPECT_TRUE(view->GetComponent<eng::Animator>()->GetBool("hint")) << "the trigger is fired";
    }
    // 0.4 s are 8 frames, more than the 3 frames plus 0.125 s that a hint lasts.
    Seconds(0.4);
    EXPECT_TRUE(f.board->HintElements().empty()) << "switched off once both animations ended";
    EXPECT_FALSE(IsHinting(first));
    EXPECT_FALSE(IsHinting(second));
    ToNextTick();
    EXPECT_EQ(f.board->HintElements().size(), 2u) << "and again two seconds later";
}

TEST_F(BoardHintTest, TheMovableElementLeadsAndCoveredPairsAreNeverHinted) {
    // A blocked element still merges but cannot be moved. The two blocked a's therefore form no
    // hint, while a blocked x can be the target of the free one.
    auto blocked = Movable();
    blocked.push_back(Blocker(std::nullopt));
    f.Add(0, Element("a", blocked));
    f.Add(1, Element("a", blocked));
    f.Add(5, Element("x", blocked));
    ElementBehaviour& movable = f.Add(6, Element("x"));
    // Several ticks are checked so that the result does not hang on a single pick.
    for (int tick = 0; tick < 5; ++tick) {
        ToNextTick();
        const std::vector<ElementBehaviour*> hint = f.board->HintElements();
        ASSERT_EQ(hint.size(), 2u) << tick;
        EXPECT_EQ(hint[0], &movable) << tick;
        EXPECT_EQ(hint[1]->ElementId(), "KVL_x") << tick;
    }
}

TEST_F(BoardHintTest, NoHintWithoutAPair) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::shared_ptr<BoardElementDto>>> cells;
    };
    const std::vector<Case> cases{
        {"different elements", {{0, Element("a")}, {1, Element("b")}}},
        {"end of the chain", {{0, Element("c")}, {1, Element("c")}}},
        {"not in a chain", {{0, Element("q")}, {1, Element("q")}}},
        {"hidden", {{0, Element("a")}, {1, Element("a", {Hider(std::nullopt)})}}},
    };
    for (const Case& c : cases) {
        // A separate board for each case, so that no elements are left over from the one before.
        BoardFixture board{Chains({{"a", "b", "c"}})};
        for (const auto& [cell, element] : c.cells)
            board.Add(cell, element);
        // 45 frames are 2.25 s, just past the first tick.
        board.t.Frames(45, Dt);
        EXPECT_TRUE(board.board->HintElements().empty()) << c.name;
    }
}

TEST_F(BoardHintTest, HintElementsLimitTheHint) {
    f.Add(0, Element("a"));
    f.Add(1, Element("a"));
    f.Add(10, Element("x"));
    f.Add(11, Element("x"));
    // Both pairs could be hinted; the limit leaves the x pair.
    f.board->ProvideHintElements(std::vector<std::string>{"KVL_x"});
    for (int tick = 0; tick < 3; ++tick) {
        ToNextTick();
        ASSERT_EQ(f.board->HintElements().size(), 2u);
        EXPECT_EQ(f.board->HintElements()[0]->ElementId(), "KVL_x");
    }
    f.board->ProvideHintElements(std::vector<std::string>{});
    ToNextTick();
    EXPECT_TRUE(f.board->HintElements().empty()) << "an empty limit hints nothing";
    // No value lifts the limit, unlike the empty list above, which lets nothing through.
    f.board->ProvideHintElements(std::nullopt);
    ToNextTick();
    EXPECT_EQ(f.board->HintElements().size(), 2u);
}

// With three candidates, the two picks must not fall on the same view.
TEST_F(BoardHintTest, ThreeEqualElementsGiveTwoDistinctViews) {
    f.Add(0, Element("a"));
    f.Add(1, Element("a"));
    f.Add(2, Element("a"));
    for (int tick = 0; tick < 4; ++tick) {
        ToNextTick();
        const std::vector<ElementBehaviour*> hint = f.board->HintElements();
        ASSERT_EQ(hint.size(), 2u);
        EXPECT_NE(hint[0], hint[1]);
    }
}

TEST_F(BoardHintTest, DragsStopTheHintAndTheDraggedElementIsLeftOut) {
    ElementBehaviour& a = f.Add(0, Element("a"));
    ElementBehaviour& b = f.Add(1, Element("a"));
    ToNextTick();
    ASSERT_EQ(f.board->HintElements().size(), 2u);
    f.board->OnPointerDown(f.At(0));
    EXPECT_FALSE(IsHinting(a)) << "pressing a hinted element switches the hint off";
    EXPECT_FALSE(IsHinting(b));
    EXPECT_TRUE(f.board->HintElements().empty());

    // Resetting makes the ticks run again while the pointer is still down, so the empty list below
    // is due to the dragged element and not to a stopped hint.
    f.board->ResetHint(); // as a tutorial may, during the drag
    ToNextTick();
    EXPECT_TRUE(f.board->HintElements().empty()) << "the only pair holds the dragged element";
    // Released over its own cell, so both elements are still there for the next hint.
    f.board->OnPointerUp(f.At(0));
    ToNextTick();
    EXPECT_EQ(f.board->HintElements().size(), 2u) << "back after the drag";

    f.board->StopHintAnimations();
    EXPECT_TRUE(f.board->HintElements().empty());
    // 4.5 s is longer than two periods, so at least two ticks would have fallen due.
    Seconds(4.5);
    EXPECT_TRUE(f.board->HintElements().empty()) << "stopped until the next reset";
}

} // namespace
