/*
 * Checks the typed accessors of entities: Set and Is for flags, Add, Replace, Remove and Get for
 * components with values, and the calls of the location context for its unique flag. Besides the
 * values, the tests watch which events an entity raises, counted by EventCounts, and which object
 * it holds, compared by address to tell a shared or pooled instance from another one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "game/ecs/contexts/Contexts.h"

namespace game {
namespace {

using eng::ecs::EcsError;

// Counts the component events of one entity.
struct EventCounts {
    // The handlers capture this, so an instance has to stay where it was built; a copy would leave
    // them counting into the old object. It sees only what happens after its construction, which
    // is why the tests build it once the entity has its starting components.
    explicit EventCounts(eng::ecs::Entity& entity)
        : added(entity.OnComponentAdded().Connect([this](eng::ecs::Entity&, int index, void*) {
              ++adds;
              lastIndex = index;
          })),
          replaced(entity.OnComponentReplaced().Connect(
              [this](eng::ecs::Entity&, int, void*, void*) { ++replaces; })),
          removed(entity.OnComponentRemoved().Connect([this](eng::ecs::Entity&, int, void*) { ++removes; })) {
    }
    // The counters are declared before the connections, so they are initialised before a handler
    // can run and are destroyed after the connections.
    int adds = 0;
    int replaces = 0;
    int removes = 0;
    // Stays -1 until a component is added. Only the add handler writes it, so replacing or
    // removing leaves the last added index in place.
    int lastIndex = -1;
    eng::Connection added;
    eng::Connection replaced;
    eng::Connection removed;
};

// googletest builds a new fixture for each test, so no entity is carried over from one test to the
// next.
class EntityAccessorsTest : public ::testing::Test {
protected:
    Contexts contexts;
};

// Set acts only on a change of state. On the status entity, false finds no flag, the first true
// adds it and the second true finds it there, which makes one add and no remove.
TEST_F(EntityAccessorsTest, SettingAFlagToItsValueRaisesNothing) {
    LocationEntity* location = contexts.location.CreateEntity();
    ColonistsStatusEntity* status = contexts.colonistsStatus.CreateEntity();
    const EventCounts locationEvents(*location);
    const EventCounts statusEvents(*status);

    location->Set<TickTimeComponent>(true);
    location->Set<TickTimeComponent>(true);
    status->Set<FrozenStatusComponent>(false);
    status->Set<FrozenStatusComponent>(true);
    status->Set<FrozenStatusComponent>(true);

    EXPECT_TRUE(location->Is<TickTimeComponent>());
    EXPECT_EQ(locationEvents.adds, 1);
    EXPECT_EQ(locationEvents.lastIndex, LocationComponentsLookup::TickTime);
    EXPECT_EQ(statusEvents.adds, 1);
    EXPECT_EQ(statusEvents.removes, 0);

    // The second call finds the flag already gone, so the remove count stays at 1.
    location->Set<TickTimeComponent>(false);
    location->Set<TickTimeComponent>(false);
    EXPECT_EQ(locationEvents.removes, 1);
}

// A flag has no values that differ between entities, so with nothing in the pool both entities
// hold one and the same object. Its address is what GetComponent gives for each.
TEST_F(EntityAccessorsTest, AFlagWithAnEmptyPoolIsTheEntityClassSharedInstance) {
    ResourceManufacturerEntity* first = contexts.resourceManufacturer.CreateEntity();
    ResourceManufacturerEntity* second = contexts.resourceManufacturer.CreateEntity();
    first->Set<WorkComponent>(true);
    second->Set<WorkComponent>(true);

    void* const shared = &ResourceManufacturerEntity::SharedFlag<WorkComponent>();
    EXPECT_EQ(first->GetComponent(ResourceManufacturerComponentsLookup::Work), shared);
    EXPECT_EQ(second->GetComponent(ResourceManufacturerComponentsLookup::Work), shared);
    // The same flag class has its own instance per entity class.
    EXPECT_NE(static_cast<void*>(&ResourceProcessorEntity::SharedFlag<WorkComponent>()), shared);
}

// The refused Add must leave the level at 2 and not at 5. Get and Remove on an absent component
// throw too, rather than giving a default or doing nothing.
TEST_F(EntityAccessorsTest, AddOnAPresentComponentIsRefusedAndKeepsTheValues) {
    BuildingEntity* building = contexts.building.CreateEntity();
    building->Add<UpgradeLevelComponent>(2);
    EXPECT_THROW(building->Add<UpgradeLevelComponent>(5), EcsError);
    EXPECT_EQ(building->Get<UpgradeLevelComponent>().Index, 2);

    EXPECT_THROW((void)building->Get<MaxLevelComponent>(), EcsError);
    EXPECT_THROW(building->Remove<MaxLevelComponent>(), EcsError);
}

TEST_F(EntityAccessorsTest, ReplaceOnAnAbsentComponentAddsIt) {
    BuildingEntity* furnace = contexts.building.CreateEntity();
    const EventCounts events(*furnace);

    furnace->Replace<FurnaceBurnModeComponent>(static_cast<FurnaceMode>(1));
    EXPECT_EQ(events.adds, 1);
    EXPECT_EQ(events.replaces, 0);
    EXPECT_EQ(events.lastIndex, BuildingComponentsLookup::FurnaceBurnMode);
    // Pins the number as well as the constant: 12 is also the index expected for the key
    // "furnace_mode" in a building.
    EXPECT_EQ(events.lastIndex, 12);

    // Replace puts another object on the entity instead of writing into the held one. A reference
    // from an earlier Get therefore does not show the new values.
    const void* const before = &furnace->Get<FurnaceBurnModeComponent>();
    furnace->Replace<FurnaceBurnModeComponent>(static_cast<FurnaceMode>(2));
    EXPECT_EQ(events.replaces, 1);
    EXPECT_NE(static_cast<const void*>(&furnace->Get<FurnaceBurnModeComponent>()), before);
    EXPECT_EQ(furnace->Get<FurnaceBurnModeComponent>().Value, static_cast<FurnaceMode>(2));
}

TEST_F(EntityAccessorsTest, ARecycledComponentObjectHoldsOnlyTheNewValues) {
    ResourcesBufferEntity* wood = contexts.resourcesBuffer.CreateEntity();
    wood->Add<ResourcesCountComponent>(10.5);
    const void* const first = &wood->Get<ResourcesCountComponent>();
    // Replacing 10.5 by 12.0 gives wood another object and returns the first to the pool, where
    // the Add for stone picks it up. The pool is thus shared between entities of the context.
    wood->Replace<ResourcesCountComponent>(12.0);
    ResourcesBufferEntity* stone = contexts.resourcesBuffer.CreateEntity();
    stone->Add<ResourcesCountComponent>(3.0);
    EXPECT_EQ(static_cast<const void*>(&stone->Get<ResourcesCountComponent>()), first); // from the pool
    EXPECT_EQ(stone->Get<ResourcesCountComponent>().Value, 3.0);

    TaskRequestEntity* request = contexts.taskRequest.CreateEntity();
    request->Add<RequestBuildingUpgradeComponent>(std::string("sawmill"),
                                                  RequestBuildingUpgradeComponent::Data{true, -1});
    EXPECT_EQ(request->Get<RequestBuildingUpgradeComponent>().Config.isImmediately, true);
    EXPECT_EQ(request->Get<RequestBuildingUpgradeComponent>().Config.deltaLevel, -1);
    // Only the address is kept, because Remove hands the object back to the pool for reuse.
    const void* const used = &request->Get<RequestBuildingUpgradeComponent>();
    request->Remove<RequestBuildingUpgradeComponent>();
    TaskRequestEntity* next = contexts.taskRequest.CreateEntity();
    next->Add<RequestBuildingUpgradeComponent>(std::string("kitchen"),
                                               RequestBuildingUpgradeComponent::Data{});
    // The earlier use left true and -1 in this object, so a field that Add failed to overwrite
    // would show up in the checks below.
    const auto& recycled = next->Get<RequestBuildingUpgradeComponent>();
    EXPECT_EQ(static_cast<const void*>(&recycled), used);
    EXPECT_EQ(recycled.BuildingKey, "kitchen");
    EXPECT_FALSE(recycled.Config.isImmediately);
    EXPECT_EQ(recycled.Config.deltaLevel, 0);

    next->Replace<ColonistHaveEaten>(int64_t{7}, 0.75f);
    EXPECT_EQ(next->Get<ColonistHaveEaten>().ColonistId, 7);
    EXPECT_EQ(next->Get<ColonistHaveEaten>().SatietyDelta, 0.75f);
}

// Get returns a reference to the held object, so an edit through it is seen by the next Get.
// Listeners hear nothing of such an edit; Replace is the call that raises an event.
TEST_F(EntityAccessorsTest, GettersHandOutTheHeldObjectWithoutAnEvent) {
    ColonistsAffectorsEntity* affectors = contexts.colonistsAffectors.CreateEntity();
    affectors->Add<ColonistMovementSpeedAffectorComponent>(std::map<std::string, float>{});
    const EventCounts events(*affectors);
    affectors->Get<ColonistMovementSpeedAffectorComponent>().Affectors["Frozen"] = 0.5f;
    EXPECT_EQ(affectors->Get<ColonistMovementSpeedAffectorComponent>().Affectors.at("Frozen"), 0.5f);
    // The counters only go up, so a sum of zero means that each of them is zero.
    EXPECT_EQ(events.adds + events.replaces + events.removes, 0);
}

TEST_F(EntityAccessorsTest, TheLocationFlagIsUniqueInItsContext) {
    EXPECT_FALSE(contexts.location.IsLocation());
    EXPECT_EQ(contexts.location.GetLocationEntity(), nullptr);

    // The second call finds the flagged entity and creates no other, so the count stays at 1.
    contexts.location.SetLocation(true);
    contexts.location.SetLocation(true);
    EXPECT_EQ(contexts.location.Count(), 1);
    LocationEntity* location = contexts.location.GetLocationEntity();
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->Is<LocationComponent>());
    EXPECT_TRUE(contexts.location.IsLocation());

    // Clearing the flag destroys the whole entity, not just its component. Clearing it again with
    // no such entity present does nothing.
    contexts.location.SetLocation(false);
    EXPECT_FALSE(location->IsEnabled());
    EXPECT_FALSE(contexts.location.IsLocation());
    contexts.location.SetLocation(false);
    EXPECT_EQ(contexts.location.Count(), 0);

    // Setting the flag on entities directly does not enforce that it is unique. The clash surfaces
    // in the getter, which throws instead of choosing one of the two.
    contexts.location.CreateEntity()->Set<LocationComponent>(true);
    contexts.location.CreateEntity()->Set<LocationComponent>(true);
    EXPECT_THROW((void)contexts.location.GetLocationEntity(), EcsError);
}

} // namespace
} // namespace game
