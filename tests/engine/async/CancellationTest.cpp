/*
 * Drives cancellation from both ends: what registered callbacks see when a source is cancelled,
 * and what a suspended coroutine does when its token fires. The small coroutines at the top write
 * their progress into a shared trace, and the tests compare that trace after stepping a TestApp by
 * hand. Tokens come from a CancellationTokenSource, whose Cancel resumes waiting flows before it
 * returns, so several tests check results without running another frame. A wait needs a living
 * TestApp, while the plain callback tests do without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "tests/support/AsyncTestUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::async;

namespace {

Task<> DelayedStep(CancellationToken token, test::Trace trace, std::shared_ptr<int> destroyed) {
    // The probe lives in the coroutine's own frame, so the shared counter reads 1 once that
    // frame's locals are gone. The tests use it to tell a freed flow from one that is merely
    // marked cancelled.
    const test::FrameProbe probe(destroyed);
    try {
        co_await Delay(5.0, TimeKind::Scaled, token);
        trace->push_back("after delay");
    } catch (const OperationCanceled&) {
        trace->push_back("cancelled");
        // Rethrowing lets the task itself end as cancelled. Swallowing the exception here would
        // make it complete successfully, and the IsCanceled checks would fail.
        throw;
    }
}

// An owner that cancels its flows when it goes away, as scene objects do.
class Owner {
public:
    // Waits on this token end inside the destructor, before the member source itself is destroyed.
    ~Owner() { _destroy.Cancel(); }
    [[nodiscard]] CancellationToken Token() const { return _destroy.Token(); }

private:
    CancellationTokenSource _destroy;
};

Task<> OwnedFlow(CancellationToken token, test::Trace trace) {
    trace->push_back("start");
    co_await Delay(1.0, TimeKind::Scaled, token);
    // Reaching this line after the owner is gone would be a use of a dead object in real code, so
    // the test expects this entry to be missing.
    trace->push_back("resumed against the owner");
}

Task<> QuietStep(CancellationToken token, test::Trace trace) {
    // The awaited result is true when the delay ran out and false when it was cancelled. No
    // exception reaches this body, so the flow goes on and completes successfully either way.
    const bool finished = co_await SuppressCancel(Delay(1.0, TimeKind::Scaled, token));
    trace->push_back(finished ? "finished" : "cancelled quietly");
}

Task<int> Value(CancellationToken token) {
    co_await NextFrame(token);
    co_return 7;
}

Task<> QuietValue(CancellationToken token, std::shared_ptr<std::optional<int>> out) {
    // For a task with a result the same wrapper gives an optional: the value when it finished,
    // nullopt when it was cancelled.
    const std::optional<int> value = co_await SuppressCancel(Value(token));
    *out = value;
}

Task<> Failing() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Task<> QuietFailing(test::Trace trace) {
    try {
        // Only cancellation is turned into a value. The runtime_error passes through the co_await
        // and lands in the catch below, so neither of the two words on the next line is written.
        const bool finished = co_await SuppressCancel(Failing());
        trace->push_back(finished ? "finished" : "cancelled");
    } catch (const std::runtime_error& e) {
        trace->push_back(e.what());
    }
}

} // namespace

TEST(CancellationTokenTest, CallbacksRunInsideCancelInRegistrationOrderOnce) {
    CancellationTokenSource source;
    std::vector<std::string> trace;
    const auto a = source.Token().Register([&] { trace.push_back("a"); });
    auto dropped = source.Token().Register([&] { trace.push_back("dropped"); });
    const auto b = source.Token().Register([&] { trace.push_back("b"); });
    dropped.Dispose();
    source.Cancel();
    // This marker shows when the callbacks ran: "a" and "b" stand before it, so they ran inside
    // Cancel and not at some later point.
    trace.push_back("after cancel");
    // A second Cancel must add nothing to the trace.
    source.Cancel();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "after cancel"}));
    EXPECT_TRUE(source.Token().IsCancellationRequested());

    const auto late = source.Token().Register([&] { trace.push_back("late"); });
    EXPECT_EQ(trace.back(), "late") << "registering on a cancelled token runs at once";
}

// Many flows on one token register and leave in every order (the latest first, scattered, most of
// them, again after that); the ones left run once at Cancel in registration order, and the first
// one, taking out a later one while Cancel runs, keeps that one from running.
TEST(CancellationTokenTest, ManyRegistrationsLeavingInAnyOrderKeepTheRestInOrder) {
    CancellationTokenSource source;
    std::vector<int> ran;
    std::vector<std::optional<CancellationRegistration>> registrations;
    std::vector<bool> kept;
    size_t takenOut = 0;
    auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const int id = static_cast<int>(registrations.size());
            // The id is captured by value, as it changes with each pass. The rest is captured by
            // reference and read when Cancel runs, by which time takenOut has its final value.
            registrations.emplace_back(source.Token().Register([&, id] {
                ran.push_back(id);
                // Callback 0 is left registered throughout and runs first, so the registration it
                // disposes still lies ahead in the running Cancel.
                if (id == 0) registrations[takenOut]->Dispose();
            }));
            kept.push_back(true);
        }
    };
    auto drop = [&](size_t id) {
        registrations[id]->Dispose();
        kept[id] = false;
    };
    add(300);
    for (size_t id = 299; id >= 290; --id) // the latest first
        drop(id);
    uint32_t seed = 7;
    for (int i = 0; i < 200; ++i) { // scattered, enough to close up the emptied ones
        // Unsigned arithmetic wraps, so the sequence is the same on each run.
        seed = seed * 1664525u + 1013904223u;
        // The draw gives ids 1 to 289: id 0 must stay, and 290 to 299 have already left. The kept
        // check skips an id drawn twice.
        if (const size_t id = seed % 289 + 1; kept[id]) drop(id);
    }
    // These become ids 300 to 349. The next lines drop 349 at once and leave 348 for callback 0 to
    // take out during Cancel.
    add(50);
    drop(registrations.size() - 1);
    takenOut = registrations.size() - 2;
    // It is still registered when Cancel begins, yet it must not run, so the expected list leaves
    // it out.
    kept[takenOut] = false;

    std::vector<int> expected;
    for (size_t id = 0; id < kept.size(); ++id)
        if (kept[id]) expected.push_back(static_cast<int>(id));
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(ran, expected);
}

TEST(CancellationTokenTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    test::LogCapture log;
    CancellationTokenSource source;
    bool second = false;
    // Registered first on purpose: the exception has to be caught per callback for the second one
    // to be reached.
    const auto a = source.Token().Register([] { throw std::runtime_error("bad callback"); });
    const auto b = source.Token().Register([&] { second = true; });
    source.Cancel();
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "bad callback"));
}

TEST(CancellationTokenTest, NoneNeverCancels) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST(CancellationTokenSourceTest, AGroupCancelsTheSourcesAddedToItWhenDisposedOrCleared) {
    rx::CompositeDisposable group;
    CancellationTokenSource first;
    first.AddTo(group);
    // Clear cancels what the group holds but leaves the group usable, which the second source
    // relies on: it is added afterwards and stays uncancelled until Dispose.
    group.Clear();
    EXPECT_TRUE(first.IsCancellationRequested());

    CancellationTokenSource second;
    second.AddTo(group);
    EXPECT_FALSE(second.IsCancellationRequested());
    group.Dispose();
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_TRUE(second.IsDisposed());
}

TEST(CancellationTokenSourceTest, DisposeCancelsAndCopiesShareTheSource) {
    CancellationTokenSource source;
    // A copy refers to the same state, so it sees a Dispose made through the original, and the
    // tokens of both compare equal.
    const CancellationTokenSource copy = source;
    source.Dispose();
    EXPECT_TRUE(copy.IsCancellationRequested());
    EXPECT_TRUE(copy.Token() == source.Token());
}

TEST(CancelWaitTest, CancellingAPendingDelayEndsItWithOperationCanceledAndFreesItsFrame) {
    test::TestApp app;
    CancellationTokenSource source;
    auto trace = test::MakeTrace();
    auto destroyed = std::make_shared<int>(0);
    const Task<> flow = DelayedStep(source.Token(), trace, destroyed);
    // Three frames of 0.25 s make 0.75 s of the 5 s delay, so the flow is still suspended when
    // Cancel is called.
    app.Frames(3, 0.25);

    source.Cancel();
    EXPECT_EQ(*trace, std::vector<std::string>{"cancelled"}) << "the flow resumes inside Cancel";
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_EQ(*destroyed, 1);
    EXPECT_THROW(std::rethrow_exception(flow.Exception()), OperationCanceled);

    // Another 7.5 s would carry a wait left in the loop past its 5 s, and it would then show up as
    // a second entry.
    app.Frames(30, 0.25);
    EXPECT_EQ(*trace, std::vector<std::string>{"cancelled"}) << "the wait is gone from the frame loop";
}

TEST(CancelWaitTest, AnAlreadyCancelledTokenEndsTheWaitWithoutSuspending) {
    test::TestApp app;
    CancellationTokenSource source;
    source.Cancel();
    auto trace = test::MakeTrace();
    auto destroyed = std::make_shared<int>(0);
    // No frame is run in this test: the flow has to reach its catch block and end during this very
    // call.
    const Task<> flow = DelayedStep(source.Token(), trace, destroyed);
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_EQ(*destroyed, 1);
}

TEST(CancelWaitTest, AFlowWhoseOwnerCancelsMidWaitNeverResumes) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    // Declared outside the owner's scope, so the task can still be asked how it ended after the
    // owner is gone.
    std::optional<Task<>> flow;
    {
        Owner owner;
        flow = OwnedFlow(owner.Token(), trace);
        // Half of the 1 s delay has passed when the owner leaves its scope. The 20 frames after
        // that would be ample for the wait to come due.
        app.Frames(2, 0.25);
    }
    app.Frames(20, 0.25);
    EXPECT_EQ(*trace, std::vector<std::string>{"start"});
    EXPECT_TRUE(flow->IsCanceled());
}

TEST(SuppressCancelTest, TurnsCancellationIntoAValueAndLetsOtherFailuresThrough) {
    test::TestApp app;
    CancellationTokenSource source;
    auto trace = test::MakeTrace();
    const Task<> finishing = QuietStep(CancellationToken::None(), trace);
    const Task<> cancelled = QuietStep(source.Token(), trace);
    source.Cancel();
    app.Frames(4, 0.25);
    // The cancelled flow started second but is written first, as it resumes inside Cancel. The
    // other needs four frames of 0.25 s to reach its 1 s.
    EXPECT_EQ(*trace, (std::vector<std::string>{"cancelled quietly", "finished"}));
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());

    CancellationTokenSource valueSource;
    auto kept = std::make_shared<std::optional<int>>();
    // Starts as 0, not empty, so finding nullopt later proves that the flow wrote it.
    auto lost = std::make_shared<std::optional<int>>(0);
    const Task<> a = QuietValue(CancellationToken::None(), kept);
    const Task<> b = QuietValue(valueSource.Token(), lost);
    valueSource.Cancel();
    app.Frame();
    EXPECT_EQ(*kept, 7);
    EXPECT_EQ(*lost, std::nullopt);

    auto failures = test::MakeTrace();
    const Task<> failing = QuietFailing(failures);
    app.Frame();
    EXPECT_EQ(*failures, std::vector<std::string>{"broken step"});
}
