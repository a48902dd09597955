/*
 * Takes entities through creation, component changes, destruction, retaining and reuse, and checks
 * the events and errors raised on the way. Each test builds fresh contexts, so creation indices
 * start at 0 and the component pools start empty. It then changes an entity and compares what the
 * connected handlers recorded, or the addresses of component objects, with exact expected values.
 * Addresses matter because destroyed entities and removed components are handed out again later.
 * Handlers write into locals of the test, so the returned connections are held in variables
 * declared after those locals.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::Context;
using eng::ecs::EcsError;
using eng::ecs::Entity;

// Component numbers for the calls that take an index and a void pointer instead of a component
// type.
constexpr int PositionIndex = TestEntity::IndexOf<PositionComponent>;
constexpr int VisibleIndex = TestEntity::IndexOf<Visible>;

// Component events of one entity as text: "added Name", "replaced Position", "removed Visible".
struct EventLog {
    // The three handlers capture this, so a log has to stay where it was built for as long as it
    // is connected. It hears only what happens after its construction; tests that add components
    // first do not see those additions.
    explicit EventLog(Entity& entity) {
        // Copied into each handler, since this local is gone once the constructor returns. The
        // entity itself is held by reference and has to outlive the log's use.
        const auto name = [&entity](int index) {
            return std::string(entity.GetContext().ComponentNames()[index]);
        };
        added = entity.OnComponentAdded().Connect(
            [this, name](Entity&, int i, void*) { lines.push_back("added " + name(i)); });
        removed = entity.OnComponentRemoved().Connect(
            [this, name](Entity&, int i, void*) { lines.push_back("removed " + name(i)); });
        // Replacement handlers get two objects, the previous and the new one; the log keeps only
        // the component's name.
        replaced = entity.OnComponentReplaced().Connect(
            [this, name](Entity&, int i, void*, void*) { lines.push_back("replaced " + name(i)); });
    }
    std::vector<std::string> lines;
    // Declared after lines: members are destroyed in reverse order, so the connections go before
    // the vector their handlers write to.
    eng::Connection added, removed, replaced;
};

// Indices number creations, not objects: the third creation returns the first object again, yet
// gets index 2. The count goes 2, 1, 2 over the same steps.
TEST(EntityTest, CreationIndicesCountFromZeroAndDestroyedEntitiesAreReused) {
    TestContext context;
    TestEntity* first = context.CreateEntity();
    TestEntity* second = context.CreateEntity();
    EXPECT_EQ(first->CreationIndex(), 0);
    EXPECT_EQ(second->CreationIndex(), 1);
    // Gives the first life a component, so that the zero count after reuse shows that nothing was
    // carried over.
    first->Add<NameComponent>("old");

    first->Destroy();
    // The destroyed object can still be asked about itself: it is disabled and out of the context,
    // but its memory stays for the next creation.
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(context.HasEntity(first));
    EXPECT_EQ(context.Count(), 1);

    TestEntity* third = context.CreateEntity();
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->CreationIndex(), 2);
    EXPECT_TRUE(third->IsEnabled());
    EXPECT_EQ(third->ComponentCount(), 0);
    EXPECT_EQ(context.Count(), 2);
}

TEST(EntityTest, ComponentsAddedOnCreationComeBeforeTheCreatorsOwn) {
    TestContext context;
    int64_t lastId = 0;
    // Runs inside CreateEntity, before the caller gets the pointer. The cast holds because this
    // context makes TestEntity objects. The increment comes first, so the ids are 1, 2, 3 for
    // creation indices 0, 1, 2.
    const auto assignIds = context.OnEntityCreated.Connect(
        [&lastId](Context&, Entity& entity) { static_cast<TestEntity&>(entity).Add<IdComponent>(++lastId); });
    std::vector<std::string> joins;
    // Both groups are made before the first entity, so their handlers hear every join in the loop.
    const auto ids = context.GetGroup(Match<IdComponent>())
                         .OnEntityAdded.Connect([&joins](auto&, Entity& entity, int, void*) {
                             joins.push_back("id " + std::to_string(entity.CreationIndex()));
                         });
    const auto names = context.GetGroup(Match<NameComponent>())
                           .OnEntityAdded.Connect([&joins](auto&, Entity& entity, int, void*) {
                               joins.push_back("name " + std::to_string(entity.CreationIndex()));
                           });

    for (int i = 0; i < 3; ++i) {
        TestEntity* entity = context.CreateEntity();
        // Stops the test here if the id is missing, as Get on an absent component throws.
        ASSERT_TRUE(entity->Has<IdComponent>()); // in place before the creator sees the entity
        EXPECT_EQ(entity->Get<IdComponent>().Value, i + 1);
        entity->Add<NameComponent>("n");
    }
    EXPECT_EQ(joins, (std::vector<std::string>{"id 0", "name 0", "id 1", "name 1", "id 2", "name 2"}));
}

// Destroy announces itself first, then takes the components off one by one while the entity still
// belongs to the context, and reports the destruction only after it has left. Handlers can
// therefore still look the entity up during the removals.
TEST(EntityTest, DestroyRemovesComponentsWithEventsBeforeTheEntityLeavesItsContext) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->Add<PositionComponent>(1.0f, 2.0f);
    entity->Add<NameComponent>("bear");
    std::vector<std::string> log;
    // Asked anew at each event, so each log line tells whether the entity was a member at that
    // very moment.
    const auto in = [&context, entity] { return context.HasEntity(entity) ? " (in context)" : " (gone)"; };
    const auto removed = entity->OnComponentRemoved().Connect([&](Entity&, int index, void*) {
        log.push_back("removed " + std::string(context.ComponentNames()[index]) + in());
    });
    // Hears the entity leave when Position goes. Its line comes before the entity's own "removed
    // Position", because groups are updated before the entity's handlers run.
    const auto leftGroup =
        context.GetGroup(Match<PositionComponent>()).OnEntityRemoved.Connect([&](auto&, Entity&, int, void*) {
            log.push_back(std::string("left group") + in());
        });
    const auto will = context.OnEntityWillBeDestroyed.Connect(
        [&](Context&, Entity&) { log.push_back(std::string("will be destroyed") + in()); });
    const auto destroyed = context.OnEntityDestroyed.Connect(
        [&](Context&, Entity&) { log.push_back(std::string("destroyed") + in()); });

    entity->Destroy();

    EXPECT_EQ(log, (std::vector<std::string>{"will be destroyed (in context)", "removed Name (in context)",
                                             "left group (in context)", "removed Position (in context)",
                                             "destroyed (gone)"}));
    // The entity's own handlers went with it: its next life starts without them.
    log.clear();
    TestEntity* reused = context.CreateEntity();
    // The silence checked below means something only if this is the same object the removal
    // handler was connected to.
    ASSERT_EQ(reused, entity);
    reused->Add<NameComponent>("again");
    // The connection variable is still in scope here, so a handler that had outlived Destroy would
    // log this removal.
    reused->Remove<NameComponent>();
    EXPECT_TRUE(log.empty());
}

// Of the five calls only two change the state: the first true adds the flag and the first false
// after it removes it. Clearing a flag that was never set is silent as well.
TEST(EntityTest, SettingAFlagToItsCurrentValueRaisesNothing) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    EventLog events(*entity);

    entity->Set<Visible>(false);
    entity->Set<Visible>(true);
    entity->Set<Visible>(true);
    EXPECT_TRUE(entity->Is<Visible>());
    entity->Set<Visible>(false);
    entity->Set<Visible>(false);
    EXPECT_FALSE(entity->Is<Visible>());

    EXPECT_EQ(events.lines, (std::vector<std::string>{"added Visible", "removed Visible"}));
}

// A flag carries no values, so entities of one class can point to one object instead of each
// getting their own. Equal addresses for two entities are thus expected, and a flag's address does
// not identify its entity.
TEST(EntityTest, FlagsUseTheEntityClassSharedInstanceWhenThePoolIsEmpty) {
    TestContext context;
    AgentContext agents;
    TestEntity* first = context.CreateEntity();
    TestEntity* second = context.CreateEntity();
    first->Set<Visible>(true);
    second->Set<Visible>(true);
    EXPECT_EQ(first->GetComponent(VisibleIndex), &TestEntity::SharedFlag<Visible>());
    EXPECT_EQ(second->GetComponent(VisibleIndex), first->GetComponent(VisibleIndex));

    // The same flag type used by two entity classes gives two shared objects, one per class.
    first->Set<DestroyComponent>(true);
    AgentEntity* agent = agents.CreateEntity();
    agent->Set<DestroyComponent>(true);
    EXPECT_NE(agent->GetComponent(AgentEntity::IndexOf<DestroyComponent>),
              first->GetComponent(TestEntity::IndexOf<DestroyComponent>));
}

// Replace works as "add or replace": with nothing to replace, the entity raises only the added
// event, so a listener for replacements does not hear the first value.
TEST(EntityTest, ReplaceOnAnAbsentComponentAddsItAndRaisesAdded) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    EventLog events(*entity);

    entity->Replace<PositionComponent>(3.0f, 4.0f);

    EXPECT_EQ(events.lines, std::vector<std::string>{"added Position"});
    EXPECT_EQ(entity->Get<PositionComponent>().X, 3.0f);
    EXPECT_EQ(entity->Get<PositionComponent>().Y, 4.0f);
}

TEST(EntityTest, ReplaceReportsBothObjectsAndPoolsThePreviousOne) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->Add<PositionComponent>(1.0f, 2.0f);
    // The address is kept, not the values, because the test follows which object ends up where.
    void* held = &entity->Get<PositionComponent>();
    void* seenPrevious = nullptr;
    void* seenNew = nullptr;
    const auto replaced =
        entity->OnComponentReplaced().Connect([&](Entity&, int index, void* previous, void* next) {
            EXPECT_EQ(index, PositionIndex);
            seenPrevious = previous;
            seenNew = next;
        });

    entity->Replace<PositionComponent>(5.0f, 6.0f);

    EXPECT_EQ(seenPrevious, held);
    EXPECT_EQ(seenNew, &entity->Get<PositionComponent>());
    // The new object is obtained before the old one is given back, so the two differ and a handler
    // can compare old and new values.
    EXPECT_NE(seenNew, held);
    // Exactly one object is in the pool, the previous one; the current object must not be there
    // while the entity holds it.
    EXPECT_EQ(context.ComponentPool(PositionIndex), std::vector<void*>{held});
}

// Passing the held object back is a way to announce a change made in place: the entity and its
// groups report it with the same pointer as previous and next.
TEST(EntityTest, ReplacingWithTheHeldObjectStillRaisesReplaced) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->Add<PositionComponent>(1.0f, 2.0f);
    void* held = &entity->Get<PositionComponent>();
    int updates = 0;
    const auto updated = context.GetGroup(Match<PositionComponent>())
                             .OnEntityUpdated.Connect([&](auto&, Entity&, int, void* previous, void* next) {
                                 EXPECT_EQ(previous, held);
                                 EXPECT_EQ(next, held);
                                 ++updates;
                             });
    // Connected after the Add, so the log holds nothing but the replacement.
    EventLog events(*entity);

    entity->ReplaceComponent(PositionIndex, held);

    EXPECT_EQ(events.lines, std::vector<std::string>{"replaced Position"});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(entity->GetComponent(PositionIndex), held);
    // The held object must not be pooled here, or a later Add could hand it to a second entity
    // while the first still uses it.
    EXPECT_TRUE(context.ComponentPool(PositionIndex).empty());
}

TEST(EntityTest, ARecycledComponentObjectHoldsOnlyTheNewValues) {
    TestContext context;
    TestEntity* first = context.CreateEntity();
    first->Add<PositionComponent>(1.0f, 2.0f);
    // A long text goes in first, so that any part of it left behind would show next to "short".
    first->Add<NameComponent>(std::string(100, 'x'));
    const void* position = &first->Get<PositionComponent>();
    const void* name = &first->Get<NameComponent>();
    first->Remove<PositionComponent>();
    first->Remove<NameComponent>();

    TestEntity* second = context.CreateEntity();
    // Y goes from 2 to 0: a zero has to be written like any other value, not taken to be there
    // already.
    second->Add<PositionComponent>(7.0f, 0.0f);
    // Replace on an absent component draws from the pool just as Add does, so it gets the object
    // that held the long text.
    second->Replace<NameComponent>("short");

    EXPECT_EQ(&second->Get<PositionComponent>(), position);
    EXPECT_EQ(second->Get<PositionComponent>().X, 7.0f);
    EXPECT_EQ(second->Get<PositionComponent>().Y, 0.0f);
    EXPECT_EQ(&second->Get<NameComponent>(), name);
    EXPECT_EQ(second->Get<NameComponent>().Value, "short");
}

// Get returns a reference to the stored object, so writing through it changes the entity without
// anyone being told. Code that relies on update events has to go through Replace or
// ReplaceComponent.
TEST(EntityTest, GetHandsOutTheHeldObjectAndAnInPlaceWriteRaisesNoEvent) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->Add<NameComponent>("before");
    EventLog events(*entity);
    int updates = 0;
    const auto updated = context.GetGroup(Match<NameComponent>())
                             .OnEntityUpdated.Connect([&](auto&, Entity&, int, void*, void*) { ++updates; });

    entity->Get<NameComponent>().Value = "after";

    EXPECT_EQ(entity->Get<NameComponent>().Value, "after");
    // The untyped access reaches the same object, so it sees the write too.
    EXPECT_EQ(static_cast<NameComponent*>(entity->GetComponent(TestEntity::IndexOf<NameComponent>))->Value,
              "after");
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(updates, 0);
}

// Checks the exact text of each refusal, and that a refused call leaves a living entity unchanged.
TEST(EntityTest, RefusedOperationsThrowNamingEntityComponentAndOperation) {
    struct Case {
        // If set, the entity is destroyed before the operation runs. Its components are gone by
        // then, which is why those messages show an empty list, as in Entity_0().
        bool destroyed;
        std::function<void(TestEntity&)> operation;
        std::string message;
    };
    const Case cases[] = {
        {false, [](TestEntity& e) { e.Add<NameComponent>("second"); },
         "Cannot add component 'Name' to Entity_0(Name): it already has one."},
        {false, [](TestEntity& e) { e.Remove<PositionComponent>(); },
         "Cannot remove component 'Position' from Entity_0(Name): it has none."},
        {false, [](TestEntity& e) { (void)e.Get<PositionComponent>(); },
         "Cannot get component 'Position' of Entity_0(Name): it has none."},
        {false, [](TestEntity& e) { (void)e.GetComponent(PositionIndex); },
         "Cannot get component 'Position' of Entity_0(Name): it has none."},
        {true, [](TestEntity& e) { e.Add<PositionComponent>(1.0f, 1.0f); },
         "Cannot add component 'Position' to Entity_0(): the entity is destroyed."},
        {true, [](TestEntity& e) { e.Replace<NameComponent>("late"); },
         "Cannot replace component 'Name' of Entity_0(): the entity is destroyed."},
        {true, [](TestEntity& e) { e.Set<Visible>(true); },
         "Cannot add component 'Visible' to Entity_0(): the entity is destroyed."},
        {true, [](TestEntity& e) { e.Destroy(); }, "Cannot destroy Entity_0(): it is already destroyed."},
    };
    for (const Case& c : cases) {
        // A fresh context for each case keeps the creation index at 0, as the messages expect.
        TestContext context;
        TestEntity* entity = context.CreateEntity();
        entity->Add<NameComponent>("first");
        if (c.destroyed) entity->Destroy();
        try {
            c.operation(*entity);
            // Reached only if the operation did not throw. An exception of another type passes the
            // handler below and also fails the test.
            ADD_FAILURE() << "not refused: " << c.message;
        } catch (const EcsError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // Destroyed entities are left out, as they have no name left to compare.
        if (!c.destroyed) {
            EXPECT_EQ(entity->Get<NameComponent>().Value, "first"); // kept as it was
        }
    }
}

// Components go in as Visible, Position, Id but are listed and removed as Id (1), Position (4),
// Visible (5): the order follows the component index, not the time of adding.
TEST(EntityTest, ComponentsAreListedAndRemovedInIndexOrder) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->Set<Visible>(true);
    entity->Add<PositionComponent>(1.0f, 1.0f);
    entity->Add<IdComponent>(9);

    EXPECT_EQ(entity->GetComponentIndices(), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(entity->GetComponents(),
              (std::vector<void*>{&entity->Get<IdComponent>(), &entity->Get<PositionComponent>(),
                                  &TestEntity::SharedFlag<Visible>()}));
    EXPECT_EQ(entity->ToString(), "Entity_0(Id, Position, Visible)");

    EventLog events(*entity);
    // Unlike Destroy, this leaves the entity enabled and ready for new components.
    entity->RemoveAllComponents();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"removed Id", "removed Position", "removed Visible"}));
    EXPECT_EQ(entity->ComponentCount(), 0);
    EXPECT_TRUE(entity->IsEnabled());
}

// An entity's handler may query groups and get the state after the change: already a member when
// an addition is heard, no longer one when a removal is heard.
TEST(EntityTest, GroupsAreUpToDateWhenTheEntitysOwnHandlersRun) {
    TestContext context;
    auto& positioned = context.GetGroup(Match<PositionComponent>());
    TestEntity* entity = context.CreateEntity();
    std::vector<bool> memberWhenHeard;
    const auto added = entity->OnComponentAdded().Connect(
        [&](Entity& e, int, void*) { memberWhenHeard.push_back(positioned.ContainsEntity(&e)); });
    const auto removed = entity->OnComponentRemoved().Connect(
        [&](Entity& e, int, void*) { memberWhenHeard.push_back(positioned.ContainsEntity(&e)); });

    entity->Add<PositionComponent>(0.0f, 0.0f);
    entity->Remove<PositionComponent>();

    EXPECT_EQ(memberWhenHeard, (std::vector<bool>{true, false}));
}

TEST(EntityTest, RetainAndReleaseMustNameTheSameOwner) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    // Both variables hold 0 on purpose: owners are told apart by address, so an equal value does
    // not make the stranger an owner.
    const int owner = 0;
    const int stranger = 0;
    entity->Retain(&owner);
    EXPECT_THROW(entity->Retain(&owner), EcsError);
    EXPECT_THROW(entity->Release(&stranger), EcsError);
    // Neither refused call changed the count. It covers only owners named through Retain: a living
    // entity nobody retained reports 0.
    EXPECT_EQ(entity->RetainCount(), 1);
    entity->Release(&owner);
    EXPECT_EQ(entity->RetainCount(), 0);
    EXPECT_THROW(entity->Release(&owner), EcsError);
}

// Many owners at once, released in any order: each is known until its own release.
TEST(EntityTest, ManyOwnersEachHoldTheirOwnRetainWhateverTheOrderOfRelease) {
    // First to last, last to first, and two mixed orders.
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0}, {1, 5, 0, 6, 3, 2, 4}, {4, 0, 6, 1, 5, 2, 3}};
    const std::array<int, 7> owners{};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        TestContext context;
        TestEntity* entity = context.CreateEntity();
        // Has to be a reference to the array element; a copy would give an address other than the
        // one released later.
        for (const int& owner : owners)
            entity->Retain(&owner);
        for (const int& owner : owners)
            EXPECT_THROW(entity->Retain(&owner), EcsError);
        // Destroyed while seven owners hold it, so it must not be handed out again until the last
        // of them lets go.
        entity->Destroy();
        std::vector<bool> released(owners.size(), false);
        for (size_t step = 0; step < order.size(); ++step) {
            const auto index = static_cast<size_t>(order[step]);
            // Each step asks for a new entity just before a release. At least one retain is still
            // open then, so the destroyed object must not come back.
            EXPECT_NE(context.CreateEntity(), entity) << "parked too early";
            entity->Release(&owners[index]);
            released[index] = true;
            // With seven owners, step 0 leaves 7 - 0 - 1 = 6 retains and step 6 leaves none.
            EXPECT_EQ(entity->RetainCount(), static_cast<int>(owners.size() - step - 1));
            EXPECT_THROW(entity->Release(&owners[index]), EcsError);
            for (size_t other = 0; other < owners.size(); ++other) {
                if (released[other]) continue;
                // A second Retain is refused only for a current owner, so the throw shows that
                // this owner is still known after the others' releases.
                EXPECT_THROW(entity->Retain(&owners[other]), EcsError) << "owner " << other;
            }
        }
        EXPECT_EQ(context.CreateEntity(), entity) << "parked at the last release";
    }
}

TEST(EntityTest, ADestroyedEntityIsParkedOnlyAfterItsLastRelease) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    const int owner = 0;
    entity->Retain(&owner);
    int releases = 0;
    // Connected before Destroy and still heard after it, unlike the component handlers, which
    // Destroy drops.
    const auto released = entity->OnEntityReleased().Connect([&](Entity&) { ++releases; });

    entity->Destroy();
    // Destroy alone does not raise the released event while a retain is open; the last Release
    // does.
    EXPECT_EQ(releases, 0);
    TestEntity* other = context.CreateEntity();
    EXPECT_NE(other, entity);

    entity->Release(&owner);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(context.CreateEntity(), entity);
}

} // namespace
} // namespace ecstest
