/*
 * Checks how entities flagged with DestroyComponent are removed when the system executes. The
 * tests create entities, set the flag and run the system by hand through RunOnce, so the moment of
 * removal is fixed. The outcome is read from IsEnabled and, where handlers matter, from a journal
 * they write while running. Together the tests pin the order of work: dispose handlers first,
 * while the components can still be read, then the destruction; a handler that throws stops the
 * run before either entity in that test is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"
#include "game/ecs/systems/DestroySystem.h"

using namespace game;

namespace {

void RunOnce(DestroySystem& system) { system.Execute(); }

// Flags one new entity of the context, runs the system, and tells whether the entity is gone.
template <class C> bool FlaggedEntityIsDestroyed(Contexts& contexts, C& context) {
    // Built anew for each call and before the flag is set, so the flag changes while the system
    // already exists.
    DestroySystem system(contexts);
    auto* entity = context.CreateEntity();
    entity->template Set<DestroyComponent>(true);
    RunOnce(system);
    // The pointer is read after the run, which relies on the context keeping a destroyed entity's
    // memory readable.
    return !entity->IsEnabled();
}

// Whatever the action captures by reference must live until the disposable has run.
std::shared_ptr<eng::rx::IDisposable> Recording(std::function<void()> action) {
    return eng::rx::Disposable::Create(std::move(action)).Release();
}

} // namespace

TEST(DestroySystemTest, DestroysFlaggedEntitiesOfTheTwelveWatchedContextsOnly) {
    Contexts c;
    struct Case {
        const char* context;
        bool destroyed;
    };
    // All rows share one Contexts. The flagged entities of the last two rows stay alive in it, but
    // each call judges only the entity it created itself.
    const std::vector<std::pair<Case, std::function<bool()>>> cases = {
        {{"Building", true}, [&] { return FlaggedEntityIsDestroyed(c, c.building); }},
        {{"Colonists", true}, [&] { return FlaggedEntityIsDestroyed(c, c.colonists); }},
        {{"Thing", true}, [&] { return FlaggedEntityIsDestroyed(c, c.thing); }},
        {{"Agent", true}, [&] { return FlaggedEntityIsDestroyed(c, c.agent); }},
        {{"AgentView", true}, [&] { return FlaggedEntityIsDestroyed(c, c.agentView); }},
        {{"ResourcesBuffer", true}, [&] { return FlaggedEntityIsDestroyed(c, c.resourcesBuffer); }},
        {{"ResourceManufacturer", true}, [&] { return FlaggedEntityIsDestroyed(c, c.resourceManufacturer); }},
        {{"TaskRequest", true}, [&] { return FlaggedEntityIsDestroyed(c, c.taskRequest); }},
        {{"UpgradeProcessor", true}, [&] { return FlaggedEntityIsDestroyed(c, c.upgradeProcessor); }},
        {{"ResourceProcessor", true}, [&] { return FlaggedEntityIsDestroyed(c, c.resourceProcessor); }},
        {{"Bear", true}, [&] { return FlaggedEntityIsDestroyed(c, c.bear); }},
        {{"Bed", true}, [&] { return FlaggedEntityIsDestroyed(c, c.bed); }},
        {{"Location", false}, [&] { return FlaggedEntityIsDestroyed(c, c.location); }},
        {{"ColonistsStats", false}, [&] { return FlaggedEntityIsDestroyed(c, c.colonistsStats); }},
    };
    // Entities are created here, when the stored function is called, not while the table is built.
    for (const auto& [expected, run] : cases)
        EXPECT_EQ(run(), expected.destroyed) << expected.context;
}

TEST(DestroySystemTest, DisposeHandlersRunOnceInOrderBeforeAnyComponentIsRemoved) {
    Contexts contexts;
    DestroySystem system(contexts);
    std::vector<std::string> journal;
    ColonistsEntity* colonist = contexts.colonists.CreateEntity();
    colonist->Add<KeyComponent>("c-1");
    BearEntity* bear = contexts.bear.CreateEntity();
    bear->Add<PositionComponent>(eng::Vector3{});
    for (const char* name : {"first", "second"})
        IDisposeHandlersEntityExtensions::PutDisposable(
            colonist, Recording([&journal, colonist, name] {
                // The suffix is worked out when the handler runs, so "+key" proves that
                // KeyComponent was still on the colonist at that moment.
                journal.push_back(std::string(name) + (colonist->Has<KeyComponent>() ? "+key" : "-key"));
            }));
    IDisposeHandlersEntityExtensions::PutDisposable(
        bear, Recording([&journal, bear] {
            journal.push_back(bear->Has<PositionComponent>() ? "bear+position" : "bear-position");
        }));

    colonist->Set<DestroyComponent>(true);
    bear->Set<DestroyComponent>(true);
    RunOnce(system);
    // The colonist's handlers run in the order they were put, and the bear's follows because its
    // context is handled later.
    EXPECT_EQ(journal, (std::vector<std::string>{"first+key", "second+key", "bear+position"}));
    EXPECT_FALSE(colonist->IsEnabled());
    EXPECT_FALSE(bear->IsEnabled());
    // A second run must not dispose again, so the journal stays at three entries.
    RunOnce(system);
    EXPECT_EQ(journal.size(), 3u);
}

TEST(DestroySystemTest, AFlagClearedBeforeTheRunLeavesTheEntityAlive) {
    Contexts contexts;
    DestroySystem system(contexts);
    TaskRequestEntity* request = contexts.taskRequest.CreateEntity();
    request->Set<DestroyComponent>(true);
    // The flag's value at the time of the run decides, not the fact that it was once raised.
    request->Set<DestroyComponent>(false);
    RunOnce(system);
    EXPECT_TRUE(request->IsEnabled());
}

TEST(DestroySystemTest, AThrowingDisposableEndsTheRunWithTheEntityIntact) {
    Contexts contexts;
    DestroySystem system(contexts);
    ColonistsEntity* colonist = contexts.colonists.CreateEntity();
    colonist->Add<KeyComponent>("c-1");
    IDisposeHandlersEntityExtensions::PutDisposable(colonist,
                                                    Recording([] { throw std::runtime_error("broken"); }));
    ThingEntity* thing = contexts.thing.CreateEntity(); // collected after the colonists
    colonist->Set<DestroyComponent>(true);
    thing->Set<DestroyComponent>(true);

    // The exception leaves Execute. The colonist keeps its key because its handlers come before
    // its destruction, and the thing survives because its turn had not come.
    EXPECT_THROW(RunOnce(system), std::runtime_error);
    EXPECT_TRUE(colonist->IsEnabled());
    EXPECT_TRUE(colonist->Has<KeyComponent>());
    EXPECT_TRUE(thing->IsEnabled());
}
