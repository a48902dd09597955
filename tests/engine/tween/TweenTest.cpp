/*
 * Plays float and vector tweens on an app stepped by hand and checks values, callbacks and
 * liveness after chosen frames. Tweens made with To run under the current app's manager, which
 * advances them as frames pass; setters write to locals of the test and callbacks append to a list
 * of events. Most cases use linear easing and frames of 0.25 s, so expected values can be worked
 * out exactly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace eng::tween::test {
namespace {

using FloatTweenTest = TweenFixture;

TEST_F(FloatTweenTest, PlaysToItsEndValueThenCompletesAndDies) {
    float value = -1;
    auto tween = To(Into(value), 0, 10, 1);
    tween->SetEase(Ease::Linear).OnComplete(Record("complete")).OnKill(Record("kill"));

    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.25);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // Further frames must not touch a dead tween or fire its callbacks again.
    Frames(2, 0.25);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(FloatTweenTest, FollowsTheDefaultEasingUnlessTold) {
    float value = 0;
    // The returned handle is dropped at once, and the tween still plays because the manager keeps
    // it.
    To(Into(value), 0, 10, 1);
    Frames(1, 0.5);
    // Halfway through, the quadratic ease-out stands at 0.75, which gives 7.5 where a linear tween
    // would give 5.
    EXPECT_FLOAT_EQ(value, 10 * Evaluate(Ease::OutQuad, 0.5f));
}

TEST_F(FloatTweenTest, EndsExactlyOnTheFrameWhereItsTimeHasPassedDespiteRounding) {
    float value = 0;
    auto tween = To(Into(value), 0.1f, 0.3f, 0.5f);
    // Thirty frames of 1/60 s add up to 0.5 s only approximately. The tween must neither end on
    // frame 29 nor need a frame 31, and the exact comparison below asks for the given end value,
    // not one rounded by interpolation.
    Frames(29, 1.0 / 60);
    EXPECT_FALSE(tween->IsComplete());
    Frames(1, 1.0 / 60);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(value, 0.3f);
}

TEST_F(FloatTweenTest, StartsAtTheComingUpdateOrTheNextFrameWhenMadeDuringTheUpdatePump) {
    struct Case {
        Stage madeAt;
        bool playsInThatFrame;
    };
    // Linear 0..1 over 1 s, frames of 0.25 s; a setter never called leaves -1.
    for (const Case c : {Case{Stage::Start, true}, Case{Stage::UpdateComponents, false},
                         Case{Stage::UpdateContinuations, false}, Case{Stage::LateUpdateComponents, false}}) {
        SCOPED_TRACE(static_cast<int>(c.madeAt));
        float value = -1;
        std::shared_ptr<FloatTween> made;
        const Connection maker = app.app().AddHandler(c.madeAt, [&] {
            // The handler runs in both frames below; without this guard the second one would make
            // another tween and replace the first.
            if (made) return;
            made = To(Into(value), 0, 1, 1);
            made->SetEase(Ease::Linear);
        });
        Frames(1, 0.25);
        // A tween made in the Start stage shows 0.25 after this frame and 0.5 after the next. One
        // made in the later stages listed shows -1 and then 0.25, a frame behind.
        EXPECT_EQ(value, c.playsInThatFrame ? 0.25f : -1.0f);
        Frames(1, 0.25);
        EXPECT_EQ(value, c.playsInThatFrame ? 0.5f : 0.25f);
        // The setter refers to this iteration's value, so the tween must be dead before that
        // variable goes out of scope.
        made->Kill();
    }
}

TEST_F(FloatTweenTest, DelayHoldsTheStartAndTheGetterIsReadWhenItEnds) {
    float value = 2;
    auto tween = To([&] { return value; }, Into(value), 10, 1);
    tween->SetEase(Ease::Linear).SetDelay(0.5f);

    Frames(1, 0.25);
    EXPECT_FALSE(tween->IsPlaying());
    value = 6; // moved by someone else while the tween waits
    Frames(2, 0.25);
    EXPECT_TRUE(tween->IsPlaying());
    // Three frames make 0.75 s, of which 0.5 s was delay, so a quarter of the tween has played: 6
    // + (10 - 6) * 0.25 = 7. A start value read at creation would have given 2 + 8 * 0.25 = 4.
    EXPECT_FLOAT_EQ(value, 7);
    // These bring the total to 1.25 s. The delay adds to the duration, so the end comes at 1.5 s,
    // one frame later.
    Frames(2, 0.25);
    EXPECT_FALSE(tween->IsComplete());
    Frames(1, 0.25);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(value, 10);
}

TEST_F(FloatTweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float scaled = -1;
    float unscaled = -1;
    To(Into(scaled), 0, 1, 1)->SetEase(Ease::Linear);
    auto real = To(Into(unscaled), 0, 1, 1);
    real->SetEase(Ease::Linear).SetUpdate(true);

    app.app().SetTimeScale(0);
    Frames(2, 0.25);
    // With no time passing the tween still starts and writes its start value, which is why this is
    // 0 and not -1.
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 0.5f);

    app.app().SetTimeScale(2);
    Frames(1, 0.25);
    // At double speed the 0.25 s frame counts as 0.5 s for the scaled tween and as 0.25 s for the
    // unscaled one.
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 0.75f);
}

TEST_F(FloatTweenTest, LoopsRestartFromTheStartAndCompleteOnceAfterTheLast) {
    float value = 0;
    auto tween = To(Into(value), 0, 1, 1);
    tween->SetEase(Ease::Linear).SetLoops(3).OnComplete(Record("complete"));

    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.25);
        seen.push_back(value);
    }
    // A frame that lands on the end of a loop already shows the start of the next, so frames 4 and
    // 8 read 0 and just frame 12 reads 1.
    EXPECT_EQ(seen,
              (std::vector<float>{0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(tween->CompletedLoops(), 3);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(FloatTweenTest, InfiniteLoopsPlayUntilKilled) {
    float value = 0;
    auto tween = To(Into(value), 0, 1, 1);
    tween->SetEase(Ease::Linear).SetLoops(-1).OnComplete(Record("complete"));
    // 41 frames make 10.25 s: ten full loops and a quarter of the eleventh.
    Frames(41, 0.25);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(tween->CompletedLoops(), 10);
    EXPECT_EQ(value, 0.25f);

    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(FloatTweenTest, KillStopsWhereItStandsOrJumpsToTheEndWhenCompleting) {
    struct Case {
        bool complete;
        float delay;
        float expectedValue;
        std::vector<std::string> expectedEvents;
    };
    const Case cases[] = {
        {false, 0, 2.5f, {"kill"}},
        {true, 0, 10, {"complete", "kill"}},
        {false, 5, -1, {"kill"}},            // still waiting: never touched
        {true, 5, 10, {"complete", "kill"}}, // still waiting: jumps to the end all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << " delay " << c.delay);
        events.clear();
        float value = -1;
        auto tween = To(Into(value), 0, 10, 1);
        tween->SetEase(Ease::Linear).SetDelay(c.delay).OnComplete(Record("complete")).OnKill(Record("kill"));
        // One frame takes an undelayed tween to 2.5, while one with a delay of 5 s has not yet
        // written anything.
        Frames(1, 0.25);

        tween->Kill(c.complete);
        tween->Kill(true); // a dead tween ignores it
        Frames(2, 0.25);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(events, c.expectedEvents);
        EXPECT_EQ(tween->IsComplete(), c.complete);
        EXPECT_FALSE(tween->IsActive());
    }
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(FloatTweenTest, ManagerKillsByTargetAndById) {
    // The two hold equal values on purpose: targets are told apart by address.
    const int cardA = 0;
    const int cardB = 0;
    float a1 = -1, a2 = -1, b = -1, named = -1, numbered = -1, loose = -1;
    To(Into(a1), 0, 1, 1)->SetTarget(&cardA);
    To(Into(a2), 0, 1, 1)->SetTarget(&cardA).SetId("scaleTransform");
    To(Into(b), 0, 1, 1)->SetTarget(&cardB);
    To(Into(named), 0, 1, 1)->SetId("scaleTransform");
    To(Into(numbered), 0, 1, 1)->SetId(7);
    To(Into(loose), 0, 1, 1);
    EXPECT_TRUE(tweens.IsTweening(&cardA));

    // Takes a1 and a2 together. As a2 also carries the id scaleTransform, the kill by that id
    // below finds one tween left, not two.
    EXPECT_EQ(tweens.Kill(&cardA), 2);
    EXPECT_FALSE(tweens.IsTweening(&cardA));
    EXPECT_EQ(tweens.KillById("scaleTransform", true), 1);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(tweens.KillById(7), 1);
    EXPECT_EQ(tweens.KillById(8), 0);
    EXPECT_EQ(tweens.Kill(nullptr), 0); // untargeted tweens belong to nobody
    // The tweens for b and loose are the two that remain.
    EXPECT_EQ(tweens.ActiveCount(), 2u);

    Frames(1, 0.5);
    EXPECT_EQ(a1, -1);
    EXPECT_EQ(numbered, -1);
    EXPECT_GT(b, 0);
    EXPECT_GT(loose, 0);
}

TEST_F(FloatTweenTest, CallbacksMayKillAndMakeTweensDuringThePump) {
    float first = 0, second = -1, third = -1;
    // Lasts 2 s, so it is still running when the first tween completes at 0.25 s and kills it from
    // its callback.
    std::shared_ptr<FloatTween> victim = To(Into(second), 0, 1, 2);
    To(Into(first), 0, 1, 0.25f)->OnComplete([&] {
        victim->Kill();
        To(Into(third), 0, 1, 1)->SetEase(Ease::Linear);
    });
    Frames(1, 0.25);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(third, -1); // made during the pump: plays from the next frame
    Frames(1, 0.25);
    EXPECT_EQ(third, 0.25f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(FloatTweenTest, ThrowingSetterIsLoggedAndKillsOnlyItsTween) {
    float fine = 0;
    // The exception must stay inside the manager's update: it is logged at the Exception level,
    // this tween dies and its neighbour plays on.
    auto bad = To([](float) { throw std::runtime_error("setter broke"); }, 0, 1, 1);
    auto good = To(Into(fine), 0, 1, 1);
    Frames(1, 0.25);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_TRUE(good->IsActive());
    EXPECT_TRUE(log.Has(LogLevel::Exception, "setter broke"));
}

TEST_F(FloatTweenTest, BadSettingsGiveAnErrorLineAndLeaveTheTweenPlayable) {
    float value = 0;
    auto tween = To(Into(value), 0, 1, -2);
    tween->SetLoops(0).SetDelay(-1);
    // One error each for the duration of -2, the loop count of 0 and the delay of -1. The bad
    // values give way to one loop and no delay, and the tween ends on its first frame.
    EXPECT_EQ(log.Errors(), 3u);
    EXPECT_EQ(tween->Loops(), 1);
    EXPECT_EQ(tween->Delay(), 0);
    Frames(1, 0.25);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(value, 1);

    // The missing setter is reported when the tween is made, before a frame runs. The tween then
    // plays out its second with nothing to write to.
    auto empty = To(std::function<void(float)>{}, 0, 1, 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "needs a setter"));
    Frames(4, 0.25);
    EXPECT_TRUE(empty->IsComplete());
}

TEST_F(FloatTweenTest, Vector3TweenGoesInAStraightLineFromWhereItStarts) {
    Vector3 position{1, 2, 3};
    auto tween = To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{3, 2, -1}, 1);
    tween->SetEase(Ease::Linear);
    Frames(1, 0.5);
    // Halfway between (1, 2, 3) and (3, 2, -1), taken component by component.
    EXPECT_EQ(position, (Vector3{2, 2, 1}));
    Frames(1, 0.5);
    EXPECT_EQ(position, (Vector3{3, 2, -1}));
}

TEST(TweenManagerTest, EachAppHasItsOwnManagerAndItsTeardownDropsTweensSilently) {
    // These outlive both apps: the callbacks refer to the list and the value, and the handles are
    // examined after the teardown.
    std::vector<std::string> events;
    std::shared_ptr<FloatTween> tween;
    std::shared_ptr<Sequence> seq;
    float value = -1;
    {
        eng::test::TestApp first;
        TweenManager& manager = TweenManager::Of(first.app());
        EXPECT_EQ(&TweenManager::Current(), &manager);
        {
            // A newer app becomes the current one while it lives, and its end makes the earlier
            // app current again.
            eng::test::TestApp second;
            EXPECT_NE(&TweenManager::Current(), &manager);
            EXPECT_EQ(&TweenManager::Of(second.app()), &TweenManager::Current());
        }
        EXPECT_EQ(&TweenManager::Current(), &manager);

        // No app is named here, so the tween goes to the current manager, which is again the one
        // of the first app.
        tween = To([&](float v) { value = v; }, 0, 1, 1);
        tween->OnComplete([&] { events.push_back("complete"); }).OnKill([&] { events.push_back("kill"); });
        seq = MakeSequence();
        seq->Append(To([&](float v) { value = v; }, 0, 1, 1)).OnKill([&] {
            events.push_back("sequence kill");
        });
        tween->WhenEnded([&](bool) { events.push_back("ended"); });
        first.Frame(0.25);
    }
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(seq->IsActive());
    EXPECT_TRUE(events.empty());
    // Even a completing kill has no effect once the app is gone: no callback fires through the
    // surviving handle.
    tween->Kill(true);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace eng::tween::test
