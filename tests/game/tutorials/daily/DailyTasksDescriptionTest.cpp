/*
 * Runs the tutorial that explains the daily tasks tab against a fake quest window. The handler
 * looks for the window, asks for it over the input bus if it does not appear, points at the tab
 * until it is tapped, then shows a dialog and records the pass. The fixture decides when the
 * window appears and counts the requests, so the tests can time each stage in frames or seconds.
 * One test lets the dialog run out, one cuts it short, and a parameterized one covers the wait for
 * the window.
 */
#include <gtest/gtest.h>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/daily/DailyTutorialTemplates.h"
#include "game/tutorials/daily/t_daily_task_TutorialHandler.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "tests/game/tutorials/late/LateTutorialWorld.h"

namespace game {
namespace {

class DailyTasksDescriptionTest : public ::testing::Test {
protected:
    DailyTasksDescriptionTest() {
        DailyTutorialTemplates::Register(*w.assets);
        // The bus has to be initialized before the subscription below is made on it.
        UiInputBus::Initialize(*w.world.eventBuses);
        UiInputBus::On(t_daily_task_TutorialHandler::OpenTasksPopup)
            .Subscribe([this](eng::rx::Unit) { ++openRequests; })
            .AddTo(w.subs);
        eng::GameObject& root = w.world.scene.Root("QuestPopup");
        popup = &root.AddComponent<QuestPopupController>();
        eng::GameObject& tab = root.CreateChild("Daily");
        // A distinctive position, which the tap zone is later compared with.
        tab.transform().SetPosition({300, 900, 0});
        popup->dailyTasksButton = &tab.AddComponent<Button>();
    }

    // The window exists from the constructor on, but counts as shown once it is in this list.
    void ShowPopup() { w.popups->popups.Add(popup); }
    t_daily_task_TutorialHandler& Start() {
        auto& handler = w.Make<t_daily_task_TutorialHandler>(t_daily_task_TutorialHandler::Key);
        // The handler's object is destroyed at the end of the tutorial. This reference then
        // compares equal to null, where a plain pointer would dangle.
        object = eng::ObjectRef<eng::GameObject>(&handler.gameObject());
        w.Frames(1);
        return handler;
    }
    [[nodiscard]] t_daily_task_UITutorial* View() const {
        return object ? object->GetComponentInChildren<t_daily_task_UITutorial>() : nullptr;
    }
    [[nodiscard]] bool Passed() const { return w.pass->published.Contains("_DailyTasksDescription"); }
    [[nodiscard]] bool DialogShown() const {
        // A view that is already gone counts as a hidden dialog.
        const t_daily_task_UITutorial* view = View();
        return view && !view->dialog1->IsHidden();
    }
    // The tap zone over the tab (the first skip zone).
    void TapTab() { w.Tap(*View()); }
    void TapDialog() {
        // The click time is set through a static call and is not tied to this button, so it is
        // reset to keep an earlier tap from counting against this one.
        Button::SetLastClickTime(Button::NeverClicked);
        View()->dialog1->skipButton->ProcessClick();
    }

    test::LateTutorialWorld w;
    QuestPopupController* popup = nullptr;
    eng::ObjectRef<eng::GameObject> object;
    int openRequests = 0;
};

TEST_F(DailyTasksDescriptionTest, PointsAtTheDailyTabUntilTappedThenSpeaksFiveSecondsAndPasses) {
    ShowPopup();
    Start();
    EXPECT_EQ(w.journal, (std::vector<std::string>{"reset quests", "reset daily", "reset orders"}));
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs())) << "the clock stops";
    // Gives the view time to come up and settle over the tab before its position is read.
    w.Frames(30);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(openRequests, 0) << "the window is already there";
    EXPECT_EQ(View()->indicatorElementRoots.front()->transform().Position(), (eng::Vector3{300, 900, 0}))
        << "the tap zone lies over the tab";
    EXPECT_TRUE(View()->globalVignette->BlocksRaycasts());
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the player can tap the tab";

    w.Seconds(10);
    EXPECT_TRUE(w.Steps().empty()) << "nothing happens without the tap";
    TapTab();
    w.Frames(1);
    EXPECT_EQ(w.Steps(), (std::vector<std::string>{"daily_click"}));
    EXPECT_EQ(popup->Context().Value(), QuestPopupController::ActiveContext::Daily);
    EXPECT_TRUE(DialogShown());
    // The checks close in on the end of the speech: at 4.8 seconds the dialog is shown, at 5.1 it
    // is fading and the pass is still absent, at 5.5 the pass is there.
    w.Seconds(4.8);
    EXPECT_TRUE(DialogShown()) << "the speech lasts five seconds";
    EXPECT_EQ(w.Steps().size(), 1u) << "daily_click once";
    w.Seconds(0.3);
    EXPECT_FALSE(Passed()) << "the dialog fades first";
    w.Seconds(0.4);
    EXPECT_TRUE(Passed());
    EXPECT_TRUE(w.pass->stored.count("_DailyTasksDescription"));
    EXPECT_EQ(w.finished, 1);
    w.Frames(2);
    EXPECT_EQ(object, nullptr) << "the handler is gone";
    EXPECT_EQ(w.Steps().size(), 1u);
}

TEST_F(DailyTasksDescriptionTest, ATapDuringTheSpeechEndsItAtOnce) {
    ShowPopup();
    Start();
    w.Frames(30);
    TapTab();
    w.Seconds(1.5); // the dialog's skip button is usable after its first second
    TapDialog();
    // Only two seconds have gone by since the tap on the tab, well short of the full speech, so
    // the pass can come from the skip alone. The half second covers the fade.
    w.Seconds(0.5);
    EXPECT_TRUE(Passed());
}

struct PopupCase {
    int showAfterFrames; // frames after the handler's first at which the window shows by itself; -1: never
    int requests;
};

class DailyTasksDescriptionPopupTest : public DailyTasksDescriptionTest,
                                       public ::testing::WithParamInterface<PopupCase> {};

// The search starts in the handler's first frame; the window has two frames to come.
TEST_P(DailyTasksDescriptionPopupTest, AsksForTheWindowOnlyWhenItIsNotShownWithinTwoFrames) {
    const PopupCase c = GetParam();
    Start();
    // Start() has already run the first frame. With 0 or 1 the window shows before the second
    // waiting frame and no request is made; with 2 both frames have passed without it, so one is
    // sent.
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == c.showAfterFrames) ShowPopup();
        w.Frames(1);
    }
    EXPECT_EQ(openRequests, c.requests);
    // The value -1 never equals a frame number, so the window is still absent after the loop and
    // is shown by hand.
    if (c.showAfterFrames < 0) {
        EXPECT_GT(TouchLocker::LockersCount().Value(), 0) << "input stays locked while the window is awaited";
        EXPECT_FALSE(View()->globalVignette->BlocksRaycasts());
        ShowPopup(); // the window the request opened
    }
    w.Frames(30);
    // The count must not grow once the window is there: the request is sent at most once.
    EXPECT_EQ(openRequests, c.requests);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_TRUE(View()->globalVignette->BlocksRaycasts()) << "the tab is pointed at";
}

INSTANTIATE_TEST_SUITE_P(Frames, DailyTasksDescriptionPopupTest,
                         ::testing::Values(PopupCase{0, 0}, PopupCase{1, 0}, PopupCase{2, 1},
                                           PopupCase{-1, 1}));

} // namespace
} // namespace game
