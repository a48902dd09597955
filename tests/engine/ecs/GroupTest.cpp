#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::EcsError;
using eng::ecs::Entity;
using eng::ecs::Group;

std::vector<TestEntity*> Members(const eng::ecs::TypedGroup<TestEntity>& group) {
    const auto list = group.GetEntities();
    return {list.begin(), list.end()};
}

TEST(GroupTest, MembershipFollowsComponentChanges) {
    TestContext context;
    TestEntity* early = context.CreateEntity();
    early->Add<PositionComponent>(0.0f, 0.0f);
    TestEntity* other = context.CreateEntity();

    auto& group = context.GetGroup(Match<PositionComponent>());
    EXPECT_EQ(Members(group), std::vector<TestEntity*>{early}); // made with the entities that match

    other->Add<PositionComponent>(1.0f, 1.0f);
    EXPECT_EQ(group.Count(), 2);
    EXPECT_TRUE(group.ContainsEntity(other));
    early->Remove<PositionComponent>();
    EXPECT_FALSE(group.ContainsEntity(early));
    other->Destroy();
    EXPECT_EQ(group.Count(), 0);
    EXPECT_FALSE(group.ContainsEntity(nullptr));
}

TEST(GroupTest, MembersKeepJoinOrderAndALaterMemberFillsTheLastVacatedSlot) {
    TestContext context;
    auto& group = context.GetGroup(Match<NameComponent>());
    std::vector<TestEntity*> e;
    for (int i = 0; i < 6; ++i)
        e.push_back(context.CreateEntity());
    const auto join = [](TestEntity* entity) { entity->Add<NameComponent>("n"); };
    const auto leave = [](TestEntity* entity) { entity->Remove<NameComponent>(); };

    for (const int i : {0, 1, 2})
        join(e[i]);
    EXPECT_EQ(Members(group), (std::vector<TestEntity*>{e[0], e[1], e[2]}));
    leave(e[1]);
    join(e[3]);
    EXPECT_EQ(Members(group), (std::vector<TestEntity*>{e[0], e[3], e[2]}));
    leave(e[0]);
    leave(e[2]);
    join(e[4]); // takes e[2]'s slot, the last vacated
    join(e[5]); // then e[0]'s
    EXPECT_EQ(Members(group), (std::vector<TestEntity*>{e[5], e[3], e[4]}));

    for (const int i : {3, 4, 5})
        leave(e[i]);
    join(e[2]); // an emptied group starts afresh
    join(e[1]);
    EXPECT_EQ(Members(group), (std::vector<TestEntity*>{e[2], e[1]}));
}

TEST(GroupTest, ReplacingAMembersComponentRaisesRemovedAddedUpdated) {
    TestContext context;
    auto& group = context.GetGroup(Match<PositionComponent>());
    TestEntity* entity = context.CreateEntity();
    entity->Add<PositionComponent>(1.0f, 1.0f);
    void* before = &entity->Get<PositionComponent>();
    std::vector<std::string> log;
    const auto describe = [&](void* component) { return component == before ? "old" : "new"; };
    const auto added = group.OnEntityAdded.Connect(
        [&](Group&, Entity&, int, void* c) { log.push_back(std::string("added ") + describe(c)); });
    const auto removed = group.OnEntityRemoved.Connect(
        [&](Group&, Entity&, int, void* c) { log.push_back(std::string("removed ") + describe(c)); });
    const auto updated = group.OnEntityUpdated.Connect([&](Group&, Entity&, int, void* previous, void* next) {
        log.push_back(std::string("updated ") + describe(previous) + " -> " + describe(next));
    });

    entity->Replace<PositionComponent>(2.0f, 2.0f);
    entity->Replace<NameComponent>("not in the matcher");

    EXPECT_EQ(log, (std::vector<std::string>{"removed old", "added new", "updated old -> new"}));
    EXPECT_EQ(group.Count(), 1);
}

TEST(GroupTest, GetEntitiesIsASnapshotThatSurvivesChanges) {
    TestContext context;
    auto& group = context.GetGroup(Match<NameComponent>());
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 3; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->Add<NameComponent>("n");
    }

    std::vector<TestEntity*> visited;
    for (TestEntity* entity : group.GetEntities()) {
        visited.push_back(entity);
        entities[2]->Replace<NameComponent>("still a member");
        if (entity == entities[0]) {
            entities[1]->Remove<NameComponent>();
            EXPECT_EQ(group.GetEntities().size(), 2u); // a fresh snapshot while the old one is iterated
        }
    }
    EXPECT_EQ(visited, entities);

    std::vector<TestEntity*> buffer{entities[1], entities[1], entities[1]};
    group.GetEntities(buffer);
    EXPECT_EQ(buffer, (std::vector<TestEntity*>{entities[0], entities[2]}));
}

// The dense member array against the members in slot order, through a long run of joins and
// leaves (past the size where the set starts its position table), with walks held across changes.
TEST(GroupTest, TheDenseMembersFollowEveryJoinAndLeaveAndHeldWalksStayIntact) {
    TestContext context;
    auto& group = context.GetGroup(Match<NameComponent>());
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 40; ++i)
        entities.push_back(context.CreateEntity());
    const auto inSlotOrder = [&group] {
        const eng::ecs::EntitySetView<TestEntity> live(group.Members());
        return live.ToVector();
    };
    uint32_t seed = 7;
    for (int step = 0; step < 600; ++step) {
        seed = seed * 1664525u + 1013904223u;
        TestEntity* entity = entities[(seed >> 8) % entities.size()];
        // Joins outnumber leaves early on, then leaves: the set grows, empties now and then, and
        // members join at the end as well as into vacated slots.
        const bool join = (seed >> 20) % 100 < (step % 200 < 120 ? 70u : 30u);
        const auto held = step % 7 == 0 ? group.GetEntities() : eng::ecs::EntityList<TestEntity>();
        const std::vector<TestEntity*> before(held.begin(), held.end());
        if (join && !entity->Has<NameComponent>())
            entity->Add<NameComponent>("n");
        else if (!join && entity->Has<NameComponent>())
            entity->Remove<NameComponent>();
        ASSERT_EQ(Members(group), inSlotOrder()) << "step " << step;
        EXPECT_EQ(std::vector<TestEntity*>(held.begin(), held.end()), before) << "step " << step;
        std::vector<TestEntity*> buffer;
        group.GetEntities(buffer);
        ASSERT_EQ(buffer, inSlotOrder()) << "step " << step;
    }
}

TEST(GroupTest, GetSingleEntityGivesNullTheOneMemberOrRefuses) {
    TestContext context;
    auto& group = context.GetGroup(Match<Visible>());
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    TestEntity* first = context.CreateEntity();
    first->Set<Visible>(true);
    EXPECT_EQ(group.GetSingleEntity(), first);
    TestEntity* second = context.CreateEntity();
    second->Set<Visible>(true);
    try {
        (void)group.GetSingleEntity();
        ADD_FAILURE() << "two members were not refused";
    } catch (const EcsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot get the single entity of Group(AllOf(Visible)): it holds 2 entities.");
    }
    first->Set<Visible>(false);
    EXPECT_EQ(group.GetSingleEntity(), second);
}

} // namespace
} // namespace ecstest
