/*
 * Drives AwaitCompletion through a small coroutine while the fixture steps the app by hand. The
 * tween callbacks and the coroutine write to one shared list of events, so comparing that list
 * proves the order in which they ran. The cases go through a natural end, kills, token
 * cancellation, a sequence, a null tween and the teardown of the app under a waiting flow.
 */
#include "engine/tween/TweenAwait.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace eng::tween::test {
namespace {

// A flow that waits for a tween and notes how it came back.
async::Task<> WaitFor(std::shared_ptr<Tween> tween, async::CancellationToken token,
                      std::vector<std::string>* events) {
    // The await returns normally however the tween ended, so the next line has to ask the tween
    // which way it went. The coroutine holds its own shared_ptr; the events pointer is borrowed
    // and must outlive the flow.
    co_await AwaitCompletion(tween, token);
    events->push_back(tween->IsComplete() ? "resumed complete" : "resumed killed");
}

class TweenAwaitTest : public TweenFixture {
protected:
    std::shared_ptr<FloatTween> Fade() {
        auto tween = To(Into(alpha), 0, 1, 1);
        tween->SetEase(Ease::Linear).SetTarget(this).OnComplete(Record("complete")).OnKill(Record("kill"));
        return tween;
    }
    // Starts outside the 0 to 1 range of the tween, so an untouched value can be told from a
    // driven one.
    float alpha = -1;
};

TEST_F(TweenAwaitTest, ResumesInTheFrameTheTweenCompletesAfterItsCallbacks) {
    auto fade = Fade();
    const auto flow = WaitFor(fade, {}, &events);
    // Three frames reach 0.75 s of the 1 s tween; the fourth ends it and must resume the flow
    // within that same frame.
    Frames(3, 0.25);
    EXPECT_FALSE(flow.IsCompleted());
    Frames(1, 0.25);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill", "resumed complete"}));
}

TEST_F(TweenAwaitTest, KilledTweenEndsTheAwaitQuietly) {
    struct Case {
        const char* how;
        std::function<void(TweenManager&, Tween&, const void*)> kill;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"kill", [](TweenManager&, Tween& t, const void*) { t.Kill(); }, {"kill", "resumed killed"}},
        {"kill by target",
         [](TweenManager& m, Tween&, const void* target) { m.Kill(target); },
         {"kill", "resumed killed"}},
        {"kill completing",
         [](TweenManager&, Tween& t, const void*) { t.Kill(true); },
         {"complete", "kill", "resumed complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The list belongs to the fixture and would otherwise carry the previous case's entries
        // into this comparison.
        events.clear();
        auto fade = Fade();
        const auto flow = WaitFor(fade, {}, &events);
        Frames(1, 0.25);
        // No frame runs between this call and the checks, so the flow has to resume inside the
        // kill itself.
        c.kill(tweens, *fade, this);
        EXPECT_TRUE(flow.IsCompletedSuccessfully());
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(TweenAwaitTest, CancellingTheTokenKillsTheTweenWhereItStands) {
    async::CancellationTokenSource cancel;
    auto fade = Fade();
    const auto flow = WaitFor(fade, cancel.Token(), &events);
    Frames(2, 0.25);

    cancel.Cancel();
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "resumed killed"}));
    EXPECT_FALSE(fade->IsActive());
    // Two frames left alpha at 0.5. Four more would carry a living tween to 1, so an unchanged
    // value proves it stopped.
    Frames(4, 0.25);
    EXPECT_EQ(alpha, 0.5f);
}

TEST_F(TweenAwaitTest, AlreadyEndedTweenOrCancelledTokenDoesNotSuspend) {
    auto done = Fade();
    done->Kill(true);
    EXPECT_TRUE(AwaitCompletion(done).IsCompletedSuccessfully());

    async::CancellationTokenSource cancel;
    // Cancelled before the await starts: the call still kills the fresh tween, without completing
    // it.
    cancel.Cancel();
    auto fresh = Fade();
    EXPECT_TRUE(AwaitCompletion(fresh, cancel.Token()).IsCompletedSuccessfully());
    EXPECT_FALSE(fresh->IsActive());
    EXPECT_FALSE(fresh->IsComplete());
}

TEST_F(TweenAwaitTest, EndingTheTweenLetsGoOfTheToken) {
    async::CancellationTokenSource cancel;
    auto fade = Fade();
    const auto flow = WaitFor(fade, cancel.Token(), &events);
    Frames(4, 0.25);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    events.clear();
    cancel.Cancel(); // nothing left registered: no second kill, no second resume
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenAwaitTest, AwaitsASequenceToItsEnd) {
    float other = -1;
    auto seq = MakeSequence();
    // The parts last 1 s and 0.5 s, so the sequence ends on the sixth frame of 0.25 s and is still
    // running after the fifth.
    seq->Append(Fade()).Append(To(Into(other), 0, 1, 0.5f)).OnComplete(Record("sequence done"));
    const auto flow = WaitFor(seq, {}, &events);
    Frames(5, 0.25);
    EXPECT_FALSE(flow.IsCompleted());
    Frames(1, 0.25);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(events.back(), "resumed complete");
}

TEST_F(TweenAwaitTest, NullTweenIsAnErrorLineAndAnEndedAwait) {
    EXPECT_TRUE(AwaitCompletion(nullptr).IsCompletedSuccessfully());
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot await a null tween"));
}

TEST(TweenAwaitTeardownTest, AppTeardownLeavesTheAwaitingFlowUnresumed) {
    std::vector<std::string> events;
    // Declared outside the block so it can be examined after the app is gone, and after events,
    // which the coroutine points to.
    async::Task<> flow;
    {
        eng::test::TestApp app;
        auto fade = To([](float) {}, 0, 1, 1);
        flow = WaitFor(fade, {}, &events);
        app.Frame(0.25);
    }
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace eng::tween::test
