/*
 * Checks that ScopedDisposable runs its disposal once, whichever way the scope ends: normally,
 * early by hand, by an exception, or with a coroutine frame. Counting supplies a disposable that
 * bumps a counter, and the tests read that counter around the end of the scope. HoldWhileWaiting
 * puts the same object inside a coroutine, where it lives as long as the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/rx/ScopedDisposable.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::rx;

namespace {

// Keeps a reference to the counter, so the counter must outlive the returned subscription.
Subscription Counting(int& disposed) {
    return Disposable::Create([&disposed] { ++disposed; });
}

async::Task<> HoldWhileWaiting(int& disposed, async::Task<> wait) {
    const ScopedDisposable held(Counting(disposed));
    co_await wait;
}

} // namespace

TEST(ScopedDisposableTest, DisposesOnceAtTheScopesEndOrEarlier) {
    int disposed = 0;
    {
        const ScopedDisposable held(Counting(disposed));
        EXPECT_EQ(disposed, 0);
    }
    EXPECT_EQ(disposed, 1);
    {
        ScopedDisposable held(Counting(disposed));
        held.Dispose();
        EXPECT_EQ(disposed, 2);
        // Both held and moved are destroyed after the dispose by hand, and neither may add to the
        // 2.
        ScopedDisposable moved(std::move(held));
    }
    EXPECT_EQ(disposed, 2) << "an early dispose is the only one";
}

TEST(ScopedDisposableTest, DisposesWhenAnExceptionLeavesTheScope) {
    int disposed = 0;
    EXPECT_THROW(
        {
            const ScopedDisposable held(Counting(disposed));
            throw std::runtime_error("step failed");
        },
        std::runtime_error);
    EXPECT_EQ(disposed, 1);
}

TEST(ScopedDisposableTest, DisposesWhenASuspendedFrameIsDestroyedOrFails) {
    int disposed = 0;
    {
        test::TestApp app;
        async::TaskCompletionSource<> never;
        const auto flow = HoldWhileWaiting(disposed, never.GetTask());
        app.Frames(2);
        EXPECT_EQ(disposed, 0);
    }
    EXPECT_EQ(disposed, 1) << "the app's end destroys the suspended frame";

    test::TestApp app;
    async::TaskCompletionSource<> failing;
    const auto flow = HoldWhileWaiting(disposed, failing.GetTask());
    (void)failing.TrySetException(std::make_exception_ptr(std::runtime_error("cancelled")));
    // The exception set on the source comes out of the co_await, which unwinds the frame and
    // disposes held, taking the count from 1 to 2.
    EXPECT_TRUE(flow.IsFaulted());
    EXPECT_EQ(disposed, 2);
}
