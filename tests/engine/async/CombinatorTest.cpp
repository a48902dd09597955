/*
 * Checks how WhenAny and WhenAll end for finished, failed, cancelled and late tasks. Frame waits
 * advance as the tests step a TestApp, and TaskCompletionSource objects let a test finish a task
 * at a moment of its choosing. The combined task is then asked how it ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskCompletionSource.h"
#include "tests/support/AsyncTestUtil.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::async;

namespace {

// A tutorial step: wait for a tap or for one second, whichever comes first.
Task<> TapOrTimeout(TaskCompletionSource<> tap, test::Trace trace) {
    // The result is the position of the winner in the argument list: 0 for the delay, 1 for the
    // tap.
    const size_t first = co_await WhenAny(Delay(1.0), tap.GetTask());
    trace->push_back(first == 0 ? "timeout" : "tap");
}

Task<> Throws() {
    co_await NextFrame();
    throw std::runtime_error("flight lost");
}

} // namespace

TEST(WhenAnyTest, TakesWhicheverComesFirstAndTheLoserDoesNoHarm) {
    struct Case {
        const char* name;
        int tapAtFrame; // 0: never
        std::string expected;
        int64_t expectedFrame;
    };
    // At 0.25 s a frame the 1 s delay ends at frame 4. A tap after frame 2 beats it, and a tap
    // after frame 7 finds the step already over.
    const Case cases[] = {{"tap first", 2, "tap", 2}, {"delay first", 7, "timeout", 4}};
    for (const Case& c : cases) {
        test::TestApp app;
        TaskCompletionSource<> tap;
        auto trace = test::MakeTrace();
        int64_t endedAt = -1;
        const Task<> step = TapOrTimeout(tap, trace);
        step.OnCompleted([&] { endedAt = app.Time().frameCount; });
        for (int frame = 1; frame <= 8; ++frame) {
            app.Frame(0.25);
            // The tap comes after the frame has run, while frameCount still names that frame,
            // hence an expected frame of 2 for a tap at 2.
            if (frame == c.tapAtFrame) tap.TrySetResult();
        }
        EXPECT_EQ(*trace, std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(endedAt, c.expectedFrame) << c.name;
    }
}

TEST(WhenAnyTest, EndsTheWayTheFirstOneEnded) {
    test::TestApp app;
    TaskCompletionSource<int> source;
    const Task<size_t> any = WhenAny(Throws(), source.GetTask());
    app.Frame();
    EXPECT_TRUE(any.IsFaulted());
    // The loser finishing later must not change the outcome already settled.
    source.TrySetResult(1);
    EXPECT_TRUE(any.IsFaulted());

    TaskCompletionSource<> cancelled;
    const Task<size_t> second = WhenAny(NextFrame(), cancelled.GetTask());
    cancelled.TrySetCanceled();
    EXPECT_TRUE(second.IsCanceled());

    const std::vector<Task<>> already{Task<>::Completed()};
    EXPECT_EQ(WhenAny(already).Result(), 0u);
}

TEST(WhenAllTest, CompletesWhenEveryTaskHasAndEndsAtTheFirstFailure) {
    test::TestApp app;
    TaskCompletionSource<> landed;
    const Task<> all = WhenAll(Frames(2), landed.GetTask(), Task<int>::FromResult(3));
    // The frame wait and the ready value are both done by now, so the source alone holds the whole
    // back.
    app.Frames(3);
    EXPECT_FALSE(all.IsCompleted());
    landed.TrySetResult();
    EXPECT_TRUE(all.IsCompletedSuccessfully());

    // Left pending to show that a failure ends the whole without waiting for the other tasks.
    TaskCompletionSource<> never;
    const Task<> failing = WhenAll(never.GetTask(), Throws());
    app.Frame();
    EXPECT_TRUE(failing.IsFaulted());

    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}
