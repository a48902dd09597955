/*
 * Checks the store that behaviours share, which keeps values, objects and timers apart. Values are
 * made on first request and handed out as shared properties, so a change made by one holder is
 * seen by the others. Objects are found by key and by type: the type they were put as decides
 * which requests succeed, and a mismatch gives null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/foundation/ai/BehaviourContext.h"

using namespace game;

namespace {

struct Blackboard {
    int value = 0;
};
struct Other {};

// An object reached through either of its interfaces.
struct IClock {
    virtual ~IClock() = default;
};
struct ISchedule {
    virtual ~ISchedule() = default;
    int phase = 3;
};
// With two bases, the `ISchedule` part lies at another address than the `IClock` part, so a lookup
// has to adjust the pointer and not just reinterpret it.
struct Schedule final : IClock, ISchedule {};

} // namespace

TEST(BehaviourContextTest, AValueIsMadeOnceWithItsKindsDefaultAndSharedByEveryRequest) {
    BehaviourContext context;
    const auto count = context.GetInt("k");
    EXPECT_EQ(count->Value(), 0);
    // The same property object, not merely an equal value.
    EXPECT_EQ(context.GetInt("k"), count);
    count->SetValue(7);
    EXPECT_EQ(context.GetInt("k")->Value(), 7);

    // Each kind is its own table: the same key names a separate property per kind.
    EXPECT_EQ(context.GetFloat("k")->Value(), 0.0f);
    EXPECT_EQ(context.GetLong("k")->Value(), 0);
    EXPECT_FALSE(context.GetBool("k")->Value());
    EXPECT_EQ(context.GetString("k")->Value(), "");
    EXPECT_EQ(context.GetVector("k")->Value(), eng::Vector3::Zero());
    EXPECT_EQ(context.GetInt("k")->Value(), 7);
}

TEST(BehaviourContextTest, AnObjectIsFoundAsItselfAndAsItsBasesButNotAsAnotherType) {
    BehaviourContext context;
    const auto schedule = std::make_shared<Schedule>();
    context.Put("schedule", schedule);
    EXPECT_EQ(context.Get<Schedule>("schedule"), schedule);
    const std::shared_ptr<IClock> clock = context.Get<IClock>("schedule");
    EXPECT_EQ(clock.get(), static_cast<IClock*>(schedule.get()));
    const std::shared_ptr<ISchedule> asSchedule = context.Get<ISchedule>("schedule");
    ASSERT_EQ(asSchedule.get(), static_cast<ISchedule*>(schedule.get())) << "the second base, adjusted";
    // Reading 3 through the second base shows that the pointer really leads to that part of the
    // object.
    EXPECT_EQ(asSchedule->phase, 3);
    // Adding const on the way out is allowed; the reverse is refused further down.
    EXPECT_EQ(context.Get<const IClock>("schedule").get(), clock.get());
    EXPECT_EQ(context.Get<Other>("schedule"), nullptr);
    EXPECT_EQ(context.Get<Blackboard>("schedule"), nullptr);
    EXPECT_EQ(asSchedule.use_count(), schedule.use_count()) << "it shares the object's ownership";

    // Put as an interface, it is found as that interface only.
    context.Put("clock", std::shared_ptr<IClock>(schedule));
    EXPECT_EQ(context.Get<IClock>("clock").get(), clock.get());
    EXPECT_EQ(context.Get<ISchedule>("clock"), nullptr);

    // Put as const, it is not handed out as a mutable object.
    context.Put("fixed", std::shared_ptr<const Blackboard>(std::make_shared<Blackboard>()));
    EXPECT_NE(context.Get<const Blackboard>("fixed"), nullptr);
    EXPECT_EQ(context.Get<Blackboard>("fixed"), nullptr);
}

TEST(BehaviourContextTest, ObjectsAreFoundUnderTheTypeTheyWerePutAs) {
    BehaviourContext context;
    const auto board = std::make_shared<Blackboard>();
    context.Put("board", board);
    EXPECT_EQ(context.Get<Blackboard>("board"), board);
    EXPECT_EQ(context.Get<Other>("board"), nullptr);
    EXPECT_TRUE(context.Has("board"));
    EXPECT_EQ(context.Get<Blackboard>("missing"), nullptr);
    // The lookup without a type reports a missing key as an empty value.
    EXPECT_FALSE(context.Get("missing").HasValue());

    const auto replacement = std::make_shared<Blackboard>();
    // A second put under the same key replaces the first object.
    context.Put("board", replacement);
    EXPECT_EQ(context.Get<Blackboard>("board"), replacement);

    // An object key is independent of the value tables.
    EXPECT_EQ(context.GetInt("board")->Value(), 0);
}

TEST(BehaviourContextTest, AKeyStoredWithNoObjectCountsAsAbsent) {
    BehaviourContext context;
    context.Put("a", std::make_shared<Blackboard>());
    // An empty pointer over an existing object takes its place, so the old one is no longer found.
    context.Put("a", std::shared_ptr<Blackboard>());
    context.Put("b", nullptr);
    EXPECT_FALSE(context.Has("a"));
    EXPECT_FALSE(context.Has("b"));
    EXPECT_EQ(context.Get<Blackboard>("a"), nullptr);
}

TEST(BehaviourContextTest, TimersStartEmptyAndAreOneCollection) {
    BehaviourContext context;
    EXPECT_TRUE(context.Timers().Empty());
    // `Timers` gives access to the context's own collection. If it returned a copy, the count on
    // the next call would be 0.
    context.Timers().Add("eat");
    EXPECT_EQ(context.Timers().Count(), 1);
}
