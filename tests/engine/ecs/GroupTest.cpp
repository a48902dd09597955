/*
 * Checks which entities a group holds, in what order, which events it raises and what its
 * snapshots, packed rows and walks show while entities change. Tests change entities, never the
 * group itself: membership follows from the components. Members sit in slots that are vacated and
 * refilled, and the order of lists and walks is the order of those slots. Two long tests make
 * pseudo-random changes from a fixed seed and compare the group after each step with what its
 * slots and entities say.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::EcsError;
using eng::ecs::Entity;
using eng::ecs::Group;

// Copies the group's current list into a plain vector, so that tests can compare both members and
// order with one check.
std::vector<TestEntity*> Members(const eng::ecs::TypedGroup<TestEntity>& group) {
    const auto list = group.GetEntities();
    return {list.begin(), list.end()};
}

TEST(GroupTest, MembershipFollowsComponentChanges) {
    TestContext context;
    TestEntity* early = context.CreateEntity();
    early->Add<PositionComponent>(0.0f, 0.0f);
    TestEntity* other = context.CreateEntity();

    // Asked for after early got its component, so the group has to find existing matches and not
    // only follow later changes.
    auto& group = context.GetGroup(Match<PositionComponent>());
    EXPECT_EQ(Members(group), std::vector<TestEntity*>{early}); // made with the entities that match

    other->Add<PositionComponent>(1.0f, 1.0f);
    EXPECT_EQ(group.Count(), 2);
    EXPECT_TRUE(group.ContainsEntity(other));
    early->Remove<PositionComponent>();
    EXPECT_FALSE(group.ContainsEntity(early));
    // Destroying an entity takes it out of its groups, with no separate Remove needed.
    other->Destroy();
    EXPECT_EQ(group.Count(), 0);
    // Null is an accepted question with the answer no.
    EXPECT_FALSE(group.ContainsEntity(nullptr));
}

// Slots by step: joins give [0, 1, 2]; 1 leaves and 3 takes its place, [0, 3, 2]; then 0 and 2
// leave, 4 takes the slot vacated last and 5 the other, [5, 3, 4]. Order therefore equals join
// order only while nobody has left.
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

// A replacement does not change who is a member, yet the group raises removed with the old object,
// added with the new one, then updated with both. A handler for joins thus also runs on
// replacements.
TEST(GroupTest, ReplacingAMembersComponentRaisesRemovedAddedUpdated) {
    TestContext context;
    auto& group = context.GetGroup(Match<PositionComponent>());
    TestEntity* entity = context.CreateEntity();
    entity->Add<PositionComponent>(1.0f, 1.0f);
    void* before = &entity->Get<PositionComponent>();
    std::vector<std::string> log;
    // Tells the objects apart by address, which works because a replacement uses an object other
    // than the held one.
    const auto describe = [&](void* component) { return component == before ? "old" : "new"; };
    const auto added = group.OnEntityAdded.Connect(
        [&](Group&, Entity&, int, void* c) { log.push_back(std::string("added ") + describe(c)); });
    const auto removed = group.OnEntityRemoved.Connect(
        [&](Group&, Entity&, int, void* c) { log.push_back(std::string("removed ") + describe(c)); });
    const auto updated = group.OnEntityUpdated.Connect([&](Group&, Entity&, int, void* previous, void* next) {
        log.push_back(std::string("updated ") + describe(previous) + " -> " + describe(next));
    });

    entity->Replace<PositionComponent>(2.0f, 2.0f);
    // The entity has no name yet, so this adds one. The matcher does not mention Name, so the
    // group stays silent and the log keeps its three lines.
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
        // Replaces a member's component during each visit, which must disturb neither the
        // membership nor the list being walked.
        entities[2]->Replace<NameComponent>("still a member");
        if (entity == entities[0]) {
            // Leaves before its turn, but the loop runs over the list taken at the start and still
            // visits it. Code that needs current membership has to check it itself.
            entities[1]->Remove<NameComponent>();
            EXPECT_EQ(group.GetEntities().size(), 2u); // a fresh snapshot while the old one is iterated
        }
    }
    EXPECT_EQ(visited, entities);

    // Starts with three wrong entries where two members are expected: the call has to replace the
    // contents, not append to them or leave a tail.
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
    // The reference for the checks below: reads the members straight from their slots, skipping
    // vacated ones, instead of from the dense array.
    const auto inSlotOrder = [&group] {
        const eng::ecs::EntitySetView<TestEntity> live(group.Members());
        return live.ToVector();
    };
    // A fixed start gives the same run each time, so a failing step number can be reproduced. The
    // unsigned arithmetic wraps by definition.
    uint32_t seed = 7;
    // Three rounds of 200 steps: in the first 120 of each, a join is drawn with 70 in 100, in the
    // other 80 with 30 in 100.
    for (int step = 0; step < 600; ++step) {
        seed = seed * 1664525u + 1013904223u;
        TestEntity* entity = entities[(seed >> 8) % entities.size()];
        // Joins outnumber leaves early on, then leaves: the set grows, empties now and then, and
        // members join at the end as well as into vacated slots.
        const bool join = (seed >> 20) % 100 < (step % 200 < 120 ? 70u : 30u);
        // Every seventh step, from step 0 on, takes a list before the change and keeps it across;
        // the other steps hold an empty one.
        const auto held = step % 7 == 0 ? group.GetEntities() : eng::ecs::EntityList<TestEntity>();
        // A separate copy to compare with, as the held list might otherwise change along with the
        // group.
        const std::vector<TestEntity*> before(held.begin(), held.end());
        // Add on a present component and Remove on an absent one throw, so a draw that does not
        // fit the entity's state changes nothing.
        if (join && !entity->Has<NameComponent>())
            entity->Add<NameComponent>("n");
        else if (!join && entity->Has<NameComponent>())
            entity->Remove<NameComponent>();
        ASSERT_EQ(Members(group), inSlotOrder()) << "step " << step;
        EXPECT_EQ(std::vector<TestEntity*>(held.begin(), held.end()), before) << "step " << step;
        // The overload that fills a caller's buffer has to agree with the slots as well.
        std::vector<TestEntity*> buffer;
        group.GetEntities(buffer);
        ASSERT_EQ(buffer, inSlotOrder()) << "step " << step;
    }
}

// No member gives null, one member gives that entity, and two or more throw, so callers cannot
// silently get an arbitrary one.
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
    // With one member left the call succeeds again: the answer follows the current membership.
    first->Set<Visible>(false);
    EXPECT_EQ(group.GetSingleEntity(), second);
}

// The packed rows against the members' own slots, through a long run of joins, leaves, replaces,
// destroys and reused entities; the walk visits exactly the members, in slot order, with their
// current objects.
TEST(GroupTest, PackedRowsFollowEveryChangeAndTheWalkReadsThem) {
    TestContext context;
    auto& group =
        context.GetGroup(eng::ecs::Matchers<TestEntity>::AllOf<IdComponent, PositionComponent, Visible>());
    // Visible is required for membership but gets no column, as a flag has no values to read. Each
    // row is thus Id at 0 and Position at 1.
    EXPECT_EQ(group.PackedIndices(),
              (std::vector<int>{TestEntity::IndexOf<IdComponent>, TestEntity::IndexOf<PositionComponent>}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 30; ++i)
        entities.push_back(context.CreateEntity());
    uint32_t seed = 11;
    for (int step = 0; step < 800; ++step) {
        seed = seed * 1664525u + 1013904223u;
        // A reference to the vector's element, because the destroy case below puts a newly created
        // entity in its place.
        TestEntity*& entity = entities[(seed >> 8) % entities.size()];
        switch ((seed >> 20) % 6) {
        case 0:
            // Replace adds a missing component, so this can turn an entity into a member as well
            // as update one.
            entity->Replace<IdComponent>(step);
            break;
        case 1:
            entity->Replace<PositionComponent>(static_cast<float>(step), 0.0f);
            break;
        case 2:
            entity->Set<Visible>(!entity->Is<Visible>());
            break;
        case 3:
            // Guarded because removing an absent component throws.
            if (entity->Has<PositionComponent>()) entity->Remove<PositionComponent>();
            break;
        case 4:
            // Takes two other bits of the draw, so only one value in four destroys and the
            // entities live long enough to become members.
            if ((seed >> 12) % 4 == 0) {
                entity->Destroy();
                entity = context.CreateEntity(); // a parked one comes back
            }
            break;
        default:
            // Supplies two of the three required components at once, so that memberships keep
            // forming against the removals.
            entity->Replace<IdComponent>(step);
            entity->Set<Visible>(true);
        }

        std::vector<TestEntity*> expected;
        // Builds the expected walk from the slots and checks the row of each on the way: row n
        // belongs to slot n.
        for (size_t slot = 0; slot < group.Members().SlotCount(); ++slot) {
            auto* member = static_cast<TestEntity*>(group.Members().SlotAt(slot));
            // Stops before RowAt is asked for a row that does not exist.
            ASSERT_LT(slot, group.RowCount()) << "step " << step;
            void* const* row = group.RowAt(slot);
            if (member) {
                expected.push_back(member);
                EXPECT_EQ(row[0], &member->Get<IdComponent>()) << "step " << step;
                EXPECT_EQ(row[1], &member->Get<PositionComponent>()) << "step " << step;
            } else {
                // A vacated slot must have an empty row; a pointer left there would lead to an
                // object that is pooled or in use elsewhere.
                EXPECT_EQ(row[0], nullptr) << "step " << step;
                EXPECT_EQ(row[1], nullptr) << "step " << step;
            }
        }
        std::vector<TestEntity*> walked;
        // The types are asked for as Position, Id while the rows store Id, Position: the walk has
        // to match columns by type, not by place.
        group.Each<PositionComponent, IdComponent>(
            [&](TestEntity& member, PositionComponent& position, const IdComponent& id) {
                EXPECT_EQ(&position, &member.Get<PositionComponent>());
                EXPECT_EQ(&id, &member.Get<IdComponent>());
                walked.push_back(&member);
            });
        ASSERT_EQ(walked, expected) << "step " << step;
    }
}

// What a walk visits when its visit changes the group: members that leave before their turn are
// passed over, members that join meanwhile are not visited, a replaced component is seen new.
TEST(GroupTest, AWalkSkipsMembersThatLeaveAndThoseThatJoinMeanwhile) {
    // Entities 0 to 4 start as members in slots 0 to 4, each with an X equal to its number, which
    // is why e[4] is normally seen with 4.
    struct Case {
        const char* name;
        // Runs when the walk visits e[1]; e[5] and e[6] are no members at the start.
        std::function<void(std::vector<TestEntity*>&)> change;
        std::vector<int> visited; // by number in e
        float seenX = 4;          // the position e[4] is visited with
    };
    using Entities = std::vector<TestEntity*>;
    const auto leave = [](TestEntity* entity) { entity->Remove<PositionComponent>(); };
    const auto join = [](TestEntity* entity) { entity->Add<PositionComponent>(9.0f, 0.0f); };
    const std::vector<Case> cases{
        {"nothing changes", [](Entities&) {}, {0, 1, 2, 3, 4}},
        {"the visited member leaves", [&](Entities& e) { leave(e[1]); }, {0, 1, 2, 3, 4}},
        {"the visited member is destroyed", [](Entities& e) { e[1]->Destroy(); }, {0, 1, 2, 3, 4}},
        {"a later member leaves", [&](Entities& e) { leave(e[3]); }, {0, 1, 2, 4}},
        {"a later member is destroyed", [](Entities& e) { e[2]->Destroy(); }, {0, 1, 3, 4}},
        {"a later member's slot is taken by a newcomer",
         [&](Entities& e) {
             // The slot vacated last is e[3]'s, so e[5] lands ahead of the walk and still must not
             // be visited.
             leave(e[3]);
             join(e[5]);
         },
         {0, 1, 2, 4}},
        {"a later member leaves and joins again",
         [&](Entities& e) {
             // e[2] gets its old slot back, but counts as a newcomer for the running walk.
             leave(e[2]);
             join(e[2]);
         },
         {0, 1, 3, 4}},
        {"a newcomer joins at the end",
         [&](Entities& e) {
             // Both land in slots after e[4]'s, which the walk must not reach.
             join(e[5]);
             join(e[6]);
         },
         {0, 1, 2, 3, 4}},
        {"an earlier member's slot is taken",
         [&](Entities& e) {
             // e[5] takes slot 0, which the walk has already passed.
             leave(e[0]);
             join(e[5]);
         },
         {0, 1, 2, 3, 4}},
        {"a later member's component is replaced",
         [](Entities& e) { e[4]->Replace<PositionComponent>(7.0f, 0.0f); },
         {0, 1, 2, 3, 4},
         7},
        {"a later member is replaced and another leaves",
         [&](Entities& e) {
             // The new object has to be seen even though another member leaves after the
             // replacement.
             e[4]->Replace<PositionComponent>(7.0f, 0.0f);
             leave(e[2]);
         },
         {0, 1, 3, 4},
         7},
        {"every member leaves and newcomers start the group afresh",
         [&](Entities& e) {
             // Emptying the group in mid-walk restarts its slots. The walk has visited 0 and 1 by
             // then and must end without visiting the newcomers.
             for (int i = 0; i < 5; ++i)
                 leave(e[static_cast<size_t>(i)]);
             join(e[5]);
             join(e[6]);
         },
         {0, 1}},
    };
    // Each case on a group whose slots are all taken, and on one with a slot vacated after e[4]'s.
    for (const bool vacated : {false, true})
        for (const Case& test : cases) {
            const std::string name = std::string(test.name) + (vacated ? ", a slot vacated" : "");
            TestContext context;
            auto& group = context.GetGroup(Match<PositionComponent>());
            std::vector<TestEntity*> e;
            for (int i = 0; i < 7; ++i) {
                e.push_back(context.CreateEntity());
                if (i < 5) e.back()->Add<PositionComponent>(static_cast<float>(i), 0.0f);
            }
            if (vacated) {
                // Joins after e[4] and leaves at once, so slot 5 is empty when the walk starts.
                TestEntity* gone = context.CreateEntity();
                gone->Add<PositionComponent>(8.0f, 0.0f);
                gone->Destroy();
            }
            std::vector<int> visited;
            float seenX = -1;
            group.Each<PositionComponent>([&](TestEntity& entity, PositionComponent& position) {
                // The position in e is the entity's number; an entity not in e would give 7 and
                // fail the comparison.
                const auto number = static_cast<int>(std::find(e.begin(), e.end(), &entity) - e.begin());
                visited.push_back(number);
                if (number == 4) seenX = position.X;
                // Comes last in the visit: several changes take the component away from e[1],
                // after which position no longer belongs to it.
                if (number == 1) test.change(e);
            });
            EXPECT_EQ(visited, test.visited) << name;
            // The case that empties the group never visits e[4], so there is no X to check.
            if (std::find(visited.begin(), visited.end(), 4) != visited.end()) {
                EXPECT_EQ(seenX, test.seenX) << name;
            }
            // The next walk sees the group as it is.
            std::vector<TestEntity*> next;
            group.Each<PositionComponent>(
                [&](TestEntity& entity, PositionComponent&) { next.push_back(&entity); });
            EXPECT_EQ(next, Members(group)) << name;
        }
}

TEST(GroupTest, AWalkIsRefusedForAComponentTheRowsDoNotHold) {
    TestContext context;
    // Members need a Position, while Name is here only as an any-of condition, which another
    // any-of component could meet in its place.
    auto& group = context.GetGroup(
        Match<PositionComponent>().AnyOf(eng::ecs::Matchers<TestEntity>::Of<NameComponent>()));
    TestEntity* entity = context.CreateEntity();
    entity->Add<PositionComponent>(1.0f, 2.0f);
    entity->Add<NameComponent>("n");
    float sum = 0;
    // A visitor may take the components alone, without the entity.
    group.Each<PositionComponent>([&](PositionComponent& position) { sum += position.X + position.Y; });
    EXPECT_EQ(sum, 3.0f);
    try {
        // Refused although the one member does have a name: what counts is whether the rows have a
        // column for the type, not what the current members hold.
        group.Each<NameComponent>([](NameComponent&) {});
        ADD_FAILURE() << "an any-of component was walked";
    } catch (const EcsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot walk component 'Name' over Group(AllOf(Position).AnyOf(Name)): the group holds "
                  "only its all-of components that are no flags.");
    }
}

} // namespace
} // namespace ecstest
