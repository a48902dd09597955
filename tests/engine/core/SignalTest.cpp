// The callback list under the App's stages and signals: subscription order, what a handler may do
// to the list while it runs, and unsubscribing in any order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

TEST(SignalTest, AHandlerMayDisconnectItselfAndOthersOrConnectMoreWhileItRuns) {
    eng::Signal<int> signal;
    std::vector<std::string> trace;
    eng::Connection self, later, added;
    auto name = std::make_shared<std::string>("self");
    self = signal.Connect([&, name](int v) {
        self.Disconnect(); // its own closure stays alive until the walk ends
        later.Disconnect();
        added = signal.Connect([&](int w) { trace.push_back("added " + std::to_string(w)); });
        trace.push_back(*name + " " + std::to_string(v));
    });
    later = signal.Connect([&](int v) { trace.push_back("later " + std::to_string(v)); });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"self 1", "added 2"}));
    EXPECT_EQ(signal.Count(), 1u);
    EXPECT_EQ(name.use_count(), 1) << "the disconnected handler is gone once the walk is over";
}

TEST(SignalTest, UnsubscribingInAnyOrderKeepsTheOrderOfTheRest) {
    eng::Signal<> signal;
    std::vector<int> calls;
    std::vector<eng::Connection> connections;
    for (int i = 0; i < 100; ++i)
        connections.push_back(signal.Connect([&calls, i] { calls.push_back(i); }));
    for (int i = 0; i < 100; i += 3)
        connections[static_cast<size_t>(i)].Disconnect();
    for (int i = 99; i >= 0; i -= 4)
        connections[static_cast<size_t>(i)].Disconnect();
    // Freed places are taken again by new handlers, which still come last.
    connections.push_back(signal.Connect([&calls] { calls.push_back(1000); }));
    signal.Emit();
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i)
        if (i % 3 != 0 && (99 - i) % 4 != 0) expected.push_back(i);
    expected.push_back(1000);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(signal.Count(), expected.size());
}

TEST(SignalTest, ANestedEmitAndAThrowingHandlerLeaveTheListWhole) {
    eng::Signal<int> signal;
    std::vector<int> seen;
    eng::Connection reentrant = signal.Connect([&](int v) {
        seen.push_back(v);
        if (v == 1) signal.Emit(2);
    });
    eng::Connection thrower = signal.Connect([&](int v) {
        if (v == 3) throw std::runtime_error("boom");
        seen.push_back(-v);
    });
    signal.Emit(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -2, -1}));
    EXPECT_THROW(signal.Emit(3), std::runtime_error);
    thrower.Disconnect(); // after the exception the list takes changes as before
    seen.clear();
    signal.Emit(4);
    EXPECT_EQ(seen, (std::vector<int>{4}));
}

TEST(SignalTest, AConnectionMovesReleasesAndMayOutliveItsSignal) {
    std::vector<int> seen;
    eng::Connection outliving;
    {
        eng::Signal<int> signal;
        eng::Connection first = signal.Connect([&](int v) { seen.push_back(v); });
        eng::Connection moved = std::move(first);
        EXPECT_FALSE(first.Connected());
        EXPECT_TRUE(moved.Connected());
        first.Disconnect(); // a moved-from connection removes nothing
        signal.Emit(1);

        eng::Connection released = signal.Connect([&](int v) { seen.push_back(10 * v); });
        released.Release(); // stays subscribed after its handle goes
        released = std::move(moved);
        signal.Emit(2);
        released.Disconnect();
        released.Disconnect();
        signal.Emit(3);
        EXPECT_EQ(signal.Count(), 1u);

        outliving = signal.Connect([&](int v) { seen.push_back(-v); });
    }
    EXPECT_TRUE(outliving.Connected());
    outliving.Disconnect(); // its signal is gone: nothing to remove, no crash
    EXPECT_FALSE(outliving.Connected());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20, 30}));
}

// A connection made from a closure runs it once when it disconnects (by hand, when destroyed, or
// when another connection is moved over it), follows a move, and drops it unrun when released.
TEST(SignalTest, AConnectionFromAClosureRunsItOnceOrDropsItOnRelease) {
    int runs = 0;
    auto probe = std::make_shared<int>(0);
    const auto make = [&] { return eng::Connection([&runs, probe] { ++runs; }); };
    {
        eng::Connection connection = make();
        EXPECT_TRUE(connection.Connected());
        connection.Disconnect();
        connection.Disconnect();
        EXPECT_FALSE(connection.Connected());
    }
    EXPECT_EQ(runs, 1);
    {
        eng::Connection moved = make();
        eng::Connection target = std::move(moved);
        EXPECT_FALSE(moved.Connected());
    }
    EXPECT_EQ(runs, 2) << "destroyed: the moved-to connection ran it";
    {
        eng::Connection overwritten = make();
        overwritten = make();
        EXPECT_EQ(runs, 3) << "the one moved over ran at once";
    }
    EXPECT_EQ(runs, 4);
    {
        eng::Connection released = make();
        released.Release();
        EXPECT_FALSE(released.Connected());
        EXPECT_EQ(probe.use_count(), 1) << "the closure is gone at the release";
    }
    EXPECT_EQ(runs, 4);
    EXPECT_FALSE(eng::Connection(std::function<void()>{}).Connected());
}

// Disconnecting destroys the handler at once; what it holds may own the signal itself, which then
// goes with it.
TEST(SignalTest, AHandlerThatOwnsItsSignalTakesItAlongWhenDisconnected) {
    auto owner = std::make_shared<std::unique_ptr<eng::Signal<int>>>(std::make_unique<eng::Signal<int>>());
    const std::weak_ptr<std::unique_ptr<eng::Signal<int>>> watch = owner;
    eng::Signal<int>* signal = owner->get();
    int runs = 0;
    eng::Connection connection = signal->Connect([owner, &runs](int) { ++runs; });
    owner.reset();
    signal->Emit(1);
    connection.Disconnect();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(connection.Connected());
}
