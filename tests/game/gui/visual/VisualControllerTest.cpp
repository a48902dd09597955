/*
 * Plays named states on a VisualController and checks when the returned task completes and where
 * the tweens leave their targets. A controller hands each state to its tweens and child
 * controllers, each tween picks a strategy component by key, and the strategy's settings give
 * target, duration and delay. PlayState takes a first step of 0.01 s itself, which is why the
 * frame lengths below add up to 0.01 s less than the times they aim at. The last two tests leave
 * the controller out and step a tween by hand with ApplyState, PrepareEmulate and Emulate, in that
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/visual/UITweens.h"
#include "game/gui/visual/VisualController.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Builds settings for a fade to the given opacity; duration and delay are in seconds. A fresh
// object per call keeps strategies from sharing settings.
std::shared_ptr<OpacityUiTweenSettings> Fade(float value, float duration, float delay = 0) {
    auto s = std::make_shared<OpacityUiTweenSettings>();
    s->value = value;
    s->duration = duration;
    s->delay = delay;
    return s;
}

class VisualControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root("Popup");
        group = &root.AddComponent<eng::CanvasGroup>();
        controller = &root.AddComponent<VisualController>();
        fade = &root.AddComponent<OpacityUITween>();
        fade->canvasGroup = group;
        controller->tweeners.push_back(fade);
        f.Frame();
    }

    // Only puts the strategy on the tween's object and never hands it to the tween. It is called
    // after the fixture's first frame, so the tween has to look for strategies when a state is
    // played and not just at its start.
    OpacityUITweenStrategy& AddStrategy(std::string key, std::shared_ptr<OpacityUiTweenSettings> settings) {
        auto& s = fade->gameObject().AddComponent<OpacityUITweenStrategy>();
        s.key = std::move(key);
        s._settings = std::move(settings);
        return s;
    }

    eng::test::SceneFixture f;
    eng::CanvasGroup* group = nullptr;
    VisualController* controller = nullptr;
    OpacityUITween* fade = nullptr;
};

} // namespace

TEST_F(VisualControllerTest, AStateWithNothingToWaitForCompletesWithinPlayState) {
    eng::GameObject& empty = f.Root("Empty");
    auto& bare = empty.AddComponent<VisualController>();
    auto play = bare.PlayState("show");
    EXPECT_TRUE(play.IsCompleted());

    // An opacity that is neither 0 nor 1 shows that a tween without a strategy leaves its target
    // alone.
    group->SetAlpha(0.4f);
    auto noStrategy = controller->PlayState("show");
    EXPECT_TRUE(noStrategy.IsCompleted()) << "a tween without a strategy is done at once";
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
}

TEST_F(VisualControllerTest, AStatePicksItsKeyedStrategyElseTheDefaultOne) {
    AddStrategy("", Fade(0.5f, 0.2f));
    AddStrategy("hide", Fade(0, 0.2f));
    group->SetAlpha(1);
    auto hide = controller->PlayState("hide", true);
    EXPECT_TRUE(hide.IsCompleted()) << "immediate with no delays ends in the first step";
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // No strategy is keyed "wiggle", so the fade to 0.5 is used and not the one to 0 kept for
    // "hide".
    auto other = controller->PlayState("wiggle", true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

TEST_F(VisualControllerTest, RunsOnRealTimeAndEndsWhenEveryMemberIsDone) {
    AddStrategy("show", Fade(1, 0.5f));
    group->SetAlpha(0);
    f.t.app().SetTimeScale(0);
    auto show = controller->PlayState("show");
    EXPECT_FALSE(show.IsCompleted());
    // 0.01 + 0.24 = 0.25 s is half of the 0.5 s fade. The next 0.25 s reach 0.5 s exactly, and
    // that already counts as finished.
    f.t.Frame(0.24);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4) << "0.01 s first step plus 0.24 s of real time";
    EXPECT_FALSE(show.IsCompleted());
    f.t.Frame(0.25);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(VisualControllerTest, ANewerStateSupersedesTheRunningOneWhoseAwaiterCompletesNormally) {
    AddStrategy("show", Fade(1, 1));
    AddStrategy("hide", Fade(0, 1));
    group->SetAlpha(0);
    auto show = controller->PlayState("show");
    // 0.01 + 0.49 = 0.5 s, half of the 1 s fade from 0 to 1.
    f.t.Frame(0.49);
    const float halfway = group->Alpha();
    EXPECT_NEAR(halfway, 0.5f, 1e-4);
    auto hide = controller->PlayState("hide");
    // The replaced state's task is checked only after a frame has passed. It must end without a
    // fault, so code waiting for it simply goes on. One short frame leaves the new fade near its
    // start, hence the lower bound of 0.4.
    f.Frame();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.IsFaulted());
    EXPECT_LT(group->Alpha(), halfway) << "hide starts from where show left the group";
    EXPECT_GT(group->Alpha(), 0.4f);
    f.t.Frame(1);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(VisualControllerTest, StateDelaysAreClampedAndImmediateModeStillWaitsForThem) {
    struct Case {
        float delay;
        float expected;
    };
    for (const Case c : {Case{120, 50}, Case{-1, 0}, Case{0.3f, 0.3f}}) {
        // The key appears twice and the first entry wins: a delay of 7 s would break all three
        // cases. The delay is held between 0 and 50 s, so 120 becomes 50 and -1 becomes 0.
        controller->delays = {{"hide", c.delay}, {"hide", 7}};
        auto hide = controller->PlayState("hide", true);
        if (c.expected == 0) {
            EXPECT_TRUE(hide.IsCompleted());
            continue;
        }
        // For 0.3 s the total is 0.01 + 0.28 = 0.29 s here, just too early, and 0.31 s after the
        // next frame. Immediate mode skips the animation but not this wait.
        f.t.Frame(c.expected - 0.02f);
        EXPECT_FALSE(hide.IsCompleted()) << c.delay;
        f.t.Frame(0.02);
        EXPECT_TRUE(hide.IsCompleted()) << c.delay;
    }
}

TEST_F(VisualControllerTest, AChildControllerIsSteppedByItsParentAfterTheParentsDelay) {
    eng::GameObject& childObject = fade->gameObject().CreateChild("Child");
    auto& child = childObject.AddComponent<VisualController>();
    auto& childGroup = childObject.AddComponent<eng::CanvasGroup>();
    auto& childFade = childObject.AddComponent<OpacityUITween>();
    childFade.canvasGroup = &childGroup;
    auto& strategy = childObject.AddComponent<OpacityUITweenStrategy>();
    // No key is set on this strategy, so it serves as the child's fallback for "hide".
    strategy._settings = Fade(0, 0.2f);
    child.tweeners.push_back(&childFade);
    controller->controllers.push_back(&child);
    controller->delays = {{"hide", 0.5f}};

    auto hide = controller->PlayState("hide");
    // 0.31 s have passed out of the parent's 0.5 s delay.
    f.t.Frame(0.3);
    EXPECT_FLOAT_EQ(childGroup.Alpha(), 1) << "nothing moves during the parent's delay";
    // The total is now 0.6 s, 0.1 s past the delay. That is half of the child's 0.2 s fade from 1
    // to 0, hence 0.5. Handing on the whole 0.29 s frame would have finished the fade.
    f.t.Frame(0.29);
    EXPECT_NEAR(childGroup.Alpha(), 0.5f, 1e-3) << "only the time past the delay is handed on";
    EXPECT_FALSE(child.IsPlaying()) << "a child does not advance itself";
    f.t.Frame(0.2);
    EXPECT_TRUE(hide.IsCompleted());
}

TEST(UITweensTest, TheScaleTweenIsNotClampedOnItsLastStep) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Badge");
    auto& tween = object.AddComponent<ScaleUITween>();
    auto& strategy = object.AddComponent<ScaleUITweenStrategy>();
    auto settings = std::make_shared<ScaleUITweenSettings>();
    settings->scale = 2;
    settings->duration = 0.3f;
    strategy._settings = settings;
    EXPECT_TRUE(tween.HasActualStrategy() == false);
    tween.ApplyState("show");
    EXPECT_TRUE(tween.HasActualStrategy());
    // A tween stepped by hand follows this order: ApplyState chooses the strategy, PrepareEmulate
    // readies the run, and Emulate advances it by the given seconds and returns true once it is
    // done.
    tween.PrepareEmulate(0);
    EXPECT_TRUE(tween.Emulate(0.31f));
    // x' = 1 + (2 - 1) * curve(1.0333) = 2 (the curve clamps), scale = 1 + (2 - 1) * 1.0333
    EXPECT_NEAR(object.transform().LocalScale().x, 2.0333f, 1e-3);
}

TEST(UITweensTest, TheOffsetTweenMovesTheAnchoredPositionAlongItsCurve) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Panel");
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.SetAnchoredPosition({0, -400});
    auto& tween = object.AddComponent<OffsetUITween>();
    tween.affector = &rect;
    auto& strategy = object.AddComponent<OffsetUITweenStrategy>();
    auto settings = std::make_shared<OffsetUITweenSettings>();
    settings->offset = {0, 0};
    settings->duration = 0.4f;
    settings->delay = 0.1f;
    strategy._settings = settings;
    tween.ApplyState("show");
    tween.PrepareEmulate(0);
    // This step uses up the delay exactly and leaves nothing for the movement. The next 0.2 s are
    // half of the 0.4 s duration, so y goes from -400 to -200, and another 0.2 s end it at 0.
    EXPECT_FALSE(tween.Emulate(0.1f)) << "the delay passes strictly after 0.1 s";
    EXPECT_FALSE(tween.Emulate(0.2f));
    EXPECT_NEAR(rect.AnchoredPosition().y, -200, 1e-2);
    EXPECT_TRUE(tween.Emulate(0.2f));
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
}
