/*
 * Follows entities from a component change, through a collector, into a reactive system's run.
 * GetTrigger supplies the collector, Filter decides at run time what still counts, and Execute
 * gets the survivors as one vector. The tests watch retain counts closely, because a collected
 * entity is held until the run is over, even if that run throws. The multi-context case uses
 * SweepSystem, which draws on two collectors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::Collector;
using eng::ecs::IExecuteSystem;

// Hears of names being given and keeps what it was handed.
class NamingSystem final : public eng::ecs::ReactiveSystem<NamingSystem, TestEntity> {
public:
    explicit NamingSystem(TestContext& context) : ReactiveSystem(context) {}
    static std::unique_ptr<Collector> GetTrigger(TestContext& context) {
        return context.CreateCollector(Match<NameComponent>());
    }

    std::vector<std::vector<TestEntity*>> runs;
    std::vector<int> retainCounts;
    // Starts at -1 so that a run which saw an empty collector (0) differs from no run at all.
    int collectedDuringRun = -1;
    bool fail = false;

protected:
    bool Filter(TestEntity& entity) override { return entity.Has<NameComponent>(); }
    void Execute(const std::vector<TestEntity*>& entities) override {
        runs.push_back(entities);
        collectedDuringRun = GetCollector().Count();
        for (TestEntity* entity : entities)
            retainCounts.push_back(entity->RetainCount());
        if (fail) {
            // The entity is destroyed while the system still retains it, so it can go back to the
            // context for reuse only once the throwing run releases it.
            entities.front()->Destroy();
            throw std::runtime_error("system failed");
        }
    }
};

// Calls through the interface because the system's own Execute(entities) is protected and hides
// the overload without arguments.
void RunOnce(IExecuteSystem& system) { system.Execute(); }

TEST(ReactiveSystemTest, ARunHandsEachCollectedEntityOnceAndOnlyWhenSomethingWasCollected) {
    TestContext context;
    NamingSystem system(context);
    RunOnce(system);
    EXPECT_TRUE(system.runs.empty());

    TestEntity* first = context.CreateEntity();
    TestEntity* second = context.CreateEntity();
    first->Add<NameComponent>("a");
    second->Add<NameComponent>("b");
    // A second change to an entity already collected must not list it twice or move it behind
    // second.
    first->Replace<NameComponent>("a again");
    RunOnce(system);
    // Nothing has changed since the previous run, so this call must not reach Execute; runs stays
    // at one entry.
    RunOnce(system);

    ASSERT_EQ(system.runs.size(), 1u);
    EXPECT_EQ(system.runs[0], (std::vector<TestEntity*>{first, second}));
    EXPECT_EQ(system.collectedDuringRun, 0);                  // cleared before Execute
    EXPECT_EQ(system.retainCounts, (std::vector<int>{1, 1})); // held by the system alone
    EXPECT_EQ(first->RetainCount(), 0);
    EXPECT_EQ(second->RetainCount(), 0);
}

TEST(ReactiveSystemTest, FilterDropsAnEntityThatLostItsComponentBeforeTheRun) {
    TestContext context;
    NamingSystem system(context);
    TestEntity* renamed = context.CreateEntity();
    TestEntity* unnamed = context.CreateEntity();
    renamed->Add<NameComponent>("a");
    unnamed->Add<NameComponent>("b");
    // The entity was collected when it got its name; by the time of the run Filter finds no
    // NameComponent and leaves it out, yet its retain must still be given back.
    unnamed->Remove<NameComponent>();

    RunOnce(system);

    ASSERT_EQ(system.runs.size(), 1u);
    EXPECT_EQ(system.runs[0], std::vector<TestEntity*>{renamed});
    EXPECT_EQ(unnamed->RetainCount(), 0);
}

TEST(ReactiveSystemTest, RetainedEntitiesAreReleasedWhenExecuteThrows) {
    TestContext context;
    NamingSystem system(context);
    TestEntity* first = context.CreateEntity();
    TestEntity* second = context.CreateEntity();
    first->Add<NameComponent>("a");
    second->Add<NameComponent>("b");
    system.fail = true;

    EXPECT_THROW(RunOnce(system), std::runtime_error);

    EXPECT_EQ(first->RetainCount(), 0);
    EXPECT_EQ(second->RetainCount(), 0);
    EXPECT_EQ(system.GetCollector().Count(), 0);
    // Getting the same pointer back shows that first returned to the context's pool.
    EXPECT_EQ(context.CreateEntity(), first); // destroyed in the run, parked at its release
    system.fail = false;
    // The failed run had already emptied the collector, so its entities are not handed out again
    // and runs keeps its single entry.
    RunOnce(system);
    EXPECT_EQ(system.runs.size(), 1u);
}

TEST(ReactiveSystemTest, ToStringNamesTheSystemClass) {
    TestContext context;
    const NamingSystem system(context);
    EXPECT_EQ(system.ToString(), "ReactiveSystem(NamingSystem)");
}

class AgentTriggeredSystem final : public eng::ecs::ReactiveSystem<AgentTriggeredSystem, TestEntity> {
public:
    explicit AgentTriggeredSystem(AgentContext& agents) : ReactiveSystem(agents) {}
    // The collector watches AgentEntity while the system is declared for TestEntity. The mismatch
    // surfaces as an EcsError from the constructor, before any run.
    static std::unique_ptr<Collector> GetTrigger(AgentContext& agents) {
        return agents.CreateCollector(eng::ecs::Matchers<AgentEntity>::Of<PositionComponent>());
    }

protected:
    bool Filter(TestEntity&) override { return true; }
    void Execute(const std::vector<TestEntity*>&) override {}
};

TEST(ReactiveSystemTest, ATriggerOverAnotherEntityClassIsRefused) {
    AgentContext agents;
    EXPECT_THROW(AgentTriggeredSystem system(agents), eng::ecs::EcsError);
}

TEST(MultiReactiveSystemTest, GoesThroughTheCollectorsInTriggerOrderAndExecutesOnce) {
    TestContexts contexts;
    SweepSystem system(contexts);
    AgentEntity* agent = contexts.agents.CreateEntity();
    TestEntity* kept = contexts.test.CreateEntity();
    TestEntity* doomed = contexts.test.CreateEntity();
    agent->Set<DestroyComponent>(true);
    kept->Set<DestroyComponent>(true);
    // The entity was collected when the flag went up; IsDestroy is false at the run, so Filter
    // drops it.
    kept->Set<DestroyComponent>(false); // flag cleared again before the run
    doomed->Set<DestroyComponent>(true);

    RunOnce(system);

    ASSERT_EQ(system.runs.size(), 1u);
    // The agent was flagged first but comes last, because SweepSystem::GetTrigger lists the test
    // context's collector ahead of the agents' one.
    EXPECT_EQ(system.runs[0], (std::vector<IDestroyable*>{doomed, agent}));
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_FALSE(doomed->IsEnabled());
    EXPECT_TRUE(kept->IsEnabled());
    EXPECT_EQ(contexts.agents.CreateEntity(), agent); // released after the run
    EXPECT_EQ(system.ToString(), "ReactiveSystem(SweepSystem)");
}

} // namespace
} // namespace ecstest
