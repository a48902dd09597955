/*
 * Specifies how Subject hands values to its observers: inside the OnNext call, in subscription
 * order, to those present when that call began. Most tests log deliveries and compare the whole
 * log, so a missing, extra or misplaced call shows. The later ones cover the ends of life:
 * completion, a subject destroyed before its observable, and a subscriber that owns the subject it
 * listens to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"

using namespace eng::rx;

TEST(SubjectTest, DeliversSynchronouslyInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> trace;
    const auto a = subject.Subscribe([&](int v) { trace.push_back("a" + std::to_string(v)); });
    const auto b = subject.Subscribe([&](int v) { trace.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    trace.push_back("sent");
    subject.OnNext(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "sent", "a2", "b2"}));
}

TEST(SubjectTest, AThrowingSubscriberStopsTheDeliveryAndTheSenderSeesTheException) {
    Subject<int> subject;
    std::vector<std::string> trace;
    const auto a = subject.Subscribe([&](int) { trace.push_back("a"); });
    const auto thrower = subject.Subscribe([&](int v) {
        // Thrown before the push, so value 1 leaves only "a" in the trace. The subscription stays
        // in place, and value 2 reaches this handler again.
        if (v == 1) throw std::runtime_error("bad handler");
        trace.push_back("thrower");
    });
    const auto c = subject.Subscribe([&](int) { trace.push_back("c"); });

    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_EQ(trace, std::vector<std::string>{"a"}) << "the subscriber after the thrower misses the value";

    subject.OnNext(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "a", "thrower", "c"})) << "later values reach everyone";
}

TEST(SubjectTest, ObserversAreASnapshotTakenAtEachValue) {
    Subject<int> subject;
    std::vector<std::string> trace;
    std::optional<Subscription> late;
    // Optional because the first handler names the victim before it is subscribed. It must be
    // filled before OnNext(1), as the handler disposes it without a check.
    std::optional<Subscription> victim;
    const auto first = subject.Subscribe([&](int v) {
        trace.push_back("first" + std::to_string(v));
        if (v == 1) {
            late = subject.Subscribe([&](int w) { trace.push_back("late" + std::to_string(w)); });
            victim->Dispose();
        }
    });
    victim = subject.Subscribe([&](int v) { trace.push_back("victim" + std::to_string(v)); });

    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"first1", "first2", "late2"}))
        << "a subscriber added during a value gets the next one; one disposed during it gets nothing";
}

TEST(SubjectTest, CompletionReachesSubscribersOnceAndLaterOnesAtSubscription) {
    Subject<int> subject;
    int completions = 0;
    std::vector<int> values;
    const auto sub = subject.Subscribe([&](int v) { values.push_back(v); }, [&] { ++completions; });
    subject.OnCompleted();
    subject.OnCompleted();
    // Ignored after completion, as is the second OnCompleted, so values stays empty and
    // completions stays 1.
    subject.OnNext(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(values.empty());

    const auto late = subject.Subscribe([&](int v) { values.push_back(v); }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    // Neither subscriber counts as an observer once completed, the late one included, although
    // both handles are still alive.
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, AnObservableTakenFromASubjectOutlivesIt) {
    Observable<int> stream;
    std::vector<int> values;
    std::optional<Subscription> subscription;
    {
        Subject<int> subject;
        stream = subject.AsObservable();
        subscription = stream.Subscribe([&](int v) { values.push_back(v); });
        subject.OnNext(3);
    }
    // With the subject gone this subscription receives nothing, and disposing the older one
    // afterwards must still work; values keeps just the 3.
    const auto again = stream.Subscribe([&](int v) { values.push_back(v); });
    subscription->Dispose();
    EXPECT_EQ(values, std::vector<int>{3});
}

// The subscriber's handler may hold the only owner of its subject: disposing takes both away.
TEST(SubjectTest, ASubscriberThatOwnsItsSubjectTakesItAlongWhenDisposed) {
    auto owner = std::make_shared<std::unique_ptr<Subject<int>>>(std::make_unique<Subject<int>>());
    const std::weak_ptr<std::unique_ptr<Subject<int>>> watch = owner;
    Subject<int>* subject = owner->get();
    std::vector<int> values;
    // The handler's copy of owner keeps the subject alive after owner.reset(), and the
    // subscription keeps the handler. The raw pointer is therefore valid for OnNext(4) but not
    // after Dispose, which frees the handler and with it the subject.
    Subscription subscription = subject->Subscribe([owner, &values](int v) { values.push_back(v); });
    owner.reset();
    subject->OnNext(4);
    subscription.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(values, std::vector<int>{4});
    EXPECT_TRUE(subscription.IsEmpty());
}
