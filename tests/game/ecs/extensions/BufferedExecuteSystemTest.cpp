/*
 * Shows that a system walking a group through its buffer is not disturbed by what it changes on
 * the way. The system here copies the group's members into Buffer, then removes and adds keys
 * during the walk; the tests compare what it visited and check that TearDown drops the copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"

using namespace game;

namespace {

// Visits the buildings that have a key. The first visit of a run changes the group under the walk:
// every other member loses its key and a new building gets one.
class ReshuffleSystem final : public BufferedExecuteSystem<BuildingEntity> {
public:
    explicit ReshuffleSystem(Contexts& contexts)
        : BufferedExecuteSystem(8), _contexts(contexts),
          _keyed(contexts.building.GetGroup(BuildingMatcher::Key())) {}

    void Execute() override {
        _keyed.GetEntities(Buffer);
        visited.clear();
        for (BuildingEntity* building : Buffer) {
            visited.push_back(building);
            // The current building is already recorded, so a size above 1 means that this is not
            // the first visit.
            if (visited.size() > 1 || !reshuffle) continue;
            for (BuildingEntity* other : Buffer)
                if (other != building) other->Remove<KeyComponent>();
            joined = _contexts.building.CreateEntity();
            joined->Add<KeyComponent>("joined");
        }
    }

    [[nodiscard]] size_t Buffered() const { return Buffer.size(); }
    std::vector<BuildingEntity*> visited;
    BuildingEntity* joined = nullptr;
    bool reshuffle = true;

private:
    Contexts& _contexts;
    eng::ecs::TypedGroup<BuildingEntity>& _keyed;
};

} // namespace

TEST(BufferedExecuteSystemTest, AWalkVisitsTheGroupAsItWasWhenTheRunBegan) {
    Contexts contexts;
    ReshuffleSystem system(contexts);
    std::vector<BuildingEntity*> buildings;
    for (const char* key : {"a", "b", "c"}) {
        buildings.push_back(contexts.building.CreateEntity());
        buildings.back()->Add<KeyComponent>(key);
    }

    eng::ecs::IExecuteSystem& run = system;
    run.Execute();
    // All three are visited, although b and c lost their keys during the visit of a. The new
    // building waits for the next run, which sees a and joined.
    EXPECT_EQ(system.visited, buildings);

    system.reshuffle = false;
    run.Execute();
    EXPECT_EQ(system.visited, (std::vector<BuildingEntity*>{buildings[0], system.joined}));
}

TEST(BufferedExecuteSystemTest, TearDownEmptiesTheBuffer) {
    Contexts contexts;
    ReshuffleSystem system(contexts);
    system.reshuffle = false;
    contexts.building.CreateEntity()->Add<KeyComponent>("a");
    system.Execute();
    EXPECT_EQ(system.Buffered(), 1u);
    // The buffer still holds its pointer after a run; TearDown is what lets go of it.
    system.TearDown();
    EXPECT_EQ(system.Buffered(), 0u);
}
