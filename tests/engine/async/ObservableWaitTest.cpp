/*
 * Pins down two ways to await an observable, which differ in when the flow goes on. WaitTrigger
 * resumes at a frame update after a value and ends quietly on cancellation; FirstValue resumes
 * inside the emitting call and throws OperationCanceled when cancelled. One helper flow stores
 * where it resumed and counts its ends, the other writes the value or the cancellation to a trace.
 * The tests create the App first, then start the flow, which subscribes during that call, and then
 * emit, complete, cancel or pump frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/Task.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "tests/support/AsyncTestUtil.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::async;
using test::Here;
using test::ResumePoint;

namespace {

template <typename T>
Task<> TriggerStep(rx::Observable<T> source, CancellationToken token, std::shared_ptr<ResumePoint> where,
                   std::shared_ptr<int> ends) {
    // This returns normally both for a value and for a cancellation, so the lines below run either
    // way. The end is counted rather than flagged, so that a second resume would show as 2.
    co_await WaitTrigger(source, token);
    *where = Here();
    ++*ends;
}

Task<> FirstValueStep(rx::Observable<int> source, CancellationToken token, test::Trace trace) {
    // Catching the cancellation here turns it into a trace entry, so it does not leave the flow as
    // an exception.
    try {
        const int value = co_await FirstValue(source, token);
        trace->push_back("got " + std::to_string(value));
    } catch (const OperationCanceled&) {
        trace->push_back("cancelled");
    }
}

} // namespace

TEST(WaitTriggerTest, AValueDuringSubscribeEndsTheWaitAtTheFirstFrameUpdate) {
    test::TestApp app;
    app.Frames(2);
    // The property hands its current value to a new subscriber. That value is false, and it still
    // ends the wait: the trigger reacts to the arrival, not to the content.
    rx::ReactiveProperty<bool> ready(false);
    auto where = std::make_shared<ResumePoint>();
    auto ends = std::make_shared<int>(0);
    const Task<> flow = TriggerStep(ready.AsObservable(), CancellationToken::None(), where, ends);
    EXPECT_FALSE(flow.IsCompleted()) << "the current value does not end the wait on the spot";
    app.Frame();
    EXPECT_EQ(*where, (ResumePoint{3, Stage::UpdateContinuations}));
}

TEST(WaitTriggerTest, SeveralValuesInOneFrameEndItOnceAndLaterValuesHaveNoEffect) {
    test::TestApp app;
    rx::Subject<rx::Unit> tapped;
    auto where = std::make_shared<ResumePoint>();
    auto ends = std::make_shared<int>(0);
    const Task<> flow = TriggerStep(tapped.AsObservable(), CancellationToken::None(), where, ends);
    app.Frames(2);
    EXPECT_FALSE(flow.IsCompleted());
    tapped.OnNext({});
    tapped.OnNext({});
    tapped.OnNext({});
    app.Frame();
    EXPECT_EQ(*ends, 1);
    // Two frames passed without a value, and the three values came before the next one, so the
    // flow resumes once, in frame 2 + 1 = 3.
    EXPECT_EQ(where->frame, 3);
    EXPECT_FALSE(tapped.HasObservers()) << "the subscription ends with the wait";
}

TEST(WaitTriggerTest, CancellingEndsItAtOnceAndQuietly) {
    test::TestApp app;
    rx::Subject<int> source;
    auto where = std::make_shared<ResumePoint>();
    auto ends = std::make_shared<int>(0);

    CancellationTokenSource before;
    before.Cancel();
    const Task<> preCancelled = TriggerStep(source.AsObservable(), before.Token(), where, ends);
    EXPECT_TRUE(preCancelled.IsCompletedSuccessfully()) << "an already cancelled token ends it at once";
    EXPECT_EQ(*ends, 1);

    CancellationTokenSource during;
    const Task<> midWait = TriggerStep(source.AsObservable(), during.Token(), where, ends);
    app.Frames(3);
    // No frame is pumped between this call and the checks, so the flow has to finish inside
    // Cancel. Both flows share the counter, which goes from 1 to 2.
    during.Cancel();
    EXPECT_TRUE(midWait.IsCompletedSuccessfully()) << "no exception reaches the caller";
    EXPECT_EQ(*ends, 2);
    EXPECT_FALSE(source.HasObservers());
}

TEST(WaitTriggerTest, ASourceThatCompletesWithoutAValueWaitsForTheToken) {
    test::TestApp app;
    rx::Subject<int> source;
    CancellationTokenSource token;
    auto where = std::make_shared<ResumePoint>();
    auto ends = std::make_shared<int>(0);
    const Task<> flow = TriggerStep(source.AsObservable(), token.Token(), where, ends);
    // Completion is not a value: the wait stays pending through five frames, and cancelling the
    // token is what ends it.
    source.OnCompleted();
    app.Frames(5);
    EXPECT_FALSE(flow.IsCompleted());
    token.Cancel();
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST(FirstValueTest, ResumesTheFlowInsideTheEmittingCall) {
    test::TestApp app;
    rx::Subject<int> hidden;
    auto trace = test::MakeTrace();
    const Task<> flow = FirstValueStep(hidden.AsObservable(), CancellationToken::None(), trace);
    trace->push_back("before");
    hidden.OnNext(4);
    trace->push_back("after");
    // The wait ended with the 4, so this value reaches nobody and leaves no trace entry.
    hidden.OnNext(5);
    EXPECT_EQ(*trace, (std::vector<std::string>{"before", "got 4", "after"}));
    EXPECT_FALSE(hidden.HasObservers());
}

TEST(FirstValueTest, AValueDuringSubscribeCompletesWithoutSuspending) {
    test::TestApp app;
    rx::ReactiveProperty<int> level(9);
    auto trace = test::MakeTrace();
    const Task<> flow = FirstValueStep(level.AsObservable(), CancellationToken::None(), trace);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(*trace, std::vector<std::string>{"got 9"});
}

TEST(FirstValueTest, CancellationThrowsAndCompletionWithoutAValueFaults) {
    test::TestApp app;
    rx::Subject<int> source;
    CancellationTokenSource token;
    auto trace = test::MakeTrace();
    const Task<> flow = FirstValueStep(source.AsObservable(), token.Token(), trace);
    token.Cancel();
    EXPECT_EQ(*trace, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(source.HasObservers());

    rx::Subject<int> ending;
    const Task<int> first = FirstValue(ending);
    // There is no value to return, so the task faults, and Result() throws the stored error
    // instead of inventing a number.
    ending.OnCompleted();
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_THROW((void)first.Result(), std::runtime_error);
}
