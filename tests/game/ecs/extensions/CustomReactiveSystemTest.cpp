/*
 * Pins down how a reactive system gathers buildings whose upgrade level was added or replaced,
 * filters them and hands them to its own Execute in one batch. The recording system notes the
 * batches and the retain counts during them, so the tests can tell what was delivered, what was
 * dropped and whether collected entities were released afterwards. The cases cover repeated
 * changes, removal before the run, a failing run, switching off and on, and a context that is
 * destroyed first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

using namespace game;

namespace {

// Records each run's entities and how many owners held each while it ran.
class LevelChangedSystem final : public CustomReactiveSystem<BuildingEntity> {
public:
    explicit LevelChangedSystem(BuildingContext& buildings)
        : CustomReactiveSystem(buildings, BuildingComponentsLookup::UpgradeLevel) {}

    std::vector<std::vector<BuildingEntity*>> runs;
    std::vector<int> retainCounts;
    bool throws = false;

protected:
    // Records before it may throw, so a failing run counts in runs as well.
    void Execute(const std::vector<BuildingEntity*>& buildings) override {
        runs.push_back(buildings);
        for (BuildingEntity* building : buildings)
            retainCounts.push_back(building->RetainCount());
        if (throws) throw std::runtime_error("system failed");
    }
};

// Calls through the base interface, because the Execute with a parameter declared in
// LevelChangedSystem hides the one without.
void RunOnce(eng::ecs::IExecuteSystem& system) { system.Execute(); }

} // namespace

TEST(CustomReactiveSystemTest, AnEntityAddedAndReplacedInOneFrameIsHandedOnOnce) {
    Contexts contexts;
    LevelChangedSystem system(contexts.building);
    BuildingEntity* building = contexts.building.CreateEntity();
    // Both changes concern the same building, yet the batch holds it once.
    building->Add<UpgradeLevelComponent>(0);
    building->Replace<UpgradeLevelComponent>(1);
    RunOnce(system);
    ASSERT_EQ(system.runs.size(), 1u);
    EXPECT_EQ(system.runs[0], (std::vector<BuildingEntity*>{building}));
    // Retained by the system while it ran (the group's own retain aside), released after.
    const int groupRetains = building->RetainCount();
    EXPECT_EQ(system.retainCounts[0], groupRetains + 1);

    RunOnce(system);
    EXPECT_EQ(system.runs.size(), 1u) << "nothing collected since: Execute(entities) is not called";
}

TEST(CustomReactiveSystemTest, AnEntityThatLostTheComponentBeforeTheRunIsFilteredOut) {
    Contexts contexts;
    LevelChangedSystem system(contexts.building);
    BuildingEntity* kept = contexts.building.CreateEntity();
    BuildingEntity* lost = contexts.building.CreateEntity();
    const int before = lost->RetainCount();
    lost->Add<UpgradeLevelComponent>(0);
    kept->Add<UpgradeLevelComponent>(0);
    // The filter is applied when the system runs: the building was collected on Add but no longer
    // has the component by then.
    lost->Remove<UpgradeLevelComponent>();
    RunOnce(system);
    ASSERT_EQ(system.runs.size(), 1u);
    EXPECT_EQ(system.runs[0], (std::vector<BuildingEntity*>{kept}));
    // Filtered-out entities must be released too, or their retain count would grow with such
    // changes.
    EXPECT_EQ(lost->RetainCount(), before);

    lost->Add<UpgradeLevelComponent>(0);
    lost->Remove<UpgradeLevelComponent>();
    RunOnce(system);
    EXPECT_EQ(system.runs.size(), 1u) << "only filtered-out entities: no call";
}

TEST(CustomReactiveSystemTest, AFailingRunStillClearsTheCollectorAndReleasesItsEntities) {
    Contexts contexts;
    LevelChangedSystem system(contexts.building);
    BuildingEntity* building = contexts.building.CreateEntity();
    const int before = building->RetainCount();
    building->Add<UpgradeLevelComponent>(0);
    // Taken while the collector holds the building; the later check against before shows that
    // there was a retain to release.
    const int collected = building->RetainCount();
    system.throws = true;
    EXPECT_THROW(RunOnce(system), std::runtime_error);
    EXPECT_GT(collected, before);
    EXPECT_EQ(building->RetainCount(), before);
    system.throws = false;
    RunOnce(system);
    // Still 1, which is the run that threw: its entity is not delivered a second time.
    EXPECT_EQ(system.runs.size(), 1u);
}

TEST(CustomReactiveSystemTest, DeactivateStopsCollectingUntilActivate) {
    Contexts contexts;
    LevelChangedSystem system(contexts.building);
    BuildingEntity* building = contexts.building.CreateEntity();
    building->Add<UpgradeLevelComponent>(0);
    // Deactivate also drops what was collected, so level 0 is lost along with level 1. Level 2
    // goes with Clear, and level 3 is the first to be delivered.
    system.Deactivate();
    building->Replace<UpgradeLevelComponent>(1);
    RunOnce(system);
    EXPECT_TRUE(system.runs.empty());

    system.Activate();
    building->Replace<UpgradeLevelComponent>(2);
    system.Clear();
    RunOnce(system);
    EXPECT_TRUE(system.runs.empty());
    building->Replace<UpgradeLevelComponent>(3);
    RunOnce(system);
    EXPECT_EQ(system.runs.size(), 1u);
}

TEST(CustomReactiveSystemTest, NamesItselfAfterTheConcreteClass) {
    Contexts contexts;
    const LevelChangedSystem system(contexts.building);
    EXPECT_EQ(system.ToString(), "ReactiveSystem(LevelChangedSystem)");
    EXPECT_EQ(system.ToString(), "ReactiveSystem(LevelChangedSystem)");
    EXPECT_FALSE(system.Filter(*contexts.building.CreateEntity()));
}

// A system can outlive the contexts it collects from (features are torn down after the world in
// some orders): holding collected entities then, it must not release them into the freed context.
// Run apart, so that the sanitizers' stop at such a release shows as a failed exit.
TEST(CustomReactiveSystemTest, OutlivingItsContextWhileHoldingEntitiesIsHarmless) {
    // Runs in the child process of the death test. Exit code 2 means that the collector held
    // nothing, and 0 that both objects were destroyed; _Exit ends the process without static
    // destructors or atexit handlers, which could change the result.
    const auto outlive = [] {
        auto contexts = std::make_unique<Contexts>();
        auto system = std::make_unique<LevelChangedSystem>(contexts->building);
        BuildingEntity* building = contexts->building.CreateEntity();
        const int before = building->RetainCount();
        building->Add<UpgradeLevelComponent>(0);
        // The context goes while the system's collector holds the entity, or nothing is shown.
        if (building->RetainCount() <= before) std::_Exit(2);
        contexts.reset();
        system.reset();
        std::_Exit(0);
    };
    EXPECT_EXIT(outlive(), ::testing::ExitedWithCode(0), "");
}
