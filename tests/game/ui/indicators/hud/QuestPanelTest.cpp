// The main screen's quest panel, quest pointer and ready dots over a location entity world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/gui/ui/Button.h"
#include "game/location/camera/CameraStateController.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/ui/indicators/hud/QuestPanel.h"
#include "game/ui/indicators/hud/ReadyDots.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"
#include "tests/game/ui/indicators/hud/HudFakes.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"

namespace game {
namespace {

using test::HandExpedition;
using test::HandFollow;
using test::HandQuests;

// Fixture shared by the panel, pointer and dot tests. The fakes are held through shared pointers
// and bound into the world's container, so a test changes a fake and the injected component sees
// the change. Components are made inside the tests, after these bindings, because injection
// resolves the services from the container.
class QuestPanelTest : public ::testing::Test {
protected:
    QuestPanelTest() {
        w.world.container.BindInstance(quests).As<IQuestService>();
        w.world.container.BindInstance(follow).As<IQuestFollowService>();
        w.world.container.BindInstance(expedition).As<IExpeditionService>();
    }

    // Raw pointers into the scene's objects. The scene owns them, so a Panel is good only while
    // the fixture's world lives.
    struct Panel {
        QuestUiController* controller = nullptr;
        eng::GameObject* move = nullptr;
        eng::GameObject* left = nullptr;
        eng::GameObject* right = nullptr;
        Button* button = nullptr;
        eng::GameObject* complete = nullptr;
    };

    // Builds the panel's object tree by hand and injects last. Tests read IsShowed, the arrows and
    // the alpha straight after this returns, with no frame run, so the controller sets its start
    // state by the end of Inject and needs its references and openByDefault before that.
    Panel MakePanel(bool openByDefault = true) {
        Panel p;
        eng::GameObject& root = w.world.scene.Root("QuestPanel");
        auto& c = root.AddComponent<QuestUiController>();
        p.controller = &c;
        c.canvasGroup = &root.AddComponent<eng::CanvasGroup>();
        p.move = &root.CreateChild("Move");
        c.moveRoot = p.move;
        eng::GameObject& shown = root.CreateChild("Shown");
        eng::GameObject& hidden = root.CreateChild("Hidden");
        // The anchors lie 400 units apart on x. The slide tests therefore expect the moving root
        // to rest at 0 when shown and at -400 when hidden.
        hidden.transform().SetLocalPosition({-400, 0, 0});
        c.showedAnchor = &shown;
        c.hidedAnchor = &hidden;
        p.left = &root.CreateChild("Left");
        p.right = &root.CreateChild("Right");
        c.left = p.left;
        c.right = p.right;
        eng::GameObject& toggle = root.CreateChild("Toggle");
        p.button = &toggle.AddComponent<Button>();
        c.trigButton = p.button;
        c.description = &p.move->CreateChild("Description").AddComponent<eng::Text>();
        c.progressLabel = &p.move->CreateChild("Progress").AddComponent<eng::Text>();
        p.complete = &p.move->CreateChild("Complete");
        c.completeRoot = p.complete;
        c.openByDefault = openByDefault;
        w.world.container.Inject(c);
        return p;
    }

    // The last click time is static, shared between buttons and tests. Moving it far back keeps
    // the time since an earlier tap from deciding whether this one counts.
    void Tap(Button& button) {
        Button::SetLastClickTime(-100);
        button.ProcessClick();
    }

    // Runs the time as frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame,
    // so 0.25 s gives 15 frames and a product just under a whole number does not lose one.
    void Seconds(float s) { w.world.Frames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }

