/*
 * Tests Collector, which watches groups and gathers the entities that join or leave them until it
 * is cleared. The tests move entities in and out of groups with Add, Replace and Remove, then
 * compare what was gathered. They also follow the retain count, by which a collector keeps a
 * destroyed entity from being reused. The last tests combine several groups and let a collector
 * outlive its context.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::Collector;
using eng::ecs::EcsError;
using eng::ecs::GroupEvent;

// Copies the collected entities into a vector, so comparisons cover their order as well as their
// identity.
std::vector<TestEntity*> Collected(const Collector& collector) {
    return collector.CollectedEntities<TestEntity>().ToVector();
}

TEST(CollectorTest, CollectsWhatTheGroupEventNames) {
    struct Case {
        GroupEvent event;
        std::vector<int> collected; // positions in `entities` below
    };
    // Entity 0 only joins, 1 joins and leaves, 2 only leaves, and 3 does both through Replace.
    // Added therefore gives 0, 1, 3 and Removed gives 1, 2, 3. Entity 1 stays collected under
    // Added although it is no longer a member.
    for (const Case& c : {Case{GroupEvent::Added, {0, 1, 3}}, Case{GroupEvent::Removed, {1, 2, 3}},
                          Case{GroupEvent::AddedOrRemoved, {0, 1, 2, 3}}}) {
        TestContext context;
        std::vector<TestEntity*> entities;
        for (int i = 0; i < 4; ++i)
            entities.push_back(context.CreateEntity());
        // These two join before the collector exists, so that joining is not collected. This is
        // why entity 2 is missing from the Added case.
        entities[2]->Add<NameComponent>("member before");
        entities[3]->Add<NameComponent>("member before");
        const auto collector = context.CreateCollector(Match<NameComponent>(), c.event);

        entities[0]->Add<NameComponent>("joins");
        entities[1]->Add<NameComponent>("joins");
        entities[1]->Remove<NameComponent>(); // and leaves
        entities[2]->Remove<NameComponent>();
        entities[3]->Replace<NameComponent>("replaced: leaves and joins");

        std::vector<TestEntity*> expected;
        for (const int i : c.collected)
            expected.push_back(entities[static_cast<size_t>(i)]);
        EXPECT_EQ(Collected(*collector), expected) << static_cast<int>(c.event);
    }
}

TEST(CollectorTest, CollectsEachEntityOnceAndRetainsItWhileCollected) {
    TestContext context;
    const auto collector = context.CreateCollector(Match<NameComponent>());
    TestEntity* entity = context.CreateEntity();
    entity->Add<NameComponent>("a");
    entity->Replace<NameComponent>("b");
    entity->Replace<NameComponent>("c");
    // Three changes make one entry and one retain, so a single clear is enough to let the entity
    // go.
    EXPECT_EQ(collector->Count(), 1);
    EXPECT_EQ(entity->RetainCount(), 1);

    entity->Destroy(); // still held by the collector: not reused yet
    EXPECT_NE(context.CreateEntity(), entity);
    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->Count(), 0);
    EXPECT_EQ(entity->RetainCount(), 0);
    // With the last retain gone, the destroyed entity is handed out again, at the same address.
    EXPECT_EQ(context.CreateEntity(), entity);
}

TEST(CollectorTest, DeactivateDropsWhatWasCollectedAndStopsCollecting) {
    TestContext context;
    const auto collector = context.CreateCollector(Match<NameComponent>());
    TestEntity* first = context.CreateEntity();
    first->Add<NameComponent>("a");

    collector->Deactivate();
    EXPECT_EQ(collector->Count(), 0);
    EXPECT_EQ(first->RetainCount(), 0);
    TestEntity* second = context.CreateEntity();
    second->Add<NameComponent>("b");
    EXPECT_EQ(collector->Count(), 0);

    // Activating does not catch up on current members: second, named while the collector was off,
    // stays out. Replacing the name of first counts as a new joining and is collected.
    collector->Activate();
    first->Replace<NameComponent>("c");
    EXPECT_EQ(Collected(*collector), std::vector<TestEntity*>{first});
}

TEST(CollectorTest, CollectsFromSeveralGroupsOfOneContext) {
    TestContexts contexts;
    auto& names = contexts.test.GetGroup(Match<NameComponent>());
    auto& places = contexts.test.GetGroup(Match<PositionComponent>());
    // Each group is paired with its own event: joining counts for names, leaving for places.
    Collector collector({{&names, GroupEvent::Added}, {&places, GroupEvent::Removed}});
    TestEntity* placed = contexts.test.CreateEntity();
    placed->Add<PositionComponent>(0.0f, 0.0f);
    TestEntity* named = contexts.test.CreateEntity();
    named->Add<NameComponent>("n");
    placed->Remove<PositionComponent>();
    // The entity called placed was created first but comes last, because its earlier joining of
    // places is not watched. The result follows the order of collecting, not of creation.
    EXPECT_EQ(Collected(collector), (std::vector<TestEntity*>{named, placed}));

    auto& agents = contexts.agents.GetGroup(eng::ecs::Matchers<AgentEntity>::Of<PositionComponent>());
    // Groups of two different contexts cannot feed one collector; the constructor refuses them.
    EXPECT_THROW(Collector({{&names, GroupEvent::Added}, {&agents, GroupEvent::Added}}), EcsError);
}

// The entities a collector still holds go with their context; the collector's teardown afterwards
// must not release them. Run apart: a release into freed memory (which the sanitizers stop at)
// shows as a failed exit here instead of taking the test program down.
TEST(CollectorTest, OutlivingItsContextIsHarmless) {
    // Exit code 2 means the setup did not hold, and 0 means the teardown got through. _Exit ends
    // the process at once without running static destructors, so nothing later can change the
    // result.
    const auto outlive = [] {
        std::unique_ptr<Collector> collector;
        {
            TestContext context;
            collector = context.CreateCollector(Match<NameComponent>());
            TestEntity* entity = context.CreateEntity();
            entity->Add<NameComponent>("n");
            // The context goes while the collector holds an entity, or nothing is shown.
            if (collector->Count() != 1 || entity->RetainCount() != 1) std::_Exit(2);
        }
        // The step under test: by now the context is gone, and the entity the collector was
        // holding went with it.
        collector.reset();
        std::_Exit(0);
    };
    EXPECT_EXIT(outlive(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace ecstest
