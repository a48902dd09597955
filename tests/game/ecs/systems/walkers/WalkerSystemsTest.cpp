// The agent, colonist and bear movement systems on a location world with fake navigation agents:
// destinations reach the agents, the agents' places come back to the walkers and their views.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "tests/support/FakeWalkers.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// A rotation of unit length (0.7071068 squared, twice, makes 1) that differs from the identity, so
// a rotation that was never copied shows up in the comparisons.
const eng::Quaternion Turned{0, 0.7071068f, 0, 0.7071068f};

} // namespace

TEST(WalkerSystemsTest, ADestinationIsSentOnEveryAddOrReplaceAndItsRemovalStopsTheAgentWhereItStands) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world, {1, 0, 1});
    // The agent has no destination yet, so the first frame must send it nothing.
    world.Frame(0.1f);
    EXPECT_TRUE(colonist.agent->destinations.empty());

    colonist.agentEntity->Add<NavMeshDestinationComponent>(eng::Vector3{5, 0, 5});
    world.Frame(0.1f);
    // An equal value on purpose: it is the replacing of the component that triggers the sending,
    // not a difference between the points. A behaviour can thus send its agent off again to the
    // same place.
    colonist.agentEntity->Replace<NavMeshDestinationComponent>(eng::Vector3{5, 0, 5});
    world.Frame(0.1f);
    ASSERT_EQ(colonist.agent->destinations.size(), 2u) << "the same point again is sent again";
    EXPECT_EQ(colonist.agent->destinations[1], (eng::Vector3{5, 0, 5}));

    // It walked half way; the behaviour stops it.
    colonist.agent->Walk({3, 0, 3});
    // Removal is a signal of its own. Without it the agent would go on towards {5, 0, 5}.
    colonist.agentEntity->Remove<NavMeshDestinationComponent>();
    world.Frame(0.1f);
    // The two sends, then an empty entry for the cleared path, then {3, 0, 3}. That last point is
    // where the agent stands now, neither its old goal nor its spawn point {1, 0, 1}.
    const std::vector<std::optional<eng::Vector3>> expected = {eng::Vector3{5, 0, 5}, eng::Vector3{5, 0, 5},
                                                               std::nullopt, eng::Vector3{3, 0, 3}};
    EXPECT_EQ(colonist.agent->destinations, expected)
        << "path cleared, then sent to its own place of this frame";
}

TEST(WalkerSystemsTest, AnAgentWithoutTheSimpleFlagIsNotSentButStillStopped) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world);
    // The flag governs only the sending of destinations. The stop on removal does not look at it.
    colonist.agentEntity->Set<SimpleAgentComponent>(false);
    colonist.agentEntity->Add<NavMeshDestinationComponent>(eng::Vector3{5, 0, 5});
    world.Frame(0.1f);
    EXPECT_TRUE(colonist.agent->destinations.empty());
    colonist.agentEntity->Remove<NavMeshDestinationComponent>();
    world.Frame(0.1f);
    // The two entries are those of the stop: the cleared path and the agent's own place.
    EXPECT_EQ(colonist.agent->destinations.size(), 2u);
}

TEST(WalkerSystemsTest, TheAgentsSpeedFollowsItsMaxSpeed) {
    test::LocationWorld world;
    world.CreateLocation();
    // The last argument is the bear's maximum speed, which the first frame must bring to the
    // agent.
    test::Walker bear = test::SpawnBear(world, {}, 1.5f);
    world.Frame(0.1f);
    EXPECT_EQ(bear.agent->speed.Value(), 1.5f);
    // A later change has to reach the agent too, not only the value it was spawned with.
    bear.agentEntity->Replace<MaxSpeedComponent>(0.5f);
    world.Frame(0.1f);
    EXPECT_EQ(bear.agent->speed.Value(), 0.5f);
}