    test::IndicatorWorld w;
    // Members are initialised before the constructor's body runs, so the fakes already exist when
    // it binds them.
    std::shared_ptr<HandQuests> quests = std::make_shared<HandQuests>();
    std::shared_ptr<HandFollow> follow = std::make_shared<HandFollow>();
    std::shared_ptr<HandExpedition> expedition = std::make_shared<HandExpedition>();
};

// The panel's texts are refreshed at intervals and not on each change, so every check of them
// waits half a second.
TEST_F(QuestPanelTest, PanelShowsTheFirstQuestWithItsProgressWithinHalfASecond) {
    auto quest = quests->Add("q1", 5, 3);
    quests->Add("q2", 1, 1);
    Panel p = MakePanel();
    const QuestUiController& c = *p.controller;
    // A single frame leaves the label empty, which tells a timed refresh from one made on the
    // first frame.
    w.Frame();
    EXPECT_EQ(c.progressLabel->GetText(), "");
    Seconds(0.5f);
    EXPECT_EQ(c.description->GetText(), "Quest q1");
    EXPECT_EQ(c.progressLabel->GetText(), "3/5");
    EXPECT_EQ(c.progressLabel->GetColor(), c.notCompleteTextColor);
    EXPECT_FALSE(p.complete->ActiveSelf());

    // The quest needs 5, so going from 3 to 5 must change three things together: the text, its
    // colour and the complete sign.
    quest->Progress.SetValue(5);
    Seconds(0.5f);
    EXPECT_EQ(c.progressLabel->GetText(), "5/5");
    EXPECT_EQ(c.progressLabel->GetColor(), c.completeTextColor);
    EXPECT_TRUE(p.complete->ActiveSelf());

    // No quest to show: description, progress and sign hidden.
    quests->shown.Clear();
    Seconds(0.5f);
    EXPECT_FALSE(c.description->gameObject().ActiveSelf());
    EXPECT_FALSE(c.progressLabel->gameObject().ActiveSelf());
    EXPECT_FALSE(p.complete->ActiveSelf());
}

// The right arrow stands for a panel that can slide away, the left one for a panel that can come
// back. A tap flips IsShowed and the arrows at once, while the position follows over the next
// frames.
TEST_F(QuestPanelTest, ButtonSlidesThePanelOutAndBackAndARestartedFeatureStillTogglesOncePerTap) {
    Panel p = MakePanel();
    EXPECT_TRUE(p.controller->IsShowed());
    EXPECT_TRUE(p.right->ActiveSelf());
    EXPECT_FALSE(p.left->ActiveSelf());
    EXPECT_EQ(p.controller->canvasGroup->Alpha(), 1);

    Tap(*p.button);
    EXPECT_FALSE(p.controller->IsShowed());
    EXPECT_TRUE(p.left->ActiveSelf());
    // A quarter of a second falls inside the slide. The bounds of -1 and -399 prove gradual
    // movement without fixing the easing curve.
    Seconds(0.25f);
    EXPECT_LT(p.move->transform().LocalPosition().x, -1);
    EXPECT_GT(p.move->transform().LocalPosition().x, -399);
    // At 0.55 s after the tap the slide must have ended exactly on the hidden anchor.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(p.move->transform().LocalPosition().x, -400);
    Tap(*p.button);
    Seconds(0.6f);
    EXPECT_TRUE(p.controller->IsShowed());
    EXPECT_FLOAT_EQ(p.move->transform().LocalPosition().x, 0);

    // Off hides the panel; on again starts afresh, and one tap is one toggle.
    w.features->Set(FeatureType::QuestHelper, false);
    // The feature switch acts during Set itself, as no frame runs before this check.
    EXPECT_EQ(p.controller->canvasGroup->Alpha(), 0);
    EXPECT_FALSE(p.controller->canvasGroup->BlocksRaycasts()) << "an unseen panel takes no taps";
    w.features->Set(FeatureType::QuestHelper, true);
    EXPECT_EQ(p.controller->canvasGroup->Alpha(), 1);
    // If a restart kept the former click subscription beside the new one, this tap would toggle
    // twice and IsShowed would be true again.
    Tap(*p.button);
    EXPECT_FALSE(p.controller->IsShowed());
}

// The feature is switched off before the panel is made, so this covers a start that has to be put
// off, not a running panel being stopped.
TEST_F(QuestPanelTest, PanelStartsHiddenWhenNotOpenByDefaultAndWaitsForTheFeature) {
    w.features->Set(FeatureType::QuestHelper, false);
    quests->Add("q1", 5, 3);
    Panel p = MakePanel(false);
    EXPECT_EQ(p.controller->canvasGroup->Alpha(), 0);
    // One second is twice what the text needs while the feature is on, so an empty label here
    // means no refresh ran.
    Seconds(1);
    EXPECT_EQ(p.controller->progressLabel->GetText(), "");
    w.features->Set(FeatureType::QuestHelper, true);
    EXPECT_FALSE(p.controller->IsShowed());
    EXPECT_TRUE(p.left->ActiveSelf());
    // The texts are refreshed even while the panel is slid away, so they are ready when it is
    // opened.
    Seconds(0.5f);
    EXPECT_EQ(p.controller->progressLabel->GetText(), "3/5");
}

class QuestPointerTest : public QuestPanelTest {
protected:
    // Makes the helper with its finger, corner and camera states, and injects it after its
    // references are set. Call it at most once per test, since the fixture's three pointers keep
    // just the latest objects.
    FirstQuestFollowHelper& MakePointer(float delay = 1) {
        eng::GameObject& states = w.world.scene.Root("CameraStates");
        camera = &states.AddComponent<CameraStateController>();
        eng::GameObject& root = w.world.scene.Root("QuestPointer");
        auto& helper = root.AddComponent<FirstQuestFollowHelper>();
        finger = &root.CreateChild("Finger");
        helper.elementPositionizer = finger;
        helper.fingerCanvas = &finger->AddComponent<eng::CanvasGroup>();
        // Starts opaque, so that an alpha of 0 seen later must have been set by the helper.
        helper.fingerCanvas->SetAlpha(1);
        corner = &w.world.scene.Root("ExpeditionCorner");
        corner->transform().SetPosition({1000, 1700, 0});
        helper.expeditionsRoot = corner;
        helper.cameraStateController = camera;
        helper.delay = delay;
        w.world.container.Inject(helper);
        return helper;
    }

