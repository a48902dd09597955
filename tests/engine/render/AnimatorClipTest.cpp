// A state's clip: curves that move its objects over the state's normalised time, events at given
// times, and transitions on triggers, bools and exit times; controllers read from designer JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::AnimatedProperty;
using eng::AnimationCurve;
using eng::Animator;
using eng::AnimatorParameterType;

// Stores what it hears as function:stringParameter in order of arrival, so one vector comparison
// checks names, arguments and sequence. An event with an empty string still leaves its colon, as
// in "Hide:".
struct Heard final : eng::Component, eng::AnimationEventReceiver {
    std::vector<std::string> events;
    void OnAnimationEvent(const eng::AnimationEvent& event) override {
        events.push_back(event.function + ":" + event.stringParameter);
    }
};

// Builds a curve from time and value pairs, adding the keys in the order given. Times are
// normalised to the state's length, so 0.5 is half way whatever the state lasts.
AnimationCurve Keys(std::vector<std::pair<float, float>> keys) {
    AnimationCurve curve;
    for (const auto& [t, v] : keys)
        curve.AddKey(t, v);
    return curve;
}

// The start values are deliberately not 0 or 1: a curve that wrote its raw value, or multiplied
// where it should add, would give a different number. With a scale of 2 a key of 1.5 must read 3,
// and with x at 2 an offset of 1 must read 3.
class AnimatorClipTest : public ::testing::Test {
protected:
    AnimatorClipTest() {
        object.transform().SetLocalPosition({2, 3, 0});
        object.transform().SetLocalScale({2, 2, 1});
        sprite.SetColor({1, 0.5f, 1, 0.8f});
    }

    // Adds the animator to the object that holds the sprite and the "Glow" child, so an empty
    // curve path means this object and "Glow" its child. Tests fill in the states first, because
    // the animator needs a state to start in once it has its controller.
    Animator& WithController() {
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }

    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    // Members are initialised in declaration order: the scene must exist before the object, and
    // the object before its child and sprite, which the constructor body then uses.
    eng::GameObject& object = f.Root("Star");
    eng::GameObject& child = object.CreateChild("Glow");
    eng::SpriteRenderer& sprite = object.AddComponent<eng::SpriteRenderer>();
    std::shared_ptr<eng::AnimatorController> controller = std::make_shared<eng::AnimatorController>();
};

