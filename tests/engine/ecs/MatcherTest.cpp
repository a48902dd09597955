/*
 * Checks how component matchers select entities, compare, print and fail. Matchers are built
 * either from component types through the alias M or from bare component indices, and both routes
 * must give equal values. A context turns a matcher into a group, so the same matcher is tried on
 * entities directly and through GetGroup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::AllOf;
using eng::ecs::AnyOf;
using eng::ecs::EcsError;
using eng::ecs::Matcher;
using M = eng::ecs::Matchers<TestEntity>;

TEST(MatcherTest, AllOfAnyOfNoneOfSelectEntities) {
    TestContext context;
    TestEntity* named = context.CreateEntity();
    named->Add<NameComponent>("a");
    TestEntity* placed = context.CreateEntity();
    placed->Add<PositionComponent>(0.0f, 0.0f);
    TestEntity* both = context.CreateEntity();
    both->Add<NameComponent>("b");
    both->Add<PositionComponent>(0.0f, 0.0f);
    TestEntity* doomed = context.CreateEntity();
    doomed->Add<NameComponent>("c");
    doomed->Set<DestroyComponent>(true);

    struct Case {
        Matcher matcher;
        std::vector<TestEntity*> matches;
    };
    // The expected vectors are in creation order, and both comparisons below depend on it: the
    // walk over GetEntities and the group must list entities in that order.
    const Case cases[] = {
        {M::AllOf<NameComponent>(), {named, both, doomed}},
        {M::AllOf<NameComponent, PositionComponent>(), {both}},
        {M::AnyOf<NameComponent, PositionComponent>(), {named, placed, both, doomed}},
        {M::AllOf<NameComponent>().NoneOf(M::Of<DestroyComponent>()), {named, both}},
        {M::AnyOf<PositionComponent, DestroyComponent>().NoneOf(M::Of<NameComponent>()), {placed}},
        {M::AllOf<NameComponent>().AnyOf(M::Of<PositionComponent>(), M::Of<DestroyComponent>()),
         {both, doomed}},
    };
    for (const Case& c : cases) {
        std::vector<TestEntity*> matched;
        for (TestEntity* entity : context.GetEntities())
            if (c.matcher.Matches(*entity)) matched.push_back(entity);
        EXPECT_EQ(matched, c.matches) << c.matcher.ToString();
        std::vector<TestEntity*> members;
        context.GetGroup(c.matcher).GetEntities(members);
        EXPECT_EQ(members, c.matches) << c.matcher.ToString();
    }
}

TEST(MatcherTest, EqualIndexSetsAreOneMatcherWithOneGroup) {
    TestContext context;
    // Indices follow the order of TestComponents: 1 is IdComponent and 4 is PositionComponent.
    // Order and repeats drop out, so {4, 1} and {1, 4, 4} are the same set.
    const Matcher a = AllOf({4, 1});
    const Matcher b = AllOf({1, 4, 4});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == AnyOf({1, 4}));
    EXPECT_FALSE(a == AllOf({1, 4}).NoneOf({0}));
    EXPECT_EQ(a, AllOf(M::Of<IdComponent>(), M::Of<PositionComponent>()));

    int created = 0;
    const auto counted =
        context.OnGroupCreated.Connect([&](eng::ecs::Context&, eng::ecs::Group&) { ++created; });
    // GetGroup is called four times here but with two distinct matchers, so the counter ends at 2.
    EXPECT_EQ(&context.GetGroup(a), &context.GetGroup(b));
    EXPECT_NE(&context.GetGroup(a), &context.GetGroup(AnyOf({1, 4})));
    EXPECT_EQ(created, 2);
}

TEST(MatcherTest, ToStringUsesTheContextsComponentNames) {
    const Matcher living = M::AllOf<PositionComponent, IdComponent>().NoneOf(M::Of<DestroyComponent>());
    // Names come out in index order, not in the order given, and without their Component suffix.
    EXPECT_EQ(living.ToString(), "AllOf(Id, Position).NoneOf(Destroy)");
    const Matcher shown = M::AnyOf<Visible, NameComponent>();
    EXPECT_EQ(shown.ToString(), "AnyOf(Name, Visible)");
    // A matcher built from bare indices has no names to show and prints the numbers.
    EXPECT_EQ(AllOf({4}).NoneOf({0}).ToString(), "AllOf(4).NoneOf(0)");
}

TEST(MatcherTest, UnusableMatchersAreRefused) {
    TestContext context;
    // An exclusion alone is not enough to form a group.
    EXPECT_THROW((void)context.GetGroup(Matcher().NoneOf({1})), EcsError);
    // Six components have the indices 0 to 5, so 6 is out of range.
    EXPECT_THROW((void)context.GetGroup(AllOf({6})), EcsError);
    // A matcher that already names two components cannot be merged into another.
    EXPECT_THROW((void)AllOf(M::AnyOf<IdComponent, NameComponent>()), EcsError);
}

} // namespace
} // namespace ecstest
