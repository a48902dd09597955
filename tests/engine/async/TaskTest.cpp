/*
 * Fixes the contract of Task, TaskCompletionSource and Forget: when a flow runs, when it resumes,
 * and how a result, exception or cancellation reaches whoever awaits it. A flow runs in its caller
 * up to the first unfinished wait. Completing a source runs the waiting flows on before the
 * completing call returns, while a NextFrame wait needs the App to pump a frame. The helper flows
 * write to a shared trace, so the order of its entries shows who ran when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "tests/support/AsyncTestUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::async;

namespace {

// The source is taken by value, yet completing the caller's copy resumes this flow, so copies
// share one state. The result is doubled to tell it from the source's own value: 21 becomes 42.
Task<int> AwaitSource(TaskCompletionSource<int> source, test::Trace trace) {
    trace->push_back("waiting");
    const int value = co_await source.GetTask();
    trace->push_back("resumed " + std::to_string(value));
    co_return value * 2;
}

Task<int> Immediate(int value) { co_return value; }

Task<> SynchronousSteps(test::Trace trace) {
    trace->push_back("step 1");
    const int a = co_await Immediate(1);
    co_await Task<>::Completed();
    const int b = co_await Task<int>::FromResult(2);
    trace->push_back("step " + std::to_string(a + b));
}

Task<> Rethrows(Task<> inner, test::Trace trace) {
    try {
        // The exception of the inner flow is thrown again at this point. As it is caught here, the
        // outer task completes successfully although the inner one is faulted.
        co_await inner;
    } catch (const std::runtime_error& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
}

Task<> ThrowsAfterAFrame() {
    // Waiting first makes the exception arise in the App's pump, after the creating call has
    // returned, so it has to travel through the Task.
    co_await NextFrame();
    throw std::runtime_error("no such popup");
}

// A popup-like owner: the flow drops the owner (and its completion source) once it resumes.
Task<> AwaitThenDropSource(std::shared_ptr<std::optional<TaskCompletionSource<>>> owner, test::Trace trace) {
    co_await (*owner)->GetTask();
    // This runs inside TrySetResult of the very source it destroys, so that call must not touch
    // the source any more once the flow hands control back.
    owner->reset();
    trace->push_back("dropped the source");
}

Task<> CancelsItself() {
    co_await NextFrame();
    // A flow left by OperationCanceled ends as cancelled and not as faulted, which are separate
    // outcomes.
    throw OperationCanceled();
}

} // namespace

TEST(TaskCompletionSourceTest, ResumesTheAwaiterInsideTrySetResult) {
    test::TestApp app;
    TaskCompletionSource<int> source;
    auto trace = test::MakeTrace();
    const Task<int> flow = AwaitSource(source, trace);
    EXPECT_FALSE(flow.IsCompleted());

    trace->push_back("before");
    EXPECT_TRUE(source.TrySetResult(21));
    trace->push_back("after");

    EXPECT_EQ(*trace, (std::vector<std::string>{"waiting", "before", "resumed 21", "after"}));
    ASSERT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(flow.Result(), 42);
}

TEST(TaskCompletionSourceTest, TheFirstCompletionWins) {
    test::TestApp app;
    TaskCompletionSource<int> source;
    auto trace = test::MakeTrace();
    const Task<int> flow = AwaitSource(source, trace);
    EXPECT_TRUE(source.TrySetResult(1));
    // Later attempts of each kind return false and change nothing: the result stays 1 and the flow
    // is not resumed again.
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(source.GetTask().Result(), 1);
    EXPECT_EQ(*trace, (std::vector<std::string>{"waiting", "resumed 1"}));

    TaskCompletionSource<> cancelled;
    EXPECT_TRUE(cancelled.TrySetCanceled());
    EXPECT_FALSE(cancelled.TrySetResult());
    EXPECT_TRUE(cancelled.GetTask().IsCanceled());
}

TEST(TaskCompletionSourceTest, ResumesEveryAwaiterInTheOrderTheyStarted) {
    test::TestApp app;
    TaskCompletionSource<int> source;
    auto trace = test::MakeTrace();
    const Task<int> first = AwaitSource(source, trace);
    const Task<int> second = AwaitSource(source, trace);
    source.TrySetResult(5);
    EXPECT_EQ(*trace, (std::vector<std::string>{"waiting", "waiting", "resumed 5", "resumed 5"}));
    EXPECT_EQ(second.Result(), 10);
}

TEST(TaskCompletionSourceTest, TheResumedFlowMayDropTheSourceThatCompletedIt) {
    test::TestApp app;
    auto owner = std::make_shared<std::optional<TaskCompletionSource<>>>(std::in_place);
    auto trace = test::MakeTrace();
    const Task<> flow = AwaitThenDropSource(owner, trace);
    (*owner)->TrySetResult();
    EXPECT_EQ(*trace, std::vector<std::string>{"dropped the source"});
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST(TaskTest, AwaitingCompletedTasksDoesNotSuspend) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    const Task<> flow = SynchronousSteps(trace);
    EXPECT_TRUE(flow.IsCompletedSuccessfully()) << "the whole sequence ran inside the call";
    EXPECT_EQ(*trace, (std::vector<std::string>{"step 1", "step 3"}));
    // A default-made Task counts as already completed, with a zero result for int, so it can be
    // awaited without a source.
    EXPECT_TRUE(Task<>().IsCompletedSuccessfully());
    EXPECT_EQ(Task<int>().Result(), 0);
}

TEST(TaskTest, ATaskCanBeAwaitedAgainAfterItCompleted) {
    test::TestApp app;
    const Task<int> once = Immediate(4);
    TaskCompletionSource<int> source;
    // The source is completed before anyone waits, so the flow below runs to its end inside its
    // call and gives 4 * 2 = 8.
    source.TrySetResult(4);
    auto trace = test::MakeTrace();
    const Task<int> late = AwaitSource(source, trace);
    EXPECT_EQ(late.Result(), 8);
    EXPECT_EQ(once.Result(), 4);
}

TEST(TaskTest, FailuresAndCancellationPropagateToTheAwaiter) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    const Task<> inner = ThrowsAfterAFrame();
    const Task<> outer = Rethrows(inner, trace);
    EXPECT_FALSE(inner.IsCompleted());
    // One frame is enough for both flows: the inner one resumes and throws, and the outer one
    // catches it in the same pump.
    app.Frame();
    EXPECT_TRUE(inner.IsFaulted());
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(*trace, std::vector<std::string>{"caught no such popup"});

    const Task<> cancelled = CancelsItself();
    app.Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(cancelled.IsFaulted());

    TaskCompletionSource<int> pending;
    // Asking an unfinished task for its result throws instead of blocking.
    EXPECT_THROW((void)pending.GetTask().Result(), std::logic_error);
}

TEST(ForgetTest, LogsAFaultedFlowAsOneErrorLineAndIsSilentOnCancellation) {
    test::TestApp app;
    test::LogCapture log;
    // Nobody keeps these handles, yet the flows still run on; the log is the one place where the
    // failure can show.
    Forget(ThrowsAfterAFrame());
    Forget(CancelsItself());
    app.Frames(2);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "no such popup"));
}
