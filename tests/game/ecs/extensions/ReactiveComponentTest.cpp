/*
 * Follows one component of an entity as an observable value: a pointer to the current component,
 * or null while there is none. Watch records what a subscriber receives, and the tests replace,
 * remove, destroy and dispose around it to fix how many values arrive and when the stream
 * completes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/extensions/EntityExtensions.h"

using namespace game;

namespace {

using Level = UpgradeLevelComponent;

// Every value a subscriber was given, and whether it was completed.
struct Watch {
    // Pointers as received, not copies, so an entry tells which object was current and not what it
    // held then.
    std::vector<const Level*> values;
    bool completed = false;
    // Declared last: subscribing delivers the current component at once, so values and completed
    // must already exist.
    eng::rx::Subscription subscription;

    // The callbacks capture this, so a Watch must stay where it was built.
    explicit Watch(const ReactiveComponent<Level>& level)
        : subscription(level.Value().Subscribe([this](const Level* value) { values.push_back(value); },
                                               [this] { completed = true; })) {}
};

} // namespace

TEST(ReactiveComponentTest, FollowsTheComponentThroughReplaceAndRemove) {
    Contexts contexts;
    BuildingEntity* building = contexts.building.CreateEntity();
    building->Add<Level>(1);
    const auto level = EntityExtensions::ReactiveComponent<Level>(*building);
    ASSERT_NE(level->Value().Value(), nullptr);
    EXPECT_EQ(level->Value().Value(), &building->Get<Level>());

    Watch watch(*level);
    building->Replace<Level>(1); // equal fields, a new object: still told
    const Level* replaced = &building->Get<Level>();
    building->Set<Visible>(true); // another component: nothing
    building->Add<KeyComponent>("b");
    building->Remove<Level>();
    // Three values: the one at subscription, the replaced component and null for the removal. The
    // Visible and Key changes add none.
    ASSERT_EQ(watch.values.size(), 3u);
    EXPECT_NE(watch.values[0], nullptr) << "the current component comes on subscription";
    EXPECT_EQ(watch.values[1], replaced);
    EXPECT_EQ(watch.values[1]->Index, 1);
    EXPECT_EQ(watch.values[2], nullptr);
}

TEST(ReactiveComponentTest, AnEntityWithoutTheComponentHoldsNullUntilOneIsAdded) {
    Contexts contexts;
    BuildingEntity* building = contexts.building.CreateEntity();
    const auto level = EntityExtensions::ReactiveComponent<Level>(*building);
    Watch watch(*level);
    building->Add<Level>(4);
    ASSERT_EQ(watch.values.size(), 2u);
    EXPECT_EQ(watch.values[0], nullptr);
    EXPECT_EQ(watch.values[1]->Index, 4);
}

TEST(ReactiveComponentTest, DestroyingTheEntityTurnsTheValueNullWhileTheEntityIsStillInItsContext) {
    Contexts contexts;
    BuildingEntity* building = contexts.building.CreateEntity();
    building->Add<Level>(2);
    const auto level = EntityExtensions::ReactiveComponent<Level>(*building);
    bool stillInContext = false;
    // Asks the context from within the callback, because the order matters: null is published
    // before the entity leaves its context.
    auto watch = level->Value().Subscribe([&](const Level* value) {
        if (!value) stillInContext = contexts.building.HasEntity(building);
    });
    building->Destroy();
    EXPECT_EQ(level->Value().Value(), nullptr);
    EXPECT_TRUE(stillInContext);
}

TEST(ReactiveComponentTest, AfterDisposeNothingIsPublishedAndSubscribersAreCompleted) {
    Contexts contexts;
    BuildingEntity* building = contexts.building.CreateEntity();
    building->Add<Level>(1);
    const auto level = EntityExtensions::ReactiveComponent<Level>(*building);
    Watch watch(*level);
    level->Dispose();
    EXPECT_TRUE(watch.completed);
    // Changes after Dispose reach nobody, and Dispose may be called twice; the single value is the
    // one given at subscription.
    building->Replace<Level>(2);
    building->Remove<Level>();
    level->Dispose();
    EXPECT_EQ(watch.values.size(), 1u);
}

TEST(ReactiveComponentTest, FollowsTheComponentClassAtItsIndexInEachContext) {
    // If both indices were equal, the test could pass even with an index fixed for all contexts.
    static_assert(BuildingComponentsLookup::Key != ColonistsComponentsLookup::Key);
    Contexts contexts;
    ColonistsEntity* colonist = contexts.colonists.CreateEntity();
    const auto key = EntityExtensions::ReactiveComponent<KeyComponent>(*colonist);
    colonist->Add<KeyComponent>("c-1");
    ASSERT_NE(key->Value().Value(), nullptr);
    EXPECT_EQ(key->Value().Value()->Value, "c-1");
}