    // Null until MakePointer has run. The scene owns the objects.
    CameraStateController* camera = nullptr;
    eng::GameObject* finger = nullptr;
    eng::GameObject* corner = nullptr;
};

// Follows one pointer through a target, a completed quest, a new first quest and a moving target.
// A change of quest is given two frames before the check, a moved target one.
TEST_F(QuestPointerTest, PointerFollowsTheFirstQuestsTargetUntilItIsCompleted) {
    w.Building("kitchen", {300, 500, 0});
    BuildingEntity& sawmill = w.Building("sawmill", {800, 1200, 0});
    auto first = quests->Add("build", 1);
    quests->Add("saws", 3);
    // Targets are looked up by quest key. A quest whose key has no entry here has nowhere to
    // point.
    follow->results["build"] = std::make_shared<GoBuilding>("kitchen");
    follow->results["saws"] = std::make_shared<GoBuilding>("sawmill");
    FirstQuestFollowHelper& helper = MakePointer();
    // The model is already chosen after injection, but the finger stays hidden until frames have
    // run.
    EXPECT_EQ(helper.Model(), first);
    EXPECT_FALSE(finger->ActiveSelf());
    w.Frame();
    w.Frame();
    EXPECT_TRUE(finger->ActiveSelf());
    const eng::Vector3 kitchen = helper.World2UI({300, 500, 0});
    // The finger takes x and y from the projected target but z from the helper, so it stays in the
    // helper's own plane.
    EXPECT_EQ(finger->transform().Position(),
              (eng::Vector3{kitchen.x, kitchen.y, helper.transform().Position().z}));
    // World2UI must agree with the projection of the world indicators, or the pointer would drift
    // away from what they mark.
    EXPECT_EQ(kitchen,
              (eng::Vector3{WorldIndicatorFrame::ScreenPoint(*w.worldCamera, *w.uiCamera, {300, 500, 0})}));

    // Completing the quest hides the pointer a frame later.
    first->Progress.SetValue(1);
    w.Frame();
    w.Frame();
    EXPECT_FALSE(finger->ActiveSelf());

    // The next quest becomes first: the pointer follows it, not the former target.
    quests->shown.RemoveAt(0);
    w.Frame();
    w.Frame();
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_EQ(finger->transform().Position().x, helper.World2UI({800, 1200, 0}).x);
    // The pointer reads the building's info root again while it follows, so moving that root from
    // 800 to 700 shifts the finger on the next frame.
    WorldIndicatorFrame::BuildingInfoRoot(&sawmill)->SetPosition({700, 1200, 0});
    w.Frame();
    EXPECT_EQ(finger->transform().Position().x, helper.World2UI({700, 1200, 0}).x);
}

TEST_F(QuestPointerTest, PointerPointsAtTheExpeditionCornerAndHidesWithoutATargetOrQuest) {
    quests->Add("away", 1);
    follow->results["away"] = std::make_shared<GoExpedition>();
    MakePointer();
    w.Frame();
    w.Frame();
    EXPECT_TRUE(finger->ActiveSelf());
    // The corner's position is used as it is, without the projection that buildings go through.
    EXPECT_EQ(finger->transform().Position(), (eng::Vector3{1000, 1700, 0}));
    // A destroyed target leaves the pointer where it was.
    eng::Destroy(corner);
    w.Frame();
    w.Frame();
    EXPECT_EQ(finger->transform().Position(), (eng::Vector3{1000, 1700, 0}));

    // A quest without a go-to target, then no quest at all: hidden.
    quests->shown.Clear();
    // This quest has no entry in the follow results, which is a different case from the empty list
    // below.
    quests->Add("nowhere", 1);
    w.Frame();
    w.Frame();
    EXPECT_FALSE(finger->ActiveSelf());
    quests->shown.Clear();
    w.Frame();
    EXPECT_FALSE(finger->ActiveSelf());
}

// Counted from MakePointer, the building view lasts from 0.5 s to 0.8 s. At 1.5 s the first delay
// of 1 s is long over, yet the finger is hidden, as just 0.7 s have passed since the return. At
// 2.0 s the restarted delay has ended and the fade is under way; at 2.8 s it is complete.
TEST_F(QuestPointerTest, FingerFadesInAfterTheDelayOfWorldViewAndACameraChangeCancelsIt) {
    quests->Add("build", 1);
    w.Building("kitchen");
    follow->results["build"] = std::make_shared<GoBuilding>("kitchen");
    MakePointer(1);
    eng::CanvasGroup& canvas = *finger->GetComponent<eng::CanvasGroup>();
    Seconds(0.5f);
    EXPECT_EQ(canvas.Alpha(), 0);
    // To a building and back within the delay: still hidden a delay after the first start.
    camera->FocusOnBuild("kitchen");
    Seconds(0.3f);
    camera->FocusOnWorld();
    Seconds(0.7f);
    EXPECT_EQ(canvas.Alpha(), 0);
    Seconds(0.5f);
    EXPECT_GT(canvas.Alpha(), 0);
    Seconds(0.8f);
    EXPECT_EQ(canvas.Alpha(), 1);
    // The building view fades it out at once (0.3 s).
    camera->FocusOnBuild("kitchen");
    // 0.35 s is 21 frames, a little over the 18 that a fade of 0.3 s takes.
    Seconds(0.35f);
    EXPECT_EQ(canvas.Alpha(), 0);
}

// The quest and its target are valid here, so the missing camera controller is the one reason left
// for the null model.
TEST_F(QuestPointerTest, PointerWithoutCameraStatesNeverStarts) {
    quests->Add("build", 1);
    w.Building("kitchen");
    follow->results["build"] = std::make_shared<GoBuilding>("kitchen");
    eng::GameObject& root = w.world.scene.Root("QuestPointer");
    auto& helper = root.AddComponent<FirstQuestFollowHelper>();
    eng::GameObject& alone = root.CreateChild("Finger");
    // Switched off by hand, so the last check shows that nothing has switched it on.
    alone.SetActive(false);
    helper.elementPositionizer = &alone;
    w.world.container.Inject(helper);
    w.Frame();
    w.Frame();
    EXPECT_EQ(helper.Model(), nullptr);
    EXPECT_FALSE(alone.ActiveSelf());
}

// The dot goes on when a listed quest completes, but goes off through a change of the list, not
// through a change of progress.
TEST_F(QuestPanelTest, QuestDotLightsForACompletedQuestUntilTheListIsRebuilt) {
    // One short of its need of 2, so the dot must start dark.
    auto done = quests->Add("q1", 2, 1);
    quests->Add("q2", 5);
    eng::GameObject& object = w.world.scene.Root("QuestDot");
    auto& dot = object.AddComponent<ReadyQuestDotNotifier>();
    dot.canvasGroup = &object.AddComponent<eng::CanvasGroup>();
    w.world.container.Inject(dot);
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 0);
    done->Progress.SetValue(2);
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 1);
    // The flag stays on until the rebuild, even when the quest's progress drops.
    done->Progress.SetValue(0);
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 1);
    // Claimed: the quest leaves the list and no other is completed.
    quests->shown.RemoveAt(0);
    // Only q2 is left, with its need of 5 unmet, so the rebuilt list has nothing to light the dot
    // for.
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 0);
}