TEST_F(AnimatorClipTest, EachKindOfCurveMovesItsObjectByItsKeysFromWhereTheStateBegan) {
    struct Case {
        AnimatedProperty property;
        std::string path;
        // The value read at normalised times 0, 0.5 and 1.
        std::function<float(eng::GameObject&, eng::SpriteRenderer&)> read;
        // Expected readings after Play and after the two steps of the loop, for keys 0, 1 and 0.5.
        float atStart, atMiddle, atEnd;
    };
    // Positions add the key to the start value (x: 2+0, 2+1, 2+0.5), while scales and colours
    // multiply by it (alpha: 0.8*0, 0.8*1, 0.8*0.5). Rotation keys are degrees, but the reading is
    // the quaternion's z, the sine of half the angle: 1 degree gives sin(0.5°) = 0.00872654. The
    // last case reaches the child by its path, whose own scale starts at 1.
    const Case cases[] = {
        {AnimatedProperty::PositionX, "", [](auto& o, auto&) { return o.transform().LocalPosition().x; }, 2,
         3, 2.5f},
        {AnimatedProperty::PositionY, "", [](auto& o, auto&) { return o.transform().LocalPosition().y; }, 3,
         4, 3.5f},
        {AnimatedProperty::Scale, "", [](auto& o, auto&) { return o.transform().LocalScale().y; }, 0, 2, 1},
        {AnimatedProperty::ScaleX, "", [](auto& o, auto&) { return o.transform().LocalScale().x; }, 0, 2, 1},
        {AnimatedProperty::Rotation, "", [](auto& o, auto&) { return o.transform().LocalRotation().z; }, 0,
         0.00872654f, 0.00436331f},
        {AnimatedProperty::ColorG, "", [](auto&, auto& s) { return s.GetColor().g; }, 0, 0.5f, 0.25f},
        {AnimatedProperty::Alpha, "", [](auto&, auto& s) { return s.GetColor().a; }, 0, 0.8f, 0.4f},
        {AnimatedProperty::ScaleY, "Glow",
         [](auto& o, auto&) { return o.transform().GetChild(0).LocalScale().y; }, 0, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.property));
        // A fresh scene per case, so the values left by one curve can't become the base of the
        // next.
        eng::test::SceneFixture scene;
        eng::GameObject& o = scene.Root("Star");
        o.transform().SetLocalPosition({2, 3, 0});
        o.transform().SetLocalScale({2, 2, 1});
        o.CreateChild("Glow");
        auto& s = o.AddComponent<eng::SpriteRenderer>();
        s.SetColor({1, 0.5f, 1, 0.8f});
        auto ctrl = std::make_shared<eng::AnimatorController>();
        // The state lasts 2 seconds, so the first Advance(1) below lands on normalised time 0.5.
        ctrl->AddState("Idle", 1, true).AddState("punch", 2);
        // Offsets 0 -> 1 -> 0.5; factors and degrees the same numbers.
        ctrl->states[1].clip.curves.push_back({c.path, c.property, Keys({{0, 0}, {0.5f, 1}, {1, 0.5f}})});
        auto& animator = o.AddComponent<Animator>();
        animator.SetController(ctrl);
        animator.Play("punch");
        // Read with no Advance in between: Play itself must already apply the keys at time 0.
        EXPECT_NEAR(c.read(o, s), c.atStart, 1e-4f);
        animator.Advance(1);
        EXPECT_NEAR(c.read(o, s), c.atMiddle, 1e-4f);
        animator.Advance(1.5f); // past the end: the last keys hold
        EXPECT_NEAR(c.read(o, s), c.atEnd, 1e-4f);
    }
}

TEST_F(AnimatorClipTest, AStateThatCutsIntoAClipStartsFromWhereThatClipBegan) {
    controller->AddState("Idle", 1, true).AddState("punch", 1).AddState("calm", 1);
    controller->states[1].clip.curves.push_back(
        {"", AnimatedProperty::Scale, Keys({{0, 1}, {0.5f, 1.5f}, {1, 1}})});
    controller->states[2].clip.curves.push_back({"", AnimatedProperty::Alpha, Keys({{0, 1}, {1, 0.5f}})});
    Animator& animator = WithController();
    animator.Play("punch");
    animator.Advance(0.5f);
    // The base scale 2 times the key 1.5 at half time.
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 3);
    animator.Play("punch"); // again, mid-punch: the size it had stays the base
    animator.Advance(0.5f);
    // Had the second Play taken the current scale of 3 as its base, this would read 3*1.5 = 4.5.
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 3);
    animator.Play("calm"); // a clip without the scale puts the scale back
    // "calm" moves just the alpha, so the scale has to return to its base within Play, before any
    // time passes.
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 2);
}

TEST_F(AnimatorClipTest, AClipOfManyCurvesMovesEachOfItsObjectsAndPutsThemAllBack) {
    eng::GameObject& spark = object.CreateChild("Spark");
    controller->AddState("Idle", 1, true).AddState("burst", 1);
    // Half way the ramp gives 1.5, which the four curves use as a factor or, for the position, as
    // an offset.
    const auto ramp = Keys({{0, 1}, {1, 2}});
    controller->states[1].clip.curves = {{"", AnimatedProperty::ScaleX, ramp},
                                         {"Glow", AnimatedProperty::ScaleY, ramp},
                                         {"Spark", AnimatedProperty::PositionX, ramp},
                                         {"", AnimatedProperty::Alpha, ramp}};
    Animator& animator = WithController();
    animator.Play("burst");
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 3);
    EXPECT_FLOAT_EQ(child.transform().LocalScale().y, 1.5f);
    EXPECT_FLOAT_EQ(spark.transform().LocalPosition().x, 1.5f);
    // 0.8*1.5 = 1.2: the curve's result is not clamped to 1.
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.2f);
    animator.Play("Idle"); // cut short: every one goes back
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(child.transform().LocalScale().y, 1);
    // The spark began at x 0, so the offset has to be taken off again, not merely stopped.
    EXPECT_FLOAT_EQ(spark.transform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.8f);
}

