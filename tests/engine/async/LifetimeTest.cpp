/*
 * Checks that the coroutine frames of pending flows are destroyed together with the App they were
 * started under, and are not resumed afterwards. A flow runs inside the call that creates it until
 * its first unfinished wait, so an App has to exist before the flows are started. The flows under
 * test put a FrameProbe in their own frame, which raises a shared counter when the frame goes.
 * Those that write to the trace do so after their wait, so an empty trace means none got past it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/rx/Subject.h"
#include "tests/support/AsyncTestUtil.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::async;
using test::FrameProbe;

namespace {

// The counter and the trace are taken by value because the frame keeps its own copies of them; a
// reference could dangle while the flow is suspended.
Task<> OnDelay(std::shared_ptr<int> destroyed, test::Trace trace) {
    const FrameProbe probe(destroyed);
    co_await Delay(10.0);
    trace->push_back("delay resumed");
}

Task<> OnNextFrame(std::shared_ptr<int> destroyed, CancellationToken token, test::Trace trace) {
    const FrameProbe probe(destroyed);
    co_await Frames(100, token);
    trace->push_back("frames resumed");
}

Task<> OnCondition(std::shared_ptr<int> destroyed, test::Trace trace) {
    const FrameProbe probe(destroyed);
    auto never = WaitUntil([] { return false; });
    co_await never;
    trace->push_back("condition resumed");
}

Task<> OnOwnSource(std::shared_ptr<int> destroyed, test::Trace trace) {
    const FrameProbe probe(destroyed);
    // The frame owns the source it waits for, so nothing outside can complete it and the frame has
    // to go by way of the App.
    TaskCompletionSource<> nobodyElseCompletesThis;
    co_await nobodyElseCompletesThis.GetTask();
    trace->push_back("source resumed");
}

Task<> Child(std::shared_ptr<int> destroyed, test::Trace trace) {
    const FrameProbe probe(destroyed);
    co_await Delay(10.0);
    trace->push_back("child resumed");
}

Task<> Parent(std::shared_ptr<int> destroyed, test::Trace trace) {
    const FrameProbe probe(destroyed);
    // The child's Task is a temporary kept in this frame during the wait, and both share the
    // counter, so this flow adds two to it.
    co_await Child(destroyed, trace);
    trace->push_back("parent resumed");
}

Task<> OnTrigger(std::shared_ptr<int> destroyed, rx::Observable<int> source, test::Trace trace) {
    const FrameProbe probe(destroyed);
    co_await WaitTrigger(source, CancellationToken::None());
    trace->push_back("trigger resumed");
}

Task<> CompleteNextFrame(TaskCompletionSource<>* source) {
    co_await NextFrame();
    source->TrySetResult();
}

// Started under one App, woken inside another App's pump, then counting frames there.
Task<> CountAfter(Task<> start, std::shared_ptr<int> destroyed, int* frames) {
    const FrameProbe probe(destroyed);
    co_await start;
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

Task<int> Ticks(int n) {
    for (int i = 0; i < n; ++i)
        co_await NextFrame();
    co_return n;
}

} // namespace

TEST(TaskLifetimeTest, DestroyingTheAppFreesTheFramesOfPendingWaitsWithoutResumingThem) {
    auto destroyed = std::make_shared<int>(0);
    auto trace = test::MakeTrace();
    rx::Subject<int> never;
    CancellationTokenSource token;
    std::vector<Task<>> flows;
    {
        test::TestApp app;
        flows.push_back(OnDelay(destroyed, trace));
        flows.push_back(OnNextFrame(destroyed, token.Token(), trace));
        flows.push_back(OnCondition(destroyed, trace));
        flows.push_back(OnOwnSource(destroyed, trace));
        flows.push_back(Parent(destroyed, trace));
        flows.push_back(OnTrigger(destroyed, never.AsObservable(), trace));
        app.Frames(3);
        // No frame may go while the App runs, so the later count comes from its end alone.
        EXPECT_EQ(*destroyed, 0);
    }
    // Six flows were started and Parent started Child: 6 + 1 = 7.
    EXPECT_EQ(*destroyed, 7) << "every suspended frame, the parent and its child included";
    EXPECT_TRUE(trace->empty());
    EXPECT_FALSE(never.HasObservers()) << "the trigger's subscription went with its frame";
    token.Cancel(); // its registration went with the frame: nothing to resume
    for (const auto& flow : flows)
        EXPECT_FALSE(flow.IsCompleted());
}

TEST(TaskLifetimeTest, EachAppRunsItsOwnFlows) {
    for (int round = 0; round < 3; ++round) {
        test::TestApp app;
        const Task<int> ticks = Ticks(3);
        app.Frames(2);
        EXPECT_FALSE(ticks.IsCompleted());
        app.Frame();
        ASSERT_TRUE(ticks.IsCompletedSuccessfully()) << "round " << round;
        EXPECT_EQ(ticks.Result(), 3);
    }
}

TEST(TaskLifetimeTest, AFlowWaitingInAnotherAppsPumpGoesWithItsOwnApp) {
    for (const bool pumpedFirst : {false, true}) {
        SCOPED_TRACE(pumpedFirst ? "resumed there once before" : "never resumed there");
        test::TestApp outer;
        TaskCompletionSource<> start;
        // The order matters: this wait is started while the outer App is the newest, the counting
        // flow only after the inner App exists, so each belongs to a different App.
        const Task<> wake = CompleteNextFrame(&start);
        auto destroyed = std::make_shared<int>(0);
        int frames = 0;
        auto inner = std::make_unique<test::TestApp>();
        const Task<> flow = CountAfter(start.GetTask(), destroyed, &frames);
        outer.Frame(); // wakes the inner App's flow inside the outer pump: it waits there
        EXPECT_TRUE(wake.IsCompleted());
        if (pumpedFirst) {
            outer.Frame();
            EXPECT_EQ(frames, 1);
        }
        inner.reset();
        EXPECT_EQ(*destroyed, 1);
        outer.Frames(2); // nothing of the freed flow is resumed
        // The first outer frame only wakes the flow, which then waits for the next one, so the
        // count is still 0; a second outer frame makes it 1.
        EXPECT_EQ(frames, pumpedFirst ? 1 : 0);
        EXPECT_FALSE(flow.IsCompleted());
    }
}