// The item list is empty and the shared flag alone says whether the task is done, so the dot must
// follow that flag.
TEST_F(QuestPanelTest, TaskDotLightsForADailyTaskWithAllItsItemsDone) {
    auto done = std::make_shared<BoolProperty>(false);
    w.tasks->List().Add(std::make_shared<OrderModelReadOnlyUI>(
        "d1", "", "", "", done, std::vector<std::shared_ptr<const OrderItemReadOnlyUI>>{}));
    eng::GameObject& object = w.world.scene.Root("TaskDot");
    auto& dot = object.AddComponent<ReadyTaskDotNotifier>();
    dot.canvasGroup = &object.AddComponent<eng::CanvasGroup>();
    w.world.container.Inject(dot);
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 0);
    done->SetValue(true);
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 1);
    w.tasks->List().Clear();
    w.Frame();
    w.Frame();
    EXPECT_EQ(dot.canvasGroup->Alpha(), 0);
}

// The four cases are the full truth table of the two flags: the dot is lit for finished and not
// running. They share one dot, so each case also tests the change from the case before.
TEST_F(QuestPanelTest, ExpeditionDotShowsOnlyAFinishedExpeditionWhileNoneRuns) {
    eng::GameObject& object = w.world.scene.Root("ExpeditionDot");
    auto& dot = object.AddComponent<ReadyExpeditionDotNotifier>();
    dot.canvasGroup = &object.AddComponent<eng::CanvasGroup>();
    w.world.container.Inject(dot);
    struct Case {
        bool finished;
        bool running;
        float alpha;
    };
    for (const Case c :
         {Case{true, false, 1}, Case{true, true, 0}, Case{false, true, 0}, Case{false, false, 0}}) {
        // No frame runs between the two writes, so a mixed state of old and new flags is not what
        // gets checked.
        expedition->finished.SetValue(c.finished);
        expedition->running.SetValue(c.running);
        w.Frame();
        w.Frame();
        EXPECT_EQ(dot.canvasGroup->Alpha(), c.alpha) << c.finished << c.running;
    }
}

} // namespace
} // namespace game
