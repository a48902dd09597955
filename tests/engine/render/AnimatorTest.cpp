/*
 * Checks an animator's parameters and the clock of its current state, without clips or
 * transitions. The fixture's controller has no transitions, so the state changes by Play alone and
 * a trigger stays set with nothing to use it up. Tests write parameters by name or hash, move time
 * by scene frames or by Advance, then read back the values, the state info and the captured
 * warnings. The controller has to be given to the animator before parameters are typed and states
 * can be played.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::Animator;
using eng::AnimatorParameterType;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        auto c = std::make_shared<eng::AnimatorController>();
        c->AddState("Idle", 1.0f, true).AddState("merge", 0.5f);
        c->AddParameter("merge_item", AnimatorParameterType::Trigger);
        c->AddParameter("isHint", AnimatorParameterType::Bool);
        c->AddParameter("speed", AnimatorParameterType::Float);
        c->AddParameter("level", AnimatorParameterType::Int);
        // Applies to the parameter added last, so it must follow the line that adds "level".
        c->parameters.back().defaultInt = 3;
        controller = c;
        animator = &f.Root("Element").AddComponent<Animator>();
        animator->SetController(controller);
    }

    // Declared ahead of the scene, so warnings logged while the scene is set up count too.
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    std::shared_ptr<eng::AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersTakeTheirTypesAndDefaults) {
    // Read before any write, so the 3 comes from the controller's default.
    EXPECT_EQ(animator->GetInteger("level"), 3);
    animator->SetFloat("speed", 2.5f);
    animator->SetBool("isHint", true);
    // Written by hash and read by name below, while "speed" goes the other way: both must reach
    // the same parameter.
    animator->SetInteger(Animator::StringToHash("level"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("speed")), 2.5f);
    EXPECT_TRUE(animator->GetBool("isHint"));
    EXPECT_EQ(animator->GetInteger("level"), 7);
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilReset) {
    animator->SetTrigger("merge_item");
    f.Frames(3);
    EXPECT_TRUE(animator->GetBool("merge_item"));
    animator->ResetTrigger("merge_item");
    EXPECT_FALSE(animator->GetBool("merge_item"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsAndChangesNothing) {
    animator->SetBool("nope", true);
    animator->SetFloat("isHint", 1);
    animator->SetTrigger("level");
    // One warning for the missing name, one for a float written to a bool and one for a trigger
    // fired on an int. Counted before the reads that follow, so it covers the writes alone.
    EXPECT_EQ(log.Warnings(), 3u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "'nope' does not exist"));
    EXPECT_FALSE(animator->GetBool("nope"));
    EXPECT_FALSE(animator->GetBool("isHint"));
    EXPECT_EQ(animator->GetInteger("level"), 3);
}

TEST_F(AnimatorTest, WithoutControllerAnyParameterIsStored) {
    auto& free = f.Root("Free").AddComponent<Animator>();
    free.SetTrigger("hint");
    free.SetFloat("x", 4);
    EXPECT_TRUE(free.GetBool("hint"));
    EXPECT_FLOAT_EQ(free.GetFloat("x"), 4);
    // Its first write typed it.
    free.SetBool("x", true);
    // The single warning is for the bool written to a float; the first writes of unknown names and
    // the reads gave none.
    EXPECT_EQ(log.Warnings(), 1u);
}

TEST_F(AnimatorTest, PlayRestartsAStateWhoseTimeAdvancesWithScaledFrames) {
    // The first state added is current without a Play.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->Play("merge");
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("merge"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    // 0.25 s of a state 0.5 s long is normalised time 0.5.
    f.Frames(15); // 0.25 s
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    f.t.app().SetTimeScale(0);
    f.Frames(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Advance ignores the time scale of 0: 0.5 + 0.5/0.5 = 1.5. The time runs on past 1 although
    // this state doesn't loop.
    animator->Advance(0.5f); // by hand, as a preview does
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);
    animator->Play("merge");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, PlayingAnUnknownStateWarnsAndKeepsTheCurrentOne) {
    animator->Play("Complete");
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "no state 'Complete'"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator->HasState(Animator::StringToHash("Complete")));
}

} // namespace
