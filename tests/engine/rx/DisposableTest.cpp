/*
 * Checks who ends a subscription, when, and that it ends once. A subscription is a movable handle
 * that runs its action when disposed or destroyed, and a group or serial slot takes over that duty
 * for the handles moved into it. Most tests record the actions in a trace, or count what a subject
 * still delivers, to see the moment a handle ended. Holders that are already disposed end new
 * arrivals immediately instead of keeping them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"

using namespace eng::rx;

namespace {

// Hands out subscriptions that write their name when they end. Each action keeps a pointer to this
// object, so a Trace must outlive its entries; the tests declare it before the group or slot,
// which makes it the last to be destroyed.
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
    // A second Dispose must add no lines to the trace.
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
    // One line here means "second" is still held; had Clear left the group disposed, it would have
    // ended on being added.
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
    // Add returns a key for this one child. It works for a single Remove; a second use finds
    // nothing and returns false.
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
        // No Dispose is called: leaving this scope destroys the group, and that alone must take
        // the handler off the subject.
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
    // The move takes the action along and leaves the source empty, so the two handles and two
    // Dispose calls still give one run.
    Subscription moved = std::move(action);
    moved.Dispose();
    moved.Dispose();
    EXPECT_EQ(runs, 1);
}

// A subscription to a subject holds its place in the subject's list itself; however it is held
// (moved, handed to a group or a serial slot) it stays while its holder does and leaves the list
// once with it, and it may outlive the subject.
TEST(SubscriptionTest, ASubscriptionToAListStaysWithItsHolderAndLeavesOnce) {
    struct Case {
        const char* name;
        // Holds the subscription, sends 2 while it is held, then ends the holder (and may send 3).
        void (*hold)(Subscription&& subscription, Subject<int>& subject);
        // True for the cases that send 3 themselves after ending the holder, so that the other
        // observer's -3 is expected.
        bool sendsAfterEnd = false;
    };
    const Case cases[] = {
        {"kept, then disposed twice",
         [](Subscription&& s, Subject<int>& subject) {
             subject.OnNext(2);
             s.Dispose();
             s.Dispose();
         }},
        {"moved, then destroyed",
         [](Subscription&& s, Subject<int>& subject) {
             const Subscription moved = std::move(s);
             subject.OnNext(2);
         }},
        {"moved over another",
         [](Subscription&& s, Subject<int>& subject) {
             // Covers move assignment, where the target already exists, rather than move
             // construction.
             Subscription other = Disposable::Empty();
             other = std::move(s);
             subject.OnNext(2);
         }},
        {"in a group",
         [](Subscription&& s, Subject<int>& subject) {
             CompositeDisposable group;
             std::move(s).AddTo(group);
             subject.OnNext(2);
         }},
        {"removed from a group",
         [](Subscription&& s, Subject<int>& subject) {
             CompositeDisposable group;
             const auto key = group.Add(std::move(s));
             subject.OnNext(2);
             EXPECT_TRUE(group.Remove(key));
             subject.OnNext(3);
         },
         true},
        {"replaced in a serial slot",
         [](Subscription&& s, Subject<int>& subject) {
             SerialDisposable serial;
             serial.Set(std::move(s));
             subject.OnNext(2);
             // Setting even an empty disposable ends the previous one, so the 3 sent next no
             // longer reaches it.
             serial.Set(Disposable::Empty());
             subject.OnNext(3);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        std::vector<int> received;
        Subscription subscription = subject.Subscribe([&](int v) { received.push_back(v); });
        // A second observer that records negated values, showing that taking its neighbour out of
        // the list leaves it in place.
        const Subscription stays = subject.Subscribe([&](int v) { received.push_back(-v); });
        EXPECT_FALSE(subscription.IsEmpty());
        c.hold(std::move(subscription), subject);
        EXPECT_TRUE(subscription.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved handle is empty
        // Disposing the emptied handle must have no effect on the list.
        subscription.Dispose();
        subject.OnNext(4);
        // Observers run in subscription order, so sending 2 gives 2, -2. After the holder ends
        // just the negated values arrive: with sendsAfterEnd the whole record is 2, -2, -3, -4.
        std::vector<int> expected{2, -2};
        if (c.sendsAfterEnd) expected.push_back(-3);
        expected.push_back(-4);
        EXPECT_EQ(received, expected);
    }

    // The optional lets the handle be declared outside the subject's scope and filled inside it,
    // so the subject is destroyed first.
    std::optional<Subscription> outlives;
    {
        Subject<int> subject;
        outlives = subject.Subscribe([](int) {});
    }
    // The subject's end does not empty the handle; disposing it afterwards has to work without the
    // subject's list.
    EXPECT_FALSE(outlives->IsEmpty());
    outlives->Dispose();
    EXPECT_TRUE(outlives->IsEmpty());
}