TEST(WalkerSystemsTest, AFollowingColonistTakesItsAgentsPlaceAndSpeedAndShowsThemOnItsView) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world, {1, 0, 1});
    auto view = std::make_shared<test::RecordingTransform>();
    colonist.entity->Add<TransformProviderComponent>(view);
    // The place and the velocity are set apart from each other: {3, 0, 4} has the length 5 (9 + 16
    // = 25), which is the speed the animation is told below.
    colonist.agent->Walk({2, 0, 1}, {3, 0, 4});
    colonist.agent->SetRotation(Turned);
    // One frame carries the place all the way: from the agent to its entity, on to the colonist,
    // and from there to the view. If one of these steps ran before its source, the checks below
    // would see the place of the frame before.
    world.Frame(0.1f);
    EXPECT_EQ(colonist.agentEntity->Get<PositionComponent>().Value, (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(colonist.entity->Get<PositionComponent>().Value, (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(colonist.entity->Get<RotationComponent>().Value, Turned);
    EXPECT_EQ(view->position.Value(), (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(view->rotation.Value(), Turned);
    ASSERT_FALSE(colonist.animation->moves.empty());
    EXPECT_FLOAT_EQ(colonist.animation->moves.back(), 5.0f) << "the length of the agent's velocity";

    // The agent's place does not change in these two frames, so the view must not be written
    // again. The count of 1 comes from the frame above.
    world.Frames(2, 0.1f);
    EXPECT_EQ(view->positionsSet, 1) << "an agent standing still leaves the view where it is";
    colonist.agent->Walk({2, 0, 2}, {0, 0, 1});
    world.Frame(0.1f);
    EXPECT_EQ(view->position.Value(), (eng::Vector3{2, 0, 2}));
    EXPECT_EQ(view->positionsSet, 2);
}

TEST(WalkerSystemsTest, AWalkingSpeedIsToldOnceUntilItChangesOrGoesToAnotherController) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world, {1, 0, 1});
    // The place equals the spawn point, so only the velocity is new. Three frames at the same
    // speed make a single entry.
    colonist.agent->Walk({1, 0, 1}, {3, 0, 4});
    world.Frames(3, 0.1f);
    EXPECT_EQ(colonist.animation->moves, (std::vector<float>{5.0f})) << "walking on at its pace";
    // A stop is a change of speed like another: 0 is told once, and the second frame adds nothing.
    colonist.agent->Walk({1, 0, 1}, {0, 0, 0});
    world.Frames(2, 0.1f);
    EXPECT_EQ(colonist.animation->moves, (std::vector<float>{5.0f, 0.0f})) << "it stopped";

    auto other = std::make_shared<test::RecordingAgentStateController>();
    // The colonist's speed is still 0, but this controller has not heard it. Without telling it
    // again, a newly linked animation would keep its own starting state until the next change of
    // pace.
    colonist.agentEntity->Replace<AgentStateControllerComponent>(other);
    world.Frame(0.1f);
    EXPECT_EQ(other->moves, (std::vector<float>{0.0f})) << "a new controller is told the same speed";
    // The same object once more: what counts is that the component was replaced, not that the
    // pointer differs.
    colonist.agentEntity->Replace<AgentStateControllerComponent>(other);
    world.Frame(0.1f);
    EXPECT_EQ(other->moves, (std::vector<float>{0.0f, 0.0f})) << "one given again is told again";

    // While the colonist does not follow, its agent's new speed of 2 is held back. It is told in
    // the first frame after following is switched on again, although the agent itself has not
    // changed since.
    colonist.entity->Set<FollowByAgentComponent>(false);
    colonist.agent->Walk({1, 0, 1}, {0, 0, 2});
    world.Frame(0.1f);
    EXPECT_EQ(other->moves.size(), 2u) << "asleep";
    colonist.entity->Set<FollowByAgentComponent>(true);
    world.Frame(0.1f);
    EXPECT_EQ(other->moves, (std::vector<float>{0.0f, 0.0f, 2.0f}));
}

TEST(WalkerSystemsTest, AnAgentAtRestIsReadAgainOnlyOnceItIsStirred) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world, {1, 0, 1});
    auto view = std::make_shared<test::RecordingTransform>();
    colonist.entity->Add<TransformProviderComponent>(view);
    world.Frame(0.1f);
    colonist.agent->Walk({2, 0, 1}, {0, 0, 2});
    // Set after a frame in which the agent was still being read, so its last place and speed are
    // picked up once more before it is dropped from the reading.
    colonist.agent->atRest = true;
    world.Frame(0.1f);
    EXPECT_EQ(view->position.Value(), (eng::Vector3{2, 0, 1})) << "read once more, then let go";
    EXPECT_EQ(colonist.animation->moves.back(), 2.0f);

    // Moved without a word: nobody reads an agent at rest.
    colonist.agent->Walk({3, 0, 1});
    // The agent has moved to {3, 0, 1}, but it is still marked at rest. Entity, view and animation
    // all keep the values of the last reading.
    world.Frames(2, 0.1f);
    EXPECT_EQ(colonist.agentEntity->Get<PositionComponent>().Value, (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(view->position.Value(), (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(colonist.animation->moves.back(), 2.0f);

    // Whoever moves an agent at rest has to stir it, or the move goes unseen. After this the next
    // frame reads its place and its speed again.
    world.c.agent.Motion().Stir(*colonist.agentEntity);
    world.Frame(0.1f);
    EXPECT_EQ(colonist.entity->Get<PositionComponent>().Value, (eng::Vector3{3, 0, 1}));
    EXPECT_EQ(view->position.Value(), (eng::Vector3{3, 0, 1}));
    EXPECT_EQ(colonist.animation->moves.back(), 0.0f) << "and told that it stands";

    // An agent entity without a navigation agent is followed wherever it is put.
    colonist.agentEntity->Remove<AgentRefComponent>();
    // With the agent reference gone, the entity's own position is the source, and a plain
    // replacement is enough to move the colonist's view.
    colonist.agentEntity->Replace<PositionComponent>(eng::Vector3{4, 0, 1});
    world.Frame(0.1f);
    EXPECT_EQ(view->position.Value(), (eng::Vector3{4, 0, 1}));
}

TEST(WalkerSystemsTest, AViewIsPlacedAgainWhenItsWalkerRejoinsOrAnotherViewIsLinked) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world, {1, 0, 1});
    auto view = std::make_shared<test::RecordingTransform>();
    colonist.entity->Add<TransformProviderComponent>(view);
    colonist.agent->Walk({2, 0, 1}, {0, 0, 0});
    world.Frames(2, 0.1f);
    ASSERT_EQ(view->position.Value(), (eng::Vector3{2, 0, 1}));

    // Put to bed and up again where it lay down: its view was moved in between.
    colonist.entity->Set<FollowByAgentComponent>(false);
    // A colonist that does not follow can be placed directly, and its view still goes with it.
    colonist.entity->Replace<PositionComponent>(eng::Vector3{9, 0, 9});
    world.Frame(0.1f);
    EXPECT_EQ(view->position.Value(), (eng::Vector3{9, 0, 9}));
    // Entity and agent now agree on {2, 0, 1} while the view alone is pushed away to {9, 0, 9}. A
    // check for a changed position would find nothing to do, so the view can only come back
    // because the walker rejoined.
    colonist.entity->Replace<PositionComponent>(eng::Vector3{2, 0, 1});
    view->SetPosition({9, 0, 9});
    colonist.entity->Set<FollowByAgentComponent>(true);
    world.Frame(0.1f);
    EXPECT_EQ(view->position.Value(), (eng::Vector3{2, 0, 1})) << "rejoined the followers";

    // Another view for a colonist that stands still.
    auto other = std::make_shared<test::RecordingTransform>();
    // Nothing moves in this frame, so the new view gets its place and rotation only because the
    // provider was replaced.
    colonist.entity->Replace<TransformProviderComponent>(other);
    world.Frame(0.1f);
    EXPECT_EQ(other->position.Value(), (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(other->rotation.Value(), colonist.entity->Get<RotationComponent>().Value);
}

TEST(WalkerSystemsTest, ASleepingColonistNeitherFollowsNorAnimates) {
    test::LocationWorld world;
    world.CreateLocation();
    test::Walker colonist = test::SpawnColonist(world, {1, 0, 1});
    colonist.entity->Set<FollowByAgentComponent>(false);
    colonist.entity->Replace<PositionComponent>(eng::Vector3{9, 0, 9}); // in bed
    // The agent goes on moving under a sleeping colonist. Neither its place nor its speed may
    // reach the colonist, or it would be pulled out of bed.
    colonist.agent->Walk({2, 0, 1}, {1, 0, 0});
    world.Frames(2, 0.1f);
    EXPECT_EQ(colonist.entity->Get<PositionComponent>().Value, (eng::Vector3{9, 0, 9}));
    EXPECT_TRUE(colonist.animation->moves.empty());

    colonist.entity->Set<FollowByAgentComponent>(true); // gets up
    world.Frame(0.1f);
    // On getting up it takes its agent's place at once and leaves the one it had in bed.
    EXPECT_EQ(colonist.entity->Get<PositionComponent>().Value, (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(colonist.animation->moves.size(), 1u);
}

TEST(WalkerSystemsTest, AViewLinkedLaterIsPlacedTheFrameAfterItsTransformProviderAppears) {
    struct Case {
        const char* name;
        bool bear;
    };
    // Both kinds of walker must behave alike. The bear's components are on `bear`, the colonist's
    // on `entity`, hence the choices below.
    for (const Case& c : {Case{"colonist", false}, Case{"bear", true}}) {
        SCOPED_TRACE(c.name);
        test::LocationWorld world;
        world.CreateLocation();
        test::Walker walker =
            c.bear ? test::SpawnBear(world, {1, 0, 1}) : test::SpawnColonist(world, {1, 0, 1});
        walker.agent->Walk({4, 0, 2});
        walker.agent->SetRotation(Turned);
        world.Frames(2, 0.1f);
        const eng::Vector3 position = c.bear ? walker.bear->Get<PositionComponent>().Value
                                             : walker.entity->Get<PositionComponent>().Value;
        EXPECT_EQ(position, (eng::Vector3{4, 0, 2})) << "the entity follows without a view";

        auto view = std::make_shared<test::RecordingTransform>();
        if (c.bear)
            walker.bear->Add<TransformProviderComponent>(view);
        else
            walker.entity->Add<TransformProviderComponent>(view);
        // Adding the provider writes nothing by itself; the placing is left to the next frame.
        EXPECT_EQ(view->positionsSet, 0);
        // The walker reached {4, 0, 2} earlier and stands still, so the view must be given a place
        // that is no longer changing.
        world.Frame(0.1f);
        EXPECT_EQ(view->position.Value(), (eng::Vector3{4, 0, 2}));
        EXPECT_EQ(view->rotation.Value(), Turned);
    }
}