TEST_F(AnimatorClipTest, AnEventFiresOncePerRunAtItsTimeAlsoWhenAStepPassesOverIt) {
    controller->AddState("Idle", 1, true).AddState("once", 1).AddState("loop", 1, true);
    // Events at the very start and the very end are the edge cases: time 0 must not be skipped,
    // and time 1 must fire although the state doesn't loop.
    controller->states[1].clip.events = {{0, "OnPlay", "start"}, {0.5f, "OnPlay", "sparks"}, {1, "Hide", ""}};
    controller->states[2].clip.events = {{0.25f, "OnStop", "beat"}};
    Animator& animator = WithController();
    // The receiver sits on the same object as the animator.
    Heard& heard = object.AddComponent<Heard>();
    animator.Play("once");
    animator.Advance(0.25f);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnPlay:start"}));
    animator.Advance(2); // over the middle and the end at once
    animator.Advance(1);
    // Time went from 0.25 to 2.25 in one step, so the events at 0.5 and 1 both fire, in order of
    // their times. The further second past the end repeats nothing.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnPlay:start", "OnPlay:sparks", "Hide:"}));
    heard.events.clear();
    animator.Play("loop");
    animator.Advance(0.1f);
    // 0.1 is still short of the event at 0.25, so starting the loop must not fire it early.
    EXPECT_TRUE(heard.events.empty());
    animator.Advance(2.5f); // 2.6: past 0.25, 1.25 and 2.25
    EXPECT_EQ(heard.events.size(), 3u);
}

TEST_F(AnimatorClipTest, TransitionsStartTheNextStateOnATriggerABoolOrTheirExitTime) {
    controller->AddState("Idle", 1, true).AddState("merge", 0.5f).AddState("hint", 1, true);
    controller->AddParameter("merge_item", AnimatorParameterType::Trigger);
    controller->AddParameter("isHint", AnimatorParameterType::Bool);
    // The fields are from, to, parameter, wanted value and exit time. An empty from ties the
    // transition to no particular state, an empty parameter leaves the exit time as the sole
    // condition, and -1 stands where no exit time is used. A bool can be awaited as false, as the
    // last row does to leave "hint".
    controller->transitions = {{"", "merge", "merge_item", true, -1},
                               {"merge", "Idle", "", true, 1},
                               {"Idle", "hint", "isHint", true, -1},
                               {"hint", "Idle", "isHint", false, -1}};
    Animator& animator = WithController();
    animator.SetTrigger("merge_item");
    f.Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("merge"));
    EXPECT_FALSE(animator.GetBool("merge_item")) << "the transition uses the trigger up";
    // The state lasts 0.5 s, or 30 frames at 60 a second, so 40 frames take it past normalised
    // time 1.
    f.Frames(40); // over its length: back to idle on the exit time
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator.SetBool("isHint", true);
    // The bool stays true for three frames. "hint" has no transition for a true bool, so its time
    // must go on growing.
    f.Frames(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("hint"));
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0) << "entered once, not every frame";
    animator.SetBool("isHint", false);
    f.Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(log.Warnings(), 0u);
}

