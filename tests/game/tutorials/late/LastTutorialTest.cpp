/*
 * Plays the closing tutorial, a speech followed by a logo, and checks its timing, its taps and the
 * order of its last records. Start makes the handler and runs one frame, after which the tests
 * pump simulated time and look at the view, the journal and the pass records. A test that has to
 * change the handler before it begins calls Make itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tutorials/late/last/t_last_TutorialHandler.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "tests/game/tutorials/late/LateTutorialWorld.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

class LastTutorialTest : public ::testing::Test {
protected:
    t_last_TutorialHandler& Start() {
        auto& handler = w.Make<t_last_TutorialHandler>(t_last_TutorialHandler::Key);
        object = eng::ObjectRef<eng::GameObject>(&handler.gameObject());
        w.Frames(1);
        return handler;
    }
    [[nodiscard]] t_last_UITutorial* View() const {
        return object ? object->GetComponentInChildren<t_last_UITutorial>() : nullptr;
    }
    // Being active is not enough: a logo at alpha 0 is there but not yet visible, so the alpha is
    // checked too.
    [[nodiscard]] bool LogoShown() const {
        const t_last_UITutorial* view = View();
        return view && view->logoCanvas->gameObject().ActiveSelf() && view->logoCanvas->Alpha() > 0;
    }
    [[nodiscard]] bool Passed() const { return w.pass->published.Contains("_FinishTutorial"); }

    test::LateTutorialWorld w;
    eng::ObjectRef<eng::GameObject> object;
};

TEST_F(LastTutorialTest, WithoutTapsTheSpeechLastsThreeSecondsAndItsFadeThenTheLogoThree) {
    auto popup = std::make_shared<test::ShownPopups::Popup>(*w.popups);
    // The collection holds a plain pointer, so the shared pointer in the test keeps the popup
    // alive for the whole run.
    w.popups->popups.Add(popup.get());
    Start();
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs())) << "the clock stops";
    EXPECT_EQ(popup->hides, 1);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"popup hidden", "interface closed", "focus world"}));

    w.Seconds(2.9);
    EXPECT_FALSE(LogoShown()) << "the speech still runs";
    // Brings the total to about 3.45 s, just past the 3.3 s of speech and fade.
    w.Seconds(0.2 + 0.35);
    EXPECT_TRUE(LogoShown()) << "3 s of speech and its 0.3 s fade";
    // About 6.15 s in all, while the logo's three seconds last until about 6.3 s. The next 0.7 s
    // carries the run over that end.
    w.Seconds(2.7);
    EXPECT_TRUE(w.Steps().empty());
    EXPECT_FALSE(Passed());
    w.Seconds(0.7);
    EXPECT_EQ(w.Steps(), (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(w.finished, 1);
    w.Frames(2);
    EXPECT_EQ(object, nullptr) << "the handler is gone";
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs())) << "the last link leaves the clock running";
}

TEST_F(LastTutorialTest, OneTapCutsOnlyTheWaitItFallsIn) {
    Start();
    w.Seconds(1.5); // the dialog's skip button is usable after its first second
    w.Tap(*View());
    w.Seconds(0.4);
    EXPECT_TRUE(LogoShown()) << "the speech ended at the tap";
    // The logo came up about 0.3 s after the tap, so it has been shown for some 2.6 s of its
    // three.
    w.Seconds(2.5);
    EXPECT_FALSE(Passed()) << "the logo waits its own time";
    w.Tap(*View());
    w.Seconds(0.5);
    EXPECT_TRUE(Passed());
}

TEST_F(LastTutorialTest, CompleteIsSentBeforeTheIdIsPublished) {
    std::vector<size_t> stepsAtPublish;
    // Notes how many steps were out at the moment the id was published. A single entry of 1 proves
    // both that the step came first and that the id was published once.
    w.pass->published.ObserveAdd()
        .Subscribe([&](const auto&) { stepsAtPublish.push_back(w.Steps().size()); })
        .AddTo(w.subs);
    Start();
    w.Seconds(7.5);
    EXPECT_EQ(stepsAtPublish, std::vector<size_t>{1});
}

TEST_F(LastTutorialTest, WaitsForTheFirstSyncWithInputLocked) {
    // The flag is a plain bool that notifies nobody, so the handler has to keep looking at it.
    // Until it is set there is no view and the clock is not stopped.
    w.tasks->synced = false;
    Start();
    w.Frames(5);
    EXPECT_TRUE(TouchLocker::LockersCount().Value() > 0);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    w.tasks->synced = true;
    w.Frames(2);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "no lock during the speech";
}

TEST_F(LastTutorialTest, AFailureIsOneErrorLineAndTheWholeStopWithoutAMark) {
    auto& handler = w.Make<t_last_TutorialHandler>(t_last_TutorialHandler::Key);
    // The template is swapped before any frame has run. Start would be too late for this, as its
    // own frame already begins the run.
    handler.uiPrefab = TemplateReference("ui/tutorials/Missing");
    object = eng::ObjectRef<eng::GameObject>(&handler.gameObject());
    eng::test::LogCapture log;
    w.Frames(3);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "tutorial 't_last' failed"));
    EXPECT_FALSE(Passed());
    EXPECT_TRUE(w.pass->stored.empty());
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs())) << "the clock ticks again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(w.finished, 1);
    // A failed run removes its object just as a completed one does.
    EXPECT_EQ(object, nullptr);
}

} // namespace
} // namespace game
