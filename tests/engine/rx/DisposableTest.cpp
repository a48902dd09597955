#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"

using namespace eng::rx;

namespace {

struct Trace {
    std::vector<std::string> lines;
    Subscription Entry(std::string name) {
        return Disposable::Create([this, name] { lines.push_back(name); });
    }
};

} // namespace

TEST(CompositeDisposableTest, DisposesChildrenInTheOrderTheyWereAdded) {
    Trace trace;
    CompositeDisposable group;
    trace.Entry("a").AddTo(group);
    trace.Entry("b").AddTo(group);
    group.Add(trace.Entry("c"));
    group.Dispose();
    group.Dispose();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(group.IsDisposed());
}

TEST(CompositeDisposableTest, ClearDisposesTheChildrenAndKeepsTheGroupUsable) {
    Trace trace;
    CompositeDisposable group;
    trace.Entry("first").AddTo(group);
    group.Clear();
    EXPECT_EQ(trace.lines, std::vector<std::string>{"first"});
    EXPECT_EQ(group.Count(), 0u);

    trace.Entry("second").AddTo(group);
    EXPECT_EQ(trace.lines.size(), 1u) << "a cleared group holds new children, it does not dispose them";
    group.Dispose();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"first", "second"}));
}

TEST(CompositeDisposableTest, AddingToADisposedGroupDisposesAtOnce) {
    Trace trace;
    CompositeDisposable group;
    group.Dispose();
    trace.Entry("late").AddTo(group);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"late"});
}

TEST(CompositeDisposableTest, RemoveDisposesOnlyThatChild) {
    Trace trace;
    CompositeDisposable group;
    const auto a = group.Add(trace.Entry("a"));
    trace.Entry("b").AddTo(group);
    EXPECT_TRUE(group.Remove(a));
    EXPECT_FALSE(group.Remove(a));
    EXPECT_EQ(trace.lines, std::vector<std::string>{"a"});
    group.Dispose();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a", "b"}));
}

TEST(CompositeDisposableTest, DestroyingTheGroupEndsItsSubscriptions) {
    Subject<int> subject;
    int received = 0;
    {
        CompositeDisposable group;
        subject.Subscribe([&](int) { ++received; }).AddTo(group);
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SerialDisposableTest, SettingANewDisposableDisposesThePreviousOne) {
    Trace trace;
    SerialDisposable serial;
    serial.Set(trace.Entry("hint 1"));
    serial.Set(trace.Entry("hint 2"));
    EXPECT_EQ(trace.lines, std::vector<std::string>{"hint 1"});
    serial.Dispose();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"hint 1", "hint 2"}));
    serial.Set(trace.Entry("after"));
    EXPECT_EQ(trace.lines.back(), "after") << "a disposed holder disposes what it is given at once";
}

TEST(SubscriptionTest, UnsubscribesWhenDestroyedOrDisposedAndRunsTheActionOnce) {
    Subject<int> subject;
    std::vector<int> received;
    {
        const Subscription subscription = subject.Subscribe([&](int v) { received.push_back(v); });
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(received, std::vector<int>{1});

    int runs = 0;
    Subscription action = Disposable::Create([&] { ++runs; });
    Subscription moved = std::move(action);
    moved.Dispose();
    moved.Dispose();
    EXPECT_EQ(runs, 1);
}
