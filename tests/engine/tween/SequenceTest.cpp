/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and drive them
 * together. Most tests build a sequence from linear 0..1 tweens, step time with Frames, then
 * compare the tweened values and the recorded events with what the timeline calls for at that
 * moment. The order of events matters as much as the values, so callbacks append names to a shared
 * list that is compared whole.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace eng::tween::test {
namespace {

class SequenceTest : public TweenFixture {
protected:
    std::shared_ptr<FloatTween> Linear(float& value, float duration, std::string name) {
        auto tween = To(Into(value), 0, 1, duration);
        tween->SetEase(Ease::Linear).OnComplete(Record(name + " done"));
        return tween;
    }
    // A 0..1 linear tween of 1 s at 0, a pause of 0.5 s, then a callback; a 0.5 s tween and a
    // callback inserted in the middle.
    std::shared_ptr<Sequence> Timeline() {
        // a fills 0 to 1 s and the pause runs to 1.5 s, where the end callback sits. The inserted
        // b covers 0.25 to 0.75 s, inside that span, so the length stays 1.5 s.
        auto seq = MakeSequence();
        seq->Append(Linear(a, 1, "a"))
            .AppendInterval(0.5f)
            .AppendCallback(Record("end callback"))
            .InsertCallback(0.75f, Record("callback at 0.75"))
            .Insert(0.25f, Linear(b, 0.5f, "b"))
            .OnComplete(Record("sequence done"));
        return seq;
    }

    // -1 lies outside the 0..1 the tweens write, so a tween that has not touched its value can be
    // told from one standing at its start.
    float a = -1;
    float b = -1;
};

TEST_F(SequenceTest, EventsComeInTimelineOrderWhateverTheStepSize) {
    // b ends at 0.75 s, right where a callback sits. The end of b is expected first, although the
    // callback was added before it.
    const std::vector<std::string> expected{"b done", "callback at 0.75", "a done", "end callback",
                                            "sequence done"};
    // From one step that jumps over the whole timeline to many small ones; the frame count below
    // always covers more than the 1.5 s.
    for (const double dt : {2.0, 0.25, 0.1, 1.0 / 60}) {
        SCOPED_TRACE(dt);
        events.clear();
        auto seq = Timeline();
        EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
        Frames(static_cast<int>(2.0 / dt) + 1, dt);
        EXPECT_EQ(events, expected);
        EXPECT_TRUE(seq->IsComplete());
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 1);
    }
}

TEST_F(SequenceTest, ItemsPlayAtTheirPlaceOnTheTimeline) {
    float c = -1;
    auto seq = Timeline();
    seq->Join(Linear(c, 0.5f, "c")); // with b, the last tween added, at 0.25
    Frames(1, 0.25);
    EXPECT_EQ(a, 0.25f);
    // Exactly at their start time b and c have already been set to 0, no longer -1.
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    Frames(1, 0.25);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"b done", "c done", "callback at 0.75", "a done"}));
    Frames(1, 0.25);
    EXPECT_TRUE(seq->IsActive()); // the interval still runs
    Frames(1, 0.25);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWithTheInterval) {
    float c = -1;
    auto seq = MakeSequence();
    seq->Append(Linear(a, 1, "a")).AppendInterval(1).Join(Linear(c, 0.5f, "c"));
    // c shares the start of the interval at 1 s and ends at 1.5 s, so it adds nothing to the
    // length. After 1.25 s it is half done.
    EXPECT_FLOAT_EQ(seq->Duration(), 2);
    Frames(5, 0.25);
    EXPECT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, TweensInsideDoNotPlayOnTheirOwn) {
    auto inner = Linear(a, 1, "a");
    auto seq = MakeSequence();
    seq->SetDelay(1).Append(inner);
    EXPECT_TRUE(inner->IsInSequence());
    // Only the sequence counts as active; the tween it took in is driven by it alone.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    // Still within the 1 s delay, so a is untouched. Three more frames make 1.25 s, which is 0.25
    // s into the tween.
    Frames(2, 0.25);
    EXPECT_EQ(a, -1);
    Frames(3, 0.25);
    EXPECT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, LoopsRewindWhatItHoldsAndFireCallbacksEachLoop) {
    auto seq = MakeSequence();
    seq->InsertCallback(0, Record("start"))
        .Append(Linear(a, 0.5f, "a"))
        .Append(Linear(b, 0.5f, "b"))
        .SetLoops(2)
        .OnComplete(Record("sequence done"));
    // 1.25 s is one full loop of 1 s and a quarter of a second of the next, so a is halfway
    // through its 0.5 s again.
    Frames(5, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "a done", "b done", "start"}));
    // The second loop put b back to its start; a plays again.
    EXPECT_EQ(b, 0);
    EXPECT_EQ(a, 0.5f);
    Frames(3, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "a done", "b done", "start", "a done", "b done",
                                                "sequence done"}));
    EXPECT_EQ(seq->CompletedLoops(), 2);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, LoopingForeverRunsUntilKilledWithItsTarget) {
    // Only its address is used, as the key to kill by.
    const int card = 0;
    auto seq = MakeSequence();
    seq->Append(Linear(a, 0.5f, "a")).AppendInterval(0.5f).SetLoops(-1).SetTarget(&card);
    // 10 s at 1 s a loop, the pause included.
    Frames(40, 0.25);
    EXPECT_EQ(seq->CompletedLoops(), 10);
    EXPECT_EQ(tweens.Kill(&card), 1);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, KillingStopsWhatItHoldsOrCompletingPlaysTheRestAtOnce) {
    struct Case {
        bool complete;
        float a;
        float b;
        std::vector<std::string> events;
    };
    // The kill comes at 0.25 s, with a at a quarter and b just starting. Without completing, the
    // values stay there and only the kill callbacks run. With completing, the remaining events
    // first play in timeline order, then the sequence completes, and the kill callbacks come last.
    const Case cases[] = {
        {false, 0.25f, 0, {"a killed", "b killed"}},
        {true,
         1,
         1,
         {"b done", "callback at 0.75", "a done", "end callback", "sequence done", "a killed", "b killed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        events.clear();
        auto seq = MakeSequence();
        auto first = Linear(a, 1, "a");
        auto second = Linear(b, 0.5f, "b");
        first->OnKill(Record("a killed"));
        second->OnKill(Record("b killed"));
        seq->Append(first)
            .AppendInterval(0.5f)
            .AppendCallback(Record("end callback"))
            .InsertCallback(0.75f, Record("callback at 0.75"))
            .Insert(0.25f, second)
            .OnComplete(Record("sequence done"));
        Frames(1, 0.25);
        seq->Kill(c.complete);
        // Further frames must change neither the values nor the events.
        Frames(2, 0.25);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(first->IsActive());
        EXPECT_FALSE(second->IsActive());
    }
}

TEST_F(SequenceTest, UnscaledSequenceDrivesWhatItHoldsAtTimeScaleZero) {
    auto seq = MakeSequence();
    seq->Append(Linear(a, 1, "a")).SetUpdate(true);
    // The tween itself was not set to unscaled time; it advances because the sequence does.
    app.app().SetTimeScale(0);
    Frames(2, 0.25);
    EXPECT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, RefusesWhatItCannotHoldWithAnErrorLine) {
    auto seq = MakeSequence();
    auto other = MakeSequence();
    auto held = Linear(a, 1, "a");
    other->Append(held);
    auto forever = Linear(b, 1, "b");
    forever->SetLoops(-1);
    auto dead = Linear(b, 1, "dead");
    dead->Kill();

    // Five refusals: a tween already held, one that loops forever, a killed one, a null and a
    // negative time. The chain carries on after each. Adding a sequence to itself and a null
    // callback make seven errors.
    seq->Append(held).Append(forever).Append(dead).Append(nullptr).Insert(-1, Linear(b, 1, "late"));
    other->Append(other);
    seq->InsertCallback(1, nullptr);
    EXPECT_EQ(seq->ItemCount(), 0u);
    EXPECT_EQ(other->ItemCount(), 1u);
    EXPECT_EQ(log.Errors(), 7u);

    // One frame starts the other sequence, which closes it to additions: the interval is refused
    // and its length stays 1 s.
    Frames(1, 0.25);
    other->AppendInterval(1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot add to a sequence that has started playing"));
    EXPECT_FLOAT_EQ(other->Duration(), 1);
}

TEST_F(SequenceTest, SequenceNestsInsideASequence) {
    auto inner = MakeSequence();
    inner->Append(Linear(a, 0.5f, "a")).AppendCallback(Record("inner end"));
    auto outer = MakeSequence();
    outer->AppendInterval(0.5f).Append(inner).Append(Linear(b, 0.5f, "b")).OnComplete(Record("outer done"));
    // The inner sequence counts with its own 0.5 s, between the 0.5 s pause and the 0.5 s of b.
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    Frames(3, 0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"a done", "inner end", "b done", "outer done"}));
}

} // namespace
} // namespace eng::tween::test
