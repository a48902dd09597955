/*
 * Checks what operators pass on, when they complete and when they let go of their source. Values
 * are pushed by hand into a subject or a reactive property and pass through the chain during the
 * call, so results can be compared straight after it. A property differs from a subject in that it
 * already has a value to deliver at subscription, which several cases rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CombineLatest.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

using namespace eng::rx;

namespace {

// The virtual destructor makes the type polymorphic, which a run-time check of the derived type
// needs.
struct Event {
    virtual ~Event() = default;
};
struct Shown : Event {
    std::string popup;
    explicit Shown(std::string p) : popup(std::move(p)) {}
};
struct Hidden : Event {};

} // namespace

TEST(OperatorsTest, WhereAndSelectFilterAndMap) {
    Subject<int> subject;
    std::vector<std::string> seen;
    const auto sub = subject.Where([](int v) { return v % 2 == 0; })
                         .Select([](int v) { return "#" + std::to_string(v); })
                         .Subscribe([&](const std::string& s) { seen.push_back(s); });
    for (int v : {1, 2, 3, 4})
        subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"#2", "#4"}));
}

TEST(OperatorsTest, OfTypeKeepsTheValuesOfThatTypeForSharedAndRawPointers) {
    Subject<std::shared_ptr<Event>> bus;
    std::vector<std::string> shown;
    const auto sub =
        bus.OfType<Shown>().Subscribe([&](const std::shared_ptr<Shown>& e) { shown.push_back(e->popup); });
    bus.OnNext(std::make_shared<Shown>("pause"));
    bus.OnNext(std::make_shared<Hidden>());
    // A null pointer has no type to match, so it is dropped and the handler can dereference what
    // it gets.
    bus.OnNext(nullptr);
    bus.OnNext(std::make_shared<Shown>("shop"));
    EXPECT_EQ(shown, (std::vector<std::string>{"pause", "shop"}));

    Subject<Event*> raw;
    int hidden = 0;
    const auto rawSub = raw.OfType<Hidden>().Subscribe([&](Hidden*) { ++hidden; });
    Shown s("x");
    Hidden h;
    raw.OnNext(&s);
    raw.OnNext(&h);
    EXPECT_EQ(hidden, 1);
}

TEST(OperatorsTest, TakeAndFirstCompleteAndLeaveTheSource) {
    Subject<int> subject;
    std::vector<std::string> trace;
    // Completion follows directly on the second value, so 3 finds no observer.
    const auto take = subject.Take(2).Subscribe([&](int v) { trace.push_back(std::to_string(v)); },
                                                [&] { trace.push_back("done"); });
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"1", "2", "done"}));
    EXPECT_FALSE(subject.HasObservers()) << "Take unsubscribes once it has its values";

    ReactiveProperty<int> level(5);
    std::vector<int> first;
    // The property delivers 5 while Subscribe is still running, so First has finished before the
    // handle is returned, and the later 6 is not seen.
    const auto f = level.First().Subscribe([&](int v) { first.push_back(v); });
    level.SetValue(6);
    EXPECT_EQ(first, std::vector<int>{5}) << "the value delivered during the subscription counts";
}

TEST(OperatorsTest, DisposingDuringTheLastTakenValueSuppressesCompletion) {
    Subject<int> subject;
    bool completed = false;
    // Declared apart from its assignment because the handler captures it by reference; the subject
    // sends nothing until OnNext, by which time it holds the subscription.
    Subscription sub;
    sub = subject.Take(1).Subscribe([&](int) { sub.Dispose(); }, [&] { completed = true; });
    subject.OnNext(1);
    EXPECT_FALSE(completed);
}

TEST(OperatorsTest, DistinctUntilChangedDropsRepeats) {
    Subject<int> subject;
    std::vector<int> seen;
    const auto sub = subject.DistinctUntilChanged().Subscribe([&](int v) { seen.push_back(v); });
    // Each value is compared with the one just before it, not with all earlier ones, so the last 1
    // passes again.
    for (int v : {1, 1, 2, 2, 1})
        subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
}

TEST(OperatorsTest, CombineLatestEmitsOnceBothHaveAValueAndCompletesWithBoth) {
    Subject<int> count;
    ReactiveProperty<std::string> name("camp");
    std::vector<std::string> seen;
    bool completed = false;
    const auto sub =
        CombineLatest(count, name, [](int c, const std::string& n) {
            return n + ":" + std::to_string(c);
        }).Subscribe([&](const std::string& s) { seen.push_back(s); }, [&] { completed = true; });
    // The name has a value from the start but count has none, so there is no pair yet. From then
    // on a change on either side emits with the other's latest value.
    EXPECT_TRUE(seen.empty());
    count.OnNext(1);
    name.SetValue("outpost");
    count.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"camp:1", "outpost:1", "outpost:2"}));
    count.OnCompleted();
    EXPECT_FALSE(completed);
    // Disposing the property completes it; being the second source to end, it completes the
    // combination.
    name.Dispose();
    EXPECT_TRUE(completed);
}
