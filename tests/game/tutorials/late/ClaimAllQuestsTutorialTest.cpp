/*
 * Plays the claim-all-quests tutorial over a quests window and checks which row it points at, what
 * it claims and what it leaves behind. A test lists quests, where a trailing plus marks a complete
 * one, shows the window and calls Start. It then pumps frames until the handler has put its hand
 * and tap zone on a row. TapZone claims that row, and the world's journal, pass records and
 * analytics tell what the handler did. The window must be listed before it is shown, and frames
 * must run between a tap and the check of its effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/tutorials/core/ClaimAllQuestsData.h"
#include "game/tutorials/late/claimallquests/t_claim_all_quests_TutorialHandler.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"
#include "tests/game/tutorials/late/QuestWindowOnScreen.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using Handler = t_claim_all_quests_TutorialHandler;
using Lines = std::vector<std::string>;

// A reward overlay on screen (the reward flight, the new star).
class Overlay final : public test::FakePopup, public IRewardOverlayUI {};

// The quest claims over the real quests window.
class ClaimAllQuestsTutorialTest : public ::testing::Test {
protected:
    void List(const Lines& ids) { screen.List(ids); }
    void ShowWindow() { screen.Show(); }
    void CloseWindow() { screen.Close(); }

    // Configure has to come before the first frame, since Make returns a handler that has not
    // started yet. The datum is an any because the handler takes both a Qwe, an id with an
    // optional closing step, and a bare id string.
    Handler& Start(std::any datum = ClaimAllQuests::Qwe{"_ClaimAllQuests0", std::nullopt}) {
        handler = &w.Make<Handler>(Handler::Key);
        handlerObject = eng::ObjectRef<eng::GameObject>(&handler->gameObject());
        handler->Configure(datum);
        return *handler;
    }

    // Goes through the object reference and not the raw handler pointer, because the handler's
    // object is destroyed when a run ends. After that this returns null.
    [[nodiscard]] t_claim_all_quests_UITutorial* View() {
        return handlerObject ? handlerObject->GetComponentInChildren<t_claim_all_quests_UITutorial>()
                             : nullptr;
    }
    // The row the hand and the tap zone stand on now, or none.
    [[nodiscard]] std::string Pointed() {
        t_claim_all_quests_UITutorial* view = View();
        return screen.Pointed(view, view ? view->clickZoneCanvas : nullptr);
    }
    // The last click time is static and so shared by all buttons. It is reset first, so that an
    // earlier click in the same test cannot affect this one. A view must exist, so call this only
    // while a run is on.
    void TapZone() {
        Button::SetLastClickTime(Button::NeverClicked);
        View()->clickFireplaceZone->ProcessClick();
    }
    // Claims through the row itself and bypasses the tutorial's tap zone, as a player could do
    // with a row whose turn has not come.
    void ClaimByHand(const std::string& id) {
        QuestElementUI* row = screen.Row(id);
        ASSERT_NE(row, nullptr) << "no row " << id;
        Button::SetLastClickTime(Button::NeverClicked);
        row->TryClaim();
    }
    // Picks the quest limits out of the shared journal in the order they were set, leaving out the
    // daily, order, camera and interface lines.
    [[nodiscard]] Lines QuestLimits() const {
        Lines limits;
        for (const std::string& line : w.journal)
            if (line.rfind("quests ", 0) == 0) limits.push_back(line);
        return limits;
    }

    test::LateTutorialWorld w;
    test::QuestWindowOnScreen screen{w};
    // These two are references into the screen, so they must stay declared after it, and the
    // screen after the world it is built on.
    std::shared_ptr<test::FakeQuests>& quests = screen.quests;
    int& openCommands = screen.openCommands;
    Handler* handler = nullptr;
    // Turns null once the handler's object is gone, which the raw pointer above cannot show.
    eng::ObjectRef<eng::GameObject> handlerObject;
};

TEST_F(ClaimAllQuestsTutorialTest, EveryCompleteRowIsPointedAtInTurnUntilClaimedAndTheQuestListShrinksToOne) {
    List({"q1+", "q2", "q3+"});
    ShowWindow();
    w.Frames(2);
    Start();
    w.Seconds(1);
    EXPECT_EQ(openCommands, 0);
    EXPECT_EQ(Pointed(), "q1+");
    // The limit is first set to 2 and then to the complete rows plus one. Here q1 and q3 are
    // complete, so it becomes 3.
    EXPECT_EQ(QuestLimits(), (Lines{"quests 2", "quests 3"}));
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs()));
    TapZone();
    w.Frames(2);
    EXPECT_EQ(quests->collected, Lines{"q1+"});
    // Between two rows nothing is pointed at and input is locked, so a stray tap cannot land while
    // the claimed row goes away.
    EXPECT_EQ(Pointed(), "");
    EXPECT_TRUE((TouchLocker::LockersCount().Value() > 0));
    w.Seconds(0.8);
    EXPECT_EQ(Pointed(), "q3+");
    EXPECT_FALSE((TouchLocker::LockersCount().Value() > 0));
    // The id is not stored until the last row is claimed, so a run broken off here would not count
    // as passed.
    EXPECT_TRUE(w.pass->stored.empty());
    TapZone();
    w.Seconds(1);
    EXPECT_EQ(quests->collected, (Lines{"q1+", "q3+"}));
    // Each claim lowers the limit by one, from 3 to 2 after q1 and to 1 after q3.
    EXPECT_EQ(QuestLimits(), (Lines{"quests 2", "quests 3", "quests 2", "quests 1"}));
    EXPECT_EQ(w.journal.front(), "daily 0");
    EXPECT_EQ(w.journal[1], "orders for 0 buildings");
    EXPECT_EQ(w.pass->published.Count(), 1);
    EXPECT_TRUE(w.pass->published.Contains("_ClaimAllQuests0"));
    EXPECT_EQ(w.finished, 1);
    EXPECT_TRUE(w.Steps().empty());
    EXPECT_FALSE((TouchLocker::LockersCount().Value() > 0));
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs())) << "the quest limit stays, the clock runs again";
}

TEST_F(ClaimAllQuestsTutorialTest, TheWindowIsAskedForOnlyWhenItIsNotOnScreenWithinFiveFrames) {
    const struct {
        int showAfterFrames; // -1: only on the command
        int commands;
    } cases[] = {{0, 0}, {4, 0}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showAfterFrames);
        // The cases share one world, so the window of the case before must be closed and gone.
        // Otherwise the handler would find it at once and the count of commands would mean
        // nothing.
        if (screen.window) {
            CloseWindow();
            w.Frames(2);
        }
        openCommands = 0;
        List({"q" + std::to_string(c.showAfterFrames) + "+"});
        if (c.showAfterFrames == 0) ShowWindow();
        Start(std::string("_ClaimAllQuests1"));
        for (int frame = 1; frame <= 8; ++frame) {
            w.Frames(1);
            // The window is shown after the frame has run, so with 4 the handler first meets it in
            // the fifth frame, still without a command.
            if (frame == c.showAfterFrames) ShowWindow();
        }
        w.Seconds(1);
        EXPECT_EQ(openCommands, c.commands);
        EXPECT_NE(Pointed(), "");
        TapZone();
        w.Seconds(1);
        // The finished run has destroyed its object, so the next case starts with no handler left
        // over.
        EXPECT_FALSE(handlerObject);
        // The second and third cases mark the same id again. Without this clearing the insert
        // would find it already stored and nothing would be published.
        w.pass->stored.clear();
        w.pass->published.Clear();
    }
}

TEST_F(ClaimAllQuestsTutorialTest, OnlyTheRunWithAClosingStepSendsItOnceAfterItsLastRow) {
    // A step of blanks and a missing step both send nothing, and so does a bare id string, which
    // has no place for a step.
    const struct {
        std::any datum;
        std::string marked;
        Lines steps;
    } cases[] = {
        {ClaimAllQuests::Qwe{"_ClaimAllQuests3", "quest8_claim"}, "_ClaimAllQuests3", {"quest8_claim"}},
        {ClaimAllQuests::Qwe{"_ClaimAllQuests2", std::nullopt}, "_ClaimAllQuests2", {}},
        {ClaimAllQuests::Qwe{"_ClaimAllQuests1", "  "}, "_ClaimAllQuests1", {}},
        {std::string("_ClaimAllQuests-1"), "_ClaimAllQuests-1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marked);
        // Steps reads all the events recorded so far, so a step from the case before would
        // otherwise be counted again.
        w.world.analytics->events.clear();
        List({c.marked + "+"});
        ShowWindow();
        Start(c.datum);
        w.Seconds(1);
        EXPECT_TRUE(w.Steps().empty());
        TapZone();
        w.Seconds(1);
        EXPECT_EQ(w.Steps(), c.steps);
        EXPECT_TRUE(w.pass->published.Contains(c.marked));
    }
}

TEST_F(ClaimAllQuestsTutorialTest, WithNoCompleteQuestTheListIsCutToOneAndTheRunEndsAtOnce) {
    List({"q1", "q2"});
    ShowWindow();
    Start(ClaimAllQuests::Qwe{"_ClaimAllQuests3", "quest8_claim"});
    w.Seconds(1);
    // With no complete row the second limit is 0 + 1, which is already the final 1, so no further
    // lowering follows.
    EXPECT_EQ(QuestLimits(), (Lines{"quests 2", "quests 1"}));
    EXPECT_EQ(w.Steps(), Lines{"quest8_claim"});
    EXPECT_TRUE(w.pass->published.Contains("_ClaimAllQuests3"));
    EXPECT_TRUE(quests->collected.empty());
}

TEST_F(ClaimAllQuestsTutorialTest, ARewardOverlayOnScreenHoldsTheNextRowBack) {
    List({"q1+", "q2+"});
    ShowWindow();
    Start();
    w.Seconds(1);
    TapZone();
    Overlay overlay;
    w.popups->popups.Add(&overlay);
    // Two seconds is well beyond the 0.8 s in which the next row is reached without an overlay, so
    // the overlay is what holds it back.
    w.Seconds(2);
    EXPECT_EQ(Pointed(), "");
    EXPECT_TRUE((TouchLocker::LockersCount().Value() > 0));
    // The collection holds a plain pointer to this local overlay, so it is taken out before the
    // overlay goes out of scope.
    w.popups->popups.Remove(&overlay);
    w.Frames(20);
    EXPECT_EQ(Pointed(), "q2+");
    EXPECT_FALSE((TouchLocker::LockersCount().Value() > 0));
}

TEST_F(ClaimAllQuestsTutorialTest, ARowThePlayerClaimedBeforeItsTurnIsPassedOverAndStillCounted) {
    List({"q1+", "q2+", "q3+"});
    ShowWindow();
    Start();
    w.Seconds(1);
    ASSERT_EQ(Pointed(), "q1+");
    ClaimByHand("q2+");
    w.Frames(2);
    // Claiming another row does not move the hand off the row whose turn it is.
    EXPECT_EQ(Pointed(), "q1+");
    TapZone();
    w.Seconds(1.5); // the claimed rows shrink away meanwhile
    EXPECT_EQ(Pointed(), "q3+");
    TapZone();
    w.Seconds(1);
    // Three complete rows give 3 + 1 = 4. The limit falls three times though the zone was tapped
    // twice, because q2 is counted when it is passed over.
    EXPECT_EQ(QuestLimits(), (Lines{"quests 2", "quests 4", "quests 3", "quests 2", "quests 1"}));
    EXPECT_TRUE(w.pass->published.Contains("_ClaimAllQuests0"));
}

TEST_F(ClaimAllQuestsTutorialTest, AWindowClosedBeforeItsRowsAreClaimedComesBackOnTheRowsStillToClaim) {
    eng::test::LogCapture log;
    List({"q1+", "q2+", "q3+"});
    ShowWindow();
    Start();
    w.Seconds(1);
    ASSERT_EQ(Pointed(), "q1+");
    TapZone();
    w.Seconds(1);
    ASSERT_EQ(Pointed(), "q2+");
    CloseWindow();
    w.Frames(2);
    EXPECT_FALSE(View()->hand->ActiveSelf()) << "no hand over a window that has gone";
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs()));
    w.Seconds(1);
    EXPECT_EQ(openCommands, 1);
    // The handler asks once for the window and returns to q2, not to the first row, since q1 is
    // already collected.
    EXPECT_EQ(Pointed(), "q2+");
    TapZone();
    w.Seconds(1);
    EXPECT_EQ(Pointed(), "q3+");
    TapZone();
    w.Seconds(1);
    EXPECT_EQ(quests->collected, (Lines{"q1+", "q2+", "q3+"}));
    // The same limits as in an unbroken run: coming back neither sets the starting limit again nor
    // counts a row twice.
    EXPECT_EQ(QuestLimits(), (Lines{"quests 2", "quests 4", "quests 3", "quests 2", "quests 1"}));
    EXPECT_TRUE(w.pass->published.Contains("_ClaimAllQuests0"));
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_FALSE((TouchLocker::LockersCount().Value() > 0));
}

TEST_F(ClaimAllQuestsTutorialTest, ARunWithoutAnIdToMarkStopsBeforeItTouchesAnything) {
    // No datum, an empty id and a value of a foreign type all leave the run with nothing to mark,
    // even where a closing step is given.
    const std::any data[] = {std::any(), ClaimAllQuests::Qwe{"", "quest8_claim"}, std::any(42)};
    for (const std::any& datum : data) {
        // A new capture for each datum, so that the single error expected below belongs to this
        // run alone.
        eng::test::LogCapture log;
        const int finished = w.finished;
        List({"q1+"});
        ShowWindow();
        Start(datum);
        w.Seconds(1);
        EXPECT_EQ(log.Errors(), 1u);
        // The run still reports its end, so whoever waits for the tutorial is not left hanging.
        EXPECT_EQ(w.finished, finished + 1);
        EXPECT_TRUE(w.pass->stored.empty());
        EXPECT_TRUE(w.journal.empty());
        EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
        EXPECT_EQ(openCommands, 0);
    }
}

} // namespace
} // namespace game