// Floats written every frame, and bools written as they are, leave the transitions be; a bool or a
// trigger that changes is still heard at the next frame.
TEST_F(AnimatorClipTest, AnAnimatorFedTheSameParametersEveryFrameStillMovesWhenOneChanges) {
    controller->AddState("Idle", 1, true).AddState("Walk", 1, true).AddState("Work", 1, true);
    controller->AddParameter("MoveSpeed", AnimatorParameterType::Float);
    controller->AddParameter("isWalking", AnimatorParameterType::Bool);
    controller->AddParameter("WorkTrigger", AnimatorParameterType::Trigger);
    controller->transitions = {{"", "Work", "WorkTrigger", true, -1},
                               {"Idle", "Walk", "isWalking", true, -1},
                               {"Walk", "Idle", "isWalking", false, -1}};
    Animator& animator = WithController();
    // Writes the parameters the way a game script does, before the frame that reads them. The
    // float changes from frame to frame, the bool repeats, and the trigger is cleared although it
    // isn't set.
    const auto frames = [&](int n, bool walking) {
        for (int i = 0; i < n; ++i) {
            animator.SetFloat("MoveSpeed", static_cast<float>(i));
            animator.SetBool("isWalking", walking);
            animator.ResetTrigger("WorkTrigger");
            f.Frame();
        }
    };
    const auto state = [&] { return animator.GetCurrentAnimatorStateInfo().name; };
    frames(3, false);
    EXPECT_EQ(state(), "Idle");
    // Just the first of these three frames changes the bool; the other two write the value it
    // already has.
    frames(3, true);
    EXPECT_EQ(state(), "Walk");
    frames(3, false);
    EXPECT_EQ(state(), "Idle");
    animator.SetTrigger("WorkTrigger");
    animator.SetTrigger("WorkTrigger"); // set as it is
    // A bare frame, not the helper, which would reset the trigger before the animator could see
    // it.
    f.Frame();
    EXPECT_EQ(state(), "Work");
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(AnimatorClipTest, AnAnimatorWaitingOnItsParametersTakesATransitionTheSharedControllerGainsLater) {
    controller->AddState("Idle", 1, true).AddState("merge", 0.5f);
    controller->AddParameter("merge_item", AnimatorParameterType::Trigger);
    controller->transitions = {{"", "merge", "merge_item", true, -1}};
    Animator& animator = WithController();
    // Nobody sets the trigger, so for these frames the animator has no transition to take.
    f.Frames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    // Added through the shared pointer, with no new SetController call. The animator has to notice
    // it although no parameter changes.
    controller->transitions.push_back({"Idle", "merge", "", true, 0.5f});
    // 12 frames in all are 0.2 s of a state 1 s long, short of the exit time 0.5.
    f.Frames(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle")) << "before its exit time";
    // 42 frames are 0.7 s, past the exit time. "merge" has no way out, so it is still current when
    // checked.
    f.Frames(30);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("merge"));
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST(AnimatorControllerCodecTest, ReadsAControllerAndRefusesTransitionsToNowhere) {
    // "Idle" leaves out its length and clip, and the transition its from and exit time: these keys
    // are optional. Property and parameter types are given as lower case words, and curve keys as
    // pairs of time and value.
    const auto read = eng::json::Deserialize<eng::AnimatorController>(R"({
        "name": "Generate", "parameters": [{"name": "hint", "type": "trigger"}],
        "states": [{"name": "Idle", "loop": true},
                   {"name": "hint", "length": 0.6, "clip": {
                       "curves": [{"property": "scale", "curve": [[0, 1], [0.4, 1.2], [1, 1]]}],
                       "events": [{"time": 1, "function": "OnPlay", "stringParameter": "x"}]}}],
        "transitions": [{"to": "hint", "parameter": "hint"}]})");
    // Stops the test here on failure, since the value is read next.
    ASSERT_TRUE(read.Ok()) << read.Error();
    const eng::AnimatorController& c = read.Value();
    ASSERT_EQ(c.states.size(), 2u);
    EXPECT_EQ(c.parameters[0].type, AnimatorParameterType::Trigger);
    EXPECT_FLOAT_EQ(c.states[1].clip.curves[0].curve.Evaluate(0.4f), 1.2f);
    EXPECT_EQ(c.states[1].clip.events[0].stringParameter, "x");
    // No state is called "gone". The error has to name it, so that a designer can find the wrong
    // transition in the file.
    const auto bad = eng::json::Deserialize<eng::AnimatorController>(
        R"({"states": [{"name": "Idle"}], "transitions": [{"to": "gone", "parameter": "p"}]})");
    EXPECT_FALSE(bad.Ok());
    EXPECT_NE(bad.Error().find("gone"), std::string::npos) << bad.Error();
}

} // namespace
