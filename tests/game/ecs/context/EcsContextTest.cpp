/*
 * Drives a whole EcsContext over in-memory storage and a test app whose frames are advanced by
 * hand. The tests follow a world through its life: entities of the numbered contexts get ids from
 * one counter as they are created, systems run with the frames once Initialize was called, and
 * Dispose takes the world down and flushes the storage. The destroy flag serves as the probe,
 * since a flagged entity disappears only if the systems really ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Sources.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/context/IdEntityExtensions.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// Members are built in this order and destroyed in reverse: the app outlives the context, the
// storage exists before ecs takes it, and c refers into ecs.
struct World {
    eng::test::TestApp app;
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    EcsContext ecs{storage, nullptr};
    Contexts& c = ecs.Contexts();
};

// The entity's id, or -1 when it has none.
template <class E> int64_t IdOf(const E* entity) {
    // The branch is chosen at compile time, so the Has call is not instantiated for an entity
    // class whose list lacks IdComponent.
    if constexpr (E::Components::template Contains<IdComponent>)
        return entity->template Has<IdComponent>() ? IdEntityExtensions::ID(*entity) : -1;
    else
        return -1;
}

} // namespace

TEST(EcsContextTest, IdsComeFromOneCounterBeforeTheCreatorAddsAnything) {
    World w;
    std::vector<int64_t> seenByLaterListener;
    // Connected after the EcsContext was built, so it runs later than the numbering and already
    // finds the id: the building is recorded as 2, not as -1.
    auto listener = w.c.building.OnEntityCreated.Connect([&](eng::ecs::Context&, eng::ecs::Entity& e) {
        seenByLaterListener.push_back(IdOf(&static_cast<BuildingEntity&>(e)));
    });

    AgentEntity* agent = w.c.agent.CreateEntity();
    BuildingEntity* building = w.c.building.CreateEntity();
    LocationEntity* location = w.c.location.CreateEntity();
    EXPECT_EQ(IdOf(agent), 1);
    EXPECT_EQ(IdOf(building), 2);
    EXPECT_EQ(IdOf(location), 3);
    // The id is the one component a new building has when CreateEntity returns.
    EXPECT_EQ(building->ComponentCount(), 1);
    EXPECT_EQ(seenByLaterListener, std::vector<int64_t>{2});
    EXPECT_EQ(GetEntityWithId(w.c.building, 2), building);

    // The other numbered contexts take the next ids.
    EXPECT_EQ(IdOf(w.c.colonists.CreateEntity()), 4);
    EXPECT_EQ(IdOf(w.c.colonistsStats.CreateEntity()), 5);
    EXPECT_EQ(IdOf(w.c.bear.CreateEntity()), 6);
    EXPECT_EQ(IdOf(w.c.resourceManufacturer.CreateEntity()), 7);
    EXPECT_EQ(IdOf(w.c.resourceProcessor.CreateEntity()), 8);
    EXPECT_EQ(IdOf(w.c.thing.CreateEntity()), 9);
}

TEST(EcsContextTest, EntitiesOfTheOtherContextsGetNoId) {
    World w;
    const std::vector<std::pair<const char*, std::function<eng::ecs::Entity*()>>> unnumbered = {
        {"Bed", [&] { return w.c.bed.CreateEntity(); }},
        {"ColonistsStatus", [&] { return w.c.colonistsStatus.CreateEntity(); }},
        {"ColonistsAffectors", [&] { return w.c.colonistsAffectors.CreateEntity(); }},
        {"AgentView", [&] { return w.c.agentView.CreateEntity(); }},
        {"ResourcesBuffer", [&] { return w.c.resourcesBuffer.CreateEntity(); }},
        {"TaskRequest", [&] { return w.c.taskRequest.CreateEntity(); }},
        {"UpgradeProcessor", [&] { return w.c.upgradeProcessor.CreateEntity(); }},
    };
    // A count of 0 rules out an id as well as anything else added at creation.
    for (const auto& [name, create] : unnumbered)
        EXPECT_EQ(create()->ComponentCount(), 0) << name;
    EXPECT_EQ(IdOf(w.c.agent.CreateEntity()), 1) << "the counter was not used";
}

TEST(EcsContextTest, EveryLocationWorldCountsFromOne) {
    eng::test::TestApp app;
    for (int load = 0; load < 2; ++load) {
        // A new EcsContext for each load starts a new counter: the agent takes 1 and the building
        // 2 both times.
        EcsContext ecs(std::make_shared<eng::MemoryStorage>(), nullptr);
        ecs.Contexts().agent.CreateEntity();
        EXPECT_EQ(IdOf(ecs.Contexts().building.CreateEntity()), 2);
    }
}

TEST(EcsContextTest, TheRootFeatureRunsOncePerFrameOnlyAfterInitialize) {
    World w;
    BuildingEntity* flaggedEarly = w.c.building.CreateEntity();
    flaggedEarly->Set<DestroyComponent>(true);
    w.app.Frames(2);
    EXPECT_TRUE(flaggedEarly->IsEnabled()) << "frames before Initialize run nothing";

    w.ecs.Initialize();
    // An observer subscribed after the world runs after its root feature in each frame.
    std::vector<bool> aliveDuringFrame;
    BuildingEntity* building = w.c.building.CreateEntity();
    building->Set<DestroyComponent>(true);
    auto after =
        eng::rx::EveryUpdate().Subscribe([&](int64_t) { aliveDuringFrame.push_back(building->IsEnabled()); });
    EXPECT_TRUE(building->IsEnabled());
    w.app.Frame();
    EXPECT_FALSE(building->IsEnabled());
    // One frame gives one entry, and it is false: the root feature had destroyed the building
    // before this observer ran.
    EXPECT_EQ(aliveDuringFrame, std::vector<bool>{false});
    // Flagged before the destroy system existed: it was never collected.
    EXPECT_TRUE(flaggedEarly->IsEnabled());

    TaskRequestEntity* request = w.c.taskRequest.CreateEntity();
    request->Set<DestroyComponent>(true);
    // Runs the systems by hand, with no frame passing; the request flagged just above is destroyed
    // within the call.
    w.ecs.OnTick();
    EXPECT_FALSE(request->IsEnabled());
}

TEST(EcsContextTest, DisposeDestroysTheWorldButTheLocationAndFlushesStorage) {
    World w;
    w.ecs.Initialize();
    std::vector<std::string> disposed;
    ColonistsEntity* colonist = w.c.colonists.CreateEntity();
    BearEntity* bear = w.c.bear.CreateEntity();
    // Release hands the disposable over to the entity's handlers, so the lambda runs when the
    // world is disposed and not at the end of this statement.
    IDisposeHandlersEntityExtensions::PutDisposable(
        colonist, eng::rx::Disposable::Create([&] { disposed.push_back("colonist"); }).Release());
    IDisposeHandlersEntityExtensions::PutDisposable(
        bear, eng::rx::Disposable::Create([&] { disposed.push_back("bear"); }).Release());
    // Kept as base pointers, so that one loop can check entities of eight different contexts.
    const std::vector<eng::ecs::Entity*> destroyed = {w.c.agent.CreateEntity(),
                                                      w.c.bed.CreateEntity(),
                                                      colonist,
                                                      bear,
                                                      w.c.building.CreateEntity(),
                                                      w.c.resourceManufacturer.CreateEntity(),
                                                      w.c.resourceProcessor.CreateEntity(),
                                                      w.c.thing.CreateEntity()};
    LocationEntity* location = w.c.location.CreateEntity();
    ResourcesBufferEntity* buffer = w.c.resourcesBuffer.CreateEntity();
    TaskRequestEntity* request = w.c.taskRequest.CreateEntity();
    w.storage->SetInt("unsaved", 1);

    w.ecs.Dispose();
    for (const eng::ecs::Entity* entity : destroyed)
        EXPECT_FALSE(entity->IsEnabled()) << entity->GetContext().Name();
    EXPECT_EQ(disposed, (std::vector<std::string>{"colonist", "bear"}));
    // The location is flagged for destruction yet stays enabled, while the buffer and the request
    // are left as they were, without even the flag on the buffer.
    EXPECT_TRUE(location->IsEnabled());
    EXPECT_TRUE(location->Is<DestroyComponent>());
    EXPECT_TRUE(buffer->IsEnabled());
    EXPECT_FALSE(buffer->Is<DestroyComponent>());
    EXPECT_TRUE(request->IsEnabled());
    EXPECT_EQ(w.storage->FlushCount(), 1u);

    // Nothing runs any more.
    buffer->Set<DestroyComponent>(true);
    // The flagged buffer outlasts a further frame, and a second Dispose does no second flush: the
    // count stays at 1.
    w.app.Frame();
    w.ecs.Dispose();
    EXPECT_TRUE(buffer->IsEnabled());
    EXPECT_EQ(w.storage->FlushCount(), 1u);
}
