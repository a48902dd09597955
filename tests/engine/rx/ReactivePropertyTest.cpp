/*
 * Pins down when a ReactiveProperty notifies and with which value, by letting subscribers append
 * to vectors or bump counters and comparing the result. On a live property a subscription first
 * receives the current value during the Subscribe call itself, then one call per change, so
 * expected lists begin with the initial value. The subscription handles are locals declared after
 * the vectors and counters they write to, so they are destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"

using namespace eng::rx;

TEST(ReactivePropertyTest, DeliversTheCurrentValueOnSubscribeThenChanges) {
    ReactiveProperty<int> level(3);
    std::vector<int> seen;
    const auto sub = level.Subscribe([&](int v) { seen.push_back(v); });
    level.SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    EXPECT_EQ(level.Value(), 4);
}

TEST(ReactivePropertyTest, IsSilentOnAnEqualSetUnlessForced) {
    ReactiveProperty<std::string> name("hut");
    std::vector<std::string> seen;
    const auto sub = name.Subscribe([&](const std::string& v) { seen.push_back(v); });
    // The equal set adds nothing, the forced one adds a second "hut", and of the two "sawmill"
    // sets only the first is a change, which gives three entries.
    name.SetValue("hut");
    name.SetValueAndForceNotify("hut");
    name.SetValue("sawmill");
    name.SetValue("sawmill");
    EXPECT_EQ(seen, (std::vector<std::string>{"hut", "hut", "sawmill"}));
}

TEST(ReactivePropertyTest, ComparesPointersByIdentity) {
    struct Component {
        int id;
        // Equality by value makes a and sameValue equal as objects, so a property that compared
        // through the pointer would miss the later switch between them.
        bool operator==(const Component&) const = default;
    };
    auto a = std::make_shared<Component>(Component{1});
    auto sameValue = std::make_shared<Component>(Component{1});
    ReactiveProperty<std::shared_ptr<Component>> current(a);
    ReactiveProperty<Component*> raw(a.get());
    int sharedNotifications = 0;
    int rawNotifications = 0;
    const auto s1 = current.Subscribe([&](const std::shared_ptr<Component>&) { ++sharedNotifications; });
    const auto s2 = raw.Subscribe([&](Component*) { ++rawNotifications; });

    current.SetValue(a);
    raw.SetValue(a.get());
    EXPECT_EQ(sharedNotifications, 1);
    EXPECT_EQ(rawNotifications, 1);

    current.SetValue(sameValue);
    raw.SetValue(sameValue.get());
    EXPECT_EQ(sharedNotifications, 2) << "an equal but distinct object is a change";
    EXPECT_EQ(rawNotifications, 2);
}

TEST(ReactivePropertyTest, DisposeCompletesSubscribersAndLaterOnesAtOnce) {
    ReactiveProperty<int> energy(10);
    std::vector<std::string> trace;
    const auto sub = energy.Subscribe([&](int v) { trace.push_back(std::to_string(v)); },
                                      [&] { trace.push_back("completed"); });
    energy.Dispose();
    // After Dispose the value can still be set and read, but the 11 reaches neither sub nor the
    // late subscriber, which gets its completion without a value.
    energy.SetValue(11);
    EXPECT_EQ(energy.Value(), 11);
    const auto late = energy.Subscribe([&](int v) { trace.push_back("late " + std::to_string(v)); },
                                       [&] { trace.push_back("late completed"); });
    EXPECT_EQ(trace, (std::vector<std::string>{"10", "completed", "late completed"}));
}

TEST(ReactivePropertyTest, ReadOnlyViewsFollowTheProperty) {
    ReactiveProperty<bool> available(false);
    const std::shared_ptr<IReadOnlyReactiveProperty<bool>> view = available.ToReadOnly();
    std::vector<bool> seen;
    const auto sub = view->Subscribe([&](bool v) { seen.push_back(v); });
    available.SetValue(true);
    EXPECT_TRUE(view->Value());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    auto shared = std::make_shared<ReactiveProperty<int>>(1);
    const std::shared_ptr<IReadOnlyReactiveProperty<int>> face = shared;
    shared->SetValue(2);
    EXPECT_EQ(face->Value(), 2);
}

TEST(ReactivePropertyTest, SkipOneIgnoresTheValueAtSubscription) {
    ReactiveProperty<bool> feature(true);
    std::vector<bool> changes;
    CompositeDisposable group;
    // Skip(1) uses up the true that is replayed at subscription, so changes starts with the false.
    // The group holds the subscription, as no local handle does.
    feature.Skip(1).Subscribe([&](bool v) { changes.push_back(v); }).AddTo(group);
    feature.SetValue(false);
    feature.SetValue(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(ReactivePropertyTest, ASubscriberThatSetsTheValueAgainLeavesEveryoneWithTheCurrentValue) {
    ReactiveProperty<int> level(0);
    std::vector<int> first, second, third;
    const auto a = level.Subscribe([&](int v) { first.push_back(v); });
    const auto b = level.Subscribe([&](int v) {
        second.push_back(v);
        // This nested set delivers 2 to all three before the outer delivery of 1 gets to the third
        // subscriber. The rest of the outer delivery is then dropped, so third goes from 0
        // straight to 2.
        if (v == 1) level.SetValue(2); // a clamp, say, while 1 is still being delivered
    });
    const auto c = level.Subscribe([&](int v) { third.push_back(v); });
    level.SetValue(1);
    EXPECT_EQ(level.Value(), 2);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(third, (std::vector<int>{0, 2})) << "the stale 1 never reaches it after the 2";
    level.SetValue(3);
    EXPECT_EQ(third.back(), 3) << "later values reach everyone";
}
