/*
 * Tests entity indices, which find entities by a value in one of their components. An index is
 * built on a group and a function that reads the key, and it then follows the group as components
 * are added, replaced or removed. A primary index holds one entity per key and refuses a second,
 * while a plain index keeps a set per key. The fixture registers three indices in a context, and
 * the last tests look them up there by name, kind and slot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::EcsError;
using eng::ecs::EntityIndex;
using eng::ecs::KeyFrom;
using eng::ecs::PrimaryEntityIndex;

using IdIndex = PrimaryEntityIndex<TestEntity, int64_t>;
using NameIndex = EntityIndex<TestEntity, std::string>;
using AgentIndex = PrimaryEntityIndex<TestEntity, AgentEntity*>;

// GoogleTest builds a new fixture for each test, so entity numbering starts afresh. The error text
// with Entity_0 and Entity_1 depends on that.
class EntityIndexTest : public ::testing::Test {
protected:
    EntityIndexTest() {
        // KeyFrom turns a pointer to a component's member into the function that reads the key
        // from an entity.
        context.AddEntityIndex(std::make_unique<IdIndex>("Id", context.GetGroup(Match<IdComponent>()),
                                                         &KeyFrom<&IdComponent::Value, TestEntity>));
        context.AddEntityIndex(std::make_unique<NameIndex>("Name", context.GetGroup(Match<NameComponent>()),
                                                           &KeyFrom<&NameComponent::Value, TestEntity>));
        // The key here is the linked agent's address, not a value stored in the agent.
        context.AddEntityIndex(
            std::make_unique<AgentIndex>("LinkedAgent", context.GetGroup(Match<LinkedAgentComponent>()),
                                         &KeyFrom<&LinkedAgentComponent::Value, TestEntity>));
    }
    // The name and the type must both fit the registered index; a wrong type throws.
    IdIndex& ids() { return context.GetEntityIndex<IdIndex>("Id"); }
    NameIndex& names() { return context.GetEntityIndex<NameIndex>("Name"); }
    // Returns a copy, so the result does not change when the index does later.
    std::vector<TestEntity*> Named(const std::string& name) { return names().GetEntities(name).ToVector(); }
    TestEntity* WithName(const std::string& name) {
        TestEntity* entity = context.CreateEntity();
        entity->Add<NameComponent>(name);
        return entity;
    }

    TestContext context;
};

TEST_F(EntityIndexTest, PrimaryIndexGivesTheEntityOrNullAndRefusesADuplicateKey) {
    TestEntity* entity = context.CreateEntity();
    entity->Add<IdComponent>(5);
    EXPECT_EQ(ids().GetEntity(5), entity);
    EXPECT_EQ(ids().GetEntity(6), nullptr);

    TestEntity* other = context.CreateEntity();
    // The index hears of the entity while Add is running, so the error comes out of Add itself.
    try {
        other->Add<IdComponent>(5);
        ADD_FAILURE() << "a duplicate key was entered";
    } catch (const EcsError& error) {
        // The text shows Entity_1(Id): the component is already on the entity when the index
        // refuses the key.
        EXPECT_EQ(std::string(error.what()),
                  "Entity index 'Id' cannot enter Entity_1(Id) under key 5: Entity_0(Id) already holds it.");
    }
    // The refused entry must not push out the first holder.
    EXPECT_EQ(ids().GetEntity(5), entity);
}

TEST_F(EntityIndexTest, ReplaceMovesTheEntityFromTheOldKeyToTheNew) {
    TestEntity* entity = context.CreateEntity();
    entity->Add<IdComponent>(1);
    // The index has to drop key 1 as well as enter key 2; otherwise the entity would be found
    // under both.
    entity->Replace<IdComponent>(2);
    EXPECT_EQ(ids().GetEntity(1), nullptr);
    EXPECT_EQ(ids().GetEntity(2), entity);

    TestEntity* named = WithName("old");
    named->Replace<NameComponent>("new");
    EXPECT_TRUE(Named("old").empty());
    EXPECT_EQ(Named("new"), std::vector<TestEntity*>{named});
}

TEST_F(EntityIndexTest, RemovedAndDestroyedEntitiesLeaveTheIndexAndItsRetain) {
    TestEntity* removed = context.CreateEntity();
    removed->Add<IdComponent>(1);
    TestEntity* destroyed = WithName("bed-1");
    destroyed->Add<IdComponent>(2);
    EXPECT_EQ(destroyed->RetainCount(), 2); // one per index holding it

    removed->Remove<IdComponent>();
    destroyed->Destroy();

    EXPECT_EQ(removed->RetainCount(), 0);
    EXPECT_EQ(ids().GetEntity(1), nullptr);
    EXPECT_EQ(ids().GetEntity(2), nullptr);
    EXPECT_TRUE(Named("bed-1").empty());
    // The context hands the destroyed entity out again. The one called removed merely lost its
    // component and is still alive, so it is not reused.
    EXPECT_EQ(context.CreateEntity(), destroyed); // nothing holds it any more
}

TEST_F(EntityIndexTest, PlainIndexGivesALiveSetPerKeyAndAnEmptySetForAnAbsentKey) {
    TestEntity* first = WithName("wood");
    WithName("stone");
    TestEntity* second = WithName("wood");
    // Fetched once and kept through the changes below, to show that the set itself follows the
    // index.
    const auto wood = names().GetEntities("wood");
    EXPECT_EQ(wood.ToVector(), (std::vector<TestEntity*>{first, second}));
    EXPECT_TRUE(names().GetEntities("Wood").empty()); // keys are case-sensitive
    EXPECT_TRUE(names().GetEntities("nothing").empty());

    first->Remove<NameComponent>();
    // Removing first frees the front slot of the "wood" set and this entity fills it, so it is
    // listed ahead of second although it was named later.
    TestEntity* third = WithName("wood");
    EXPECT_EQ(wood.ToVector(), (std::vector<TestEntity*>{third, second})); // live, in slot order
    EXPECT_TRUE(wood.Contains(third));
}

TEST_F(EntityIndexTest, EntityPointerKeysCompareByIdentity) {
    AgentContext agents;
    AgentEntity* agent = agents.CreateEntity();
    // Neither agent has a component, so nothing but the address tells the two apart.
    AgentEntity* otherAgent = agents.CreateEntity();
    TestEntity* colonist = context.CreateEntity();
    colonist->Add<LinkedAgentComponent>(agent);
    auto& linked = context.GetEntityIndex<AgentIndex>("LinkedAgent");
    EXPECT_EQ(linked.GetEntity(agent), colonist);
    EXPECT_EQ(linked.GetEntity(otherAgent), nullptr);
}

TEST_F(EntityIndexTest, AnIndexTakesInTheGroupsMembersWhenBuilt) {
    // The fixture's context already has its Id index. A separate context is needed to have a
    // member in the group before the index is built.
    TestContext late;
    TestEntity* early = late.CreateEntity();
    early->Add<IdComponent>(7);
    // Stands alone, without being registered in the context, and still takes in the existing
    // member and retains it.
    const IdIndex index("Id", late.GetGroup(Match<IdComponent>()), &KeyFrom<&IdComponent::Value, TestEntity>);
    EXPECT_EQ(index.GetEntity(7), early);
    EXPECT_EQ(early->RetainCount(), 1);

    TestEntity* twin = late.CreateEntity();
    // Replace on an entity without the component adds it, so the index enters this one under key
    // 8.
    twin->Replace<IdComponent>(8);
    twin->Get<IdComponent>().Value = 7; // an in-place write: no index hears of it
    // The first index still files twin under 8, but a new one reads the values afresh and meets
    // key 7 twice, so building it throws.
    EXPECT_THROW(
        IdIndex("Again", late.GetGroup(Match<IdComponent>()), &KeyFrom<&IdComponent::Value, TestEntity>),
        EcsError);
    // The one remaining retain belongs to the first index; the failed one gave back what it had
    // taken.
    EXPECT_EQ(twin->RetainCount(), 1); // a failed build keeps nothing
}

TEST_F(EntityIndexTest, ContextHoldsIndicesByName) {
    EXPECT_THROW((void)context.GetEntityIndex("Missing"), EcsError);
    // The name exists but belongs to a primary index, so asking for the plain kind throws just as
    // an unknown name does.
    EXPECT_THROW((void)context.GetEntityIndex<NameIndex>("Id"), EcsError);
    EXPECT_EQ(&context.GetEntityIndex("Id"), &ids());
    // Names are unique within a context: a second "Name" index is refused even though its kind,
    // group and key function match the first.
    EXPECT_THROW(
        context.AddEntityIndex(std::make_unique<NameIndex>("Name", context.GetGroup(Match<NameComponent>()),
                                                           &KeyFrom<&NameComponent::Value, TestEntity>)),
        EcsError);
}

// A slotted lookup finds by name once and keeps it; a lookup of another kind is still refused.
TEST_F(EntityIndexTest, ALookupBySlotGivesWhatTheNameGivesAndStillChecksTheKind) {
    // Registers a plain index under the name that belongs to a primary index in the fixture's
    // context. If slots were shared between contexts, slot 3 would give the wrong object.
    TestContext other;
    other.AddEntityIndex(std::make_unique<NameIndex>("Id", other.GetGroup(Match<NameComponent>()),
                                                     &KeyFrom<&NameComponent::Value, TestEntity>));
    // The first round looks up by name and fills the slots, the second finds them filled. Both
    // must give the same indices and the same errors.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(&context.GetEntityIndex<IdIndex>("Id", 3), &ids());
        EXPECT_EQ(&context.GetEntityIndex<NameIndex>("Name", 0), &names());
        // Slot 3 already keeps the Id index at this point, so the kind has to be checked on kept
        // entries too.
        EXPECT_THROW((void)context.GetEntityIndex<NameIndex>("Id", 3), EcsError);
        // A failed lookup must fail again in the second round, so the slot may not keep a missing
        // index as a result.
        EXPECT_THROW((void)context.GetEntityIndex<IdIndex>("Missing", 5), EcsError);
        // The same slot in another context keeps that context's own index.
        EXPECT_EQ(&other.GetEntityIndex<NameIndex>("Id", 3), &other.GetEntityIndex("Id"));
        EXPECT_THROW((void)other.GetEntityIndex<IdIndex>("Id", 3), EcsError);
    }
}

} // namespace
} // namespace ecstest
