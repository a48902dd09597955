// The game's navigation agent over the engine's, and the throttled bed and work place requests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/ecs/Event.h"
#include "engine/ecs/Matcher.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/colonists/navigation/Agent.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/random/RandomService.h"
#include "tests/support/BehaviourHarness.h"

using namespace game;

namespace {

// Counts the requests of one kind as they are filed (the simulation takes them in the next frame).
struct Filed {
    // The handler captures this object's address, so an instance has to stay where it was built
    // for as long as the group can call it.
    Filed(test::LocationWorld& world, int index)
        : connection(world.c.taskRequest.GetGroup(eng::ecs::AllOf({index}))
                         .OnEntityAdded.Connect(
                             [this](eng::ecs::Group&, eng::ecs::Entity&, int, void*) { ++count; })) {}
    // Declared ahead of the connection: members are built in this order, so the counter is zero
    // before the handler can run.
    int count = 0;
    eng::Connection connection;
};

// What an agent's observers are told of its position and rotation after they subscribed.
struct Told {
    explicit Told(const Agent& agent)
        : p(agent.Position().Subscribe([this](const eng::Vector3& v) { positions.push_back(v); })),
          r(agent.Rotation().Subscribe([this](const eng::Quaternion& v) { rotations.push_back(v); })) {
        // Whatever the subscribing itself delivered is dropped here, so the tests count only what
        // is told later.
        positions.clear();
        rotations.clear();
    }
    // The two lists stand before the subscriptions because members are built in declaration order,
    // and a subscription may push a value while it is being made.
    std::vector<eng::Vector3> positions;
    std::vector<eng::Quaternion> rotations;
    eng::rx::Subscription p;
    eng::rx::Subscription r;
};

} // namespace

TEST(AgentTest, SpeedSetsTheNavigationAgentsSpeedAndItsSquareAsAcceleration) {
    test::BehaviourHarness h;
    eng::nav::NavMeshAgent& navigation = *h.agent->NavigationAgent();
    EXPECT_FLOAT_EQ(navigation.speed, 1.0f) << "the initial speed, applied at Initialize";
    EXPECT_FLOAT_EQ(navigation.acceleration, 1.0f);
    EXPECT_FLOAT_EQ(navigation.radius, 0.2f);
    EXPECT_FALSE(h.agent->AvoidObstacles());
    // A speed of 2 must give an acceleration of 4, 0.5 must give 0.25 and 0 must give 0. The
    // initial speed of 1 cannot tell the square from the speed itself, these can.
    for (const float speed : {2.0f, 0.5f, 0.0f}) {
        h.agent->Speed().SetValue(speed);
        EXPECT_FLOAT_EQ(navigation.speed, speed);
        EXPECT_FLOAT_EQ(navigation.acceleration, speed * speed);
    }
}

TEST(AgentTest, APositionSetIsSeenWhenReadAndARotationAtOnce) {
    test::BehaviourHarness h({1, 0, 1});
    Told told(*h.agent);
    std::vector<eng::Vector3>& positions = told.positions;
    std::vector<eng::Quaternion>& rotations = told.rotations;
    // A set position is held back until somebody reads it, whereas a set rotation goes out during
    // the call. An observer of positions therefore hears of a move only once something reads the
    // agent.
    h.agent->SetPosition({4, 0, 2});
    EXPECT_TRUE(positions.empty()) << "not observed until read";
    EXPECT_EQ(h.agent->Position().Value(), (eng::Vector3{4, 0, 2}));
    EXPECT_EQ(positions, (std::vector<eng::Vector3>{{4, 0, 2}}));
    const eng::Quaternion turned{0, 1, 0, 0};
    h.agent->SetRotation(turned);
    EXPECT_EQ(rotations, (std::vector<eng::Quaternion>{turned}));
}

TEST(AgentTest, ReadsOfAStandingAgentTellNothingAndEachStepOfAWalkIsToldAtTheNextRead) {
    test::BehaviourHarness h({1, 0, 1});
    Told told(*h.agent);
    std::vector<eng::Vector3>& positions = told.positions;
    std::vector<eng::Quaternion>& rotations = told.rotations;
    EXPECT_EQ(h.agent->Position().Value(), (eng::Vector3{1, 0, 1}));
    EXPECT_EQ(h.agent->Rotation().Value(), h.agent->transform().Rotation());
    // Frames alone, with no reads between them, must not tell anything either.
    h.Frames(3);
    EXPECT_TRUE(positions.empty()) << "standing";
    EXPECT_TRUE(rotations.empty());

    h.agent->SetDestination(eng::Vector3{5, 0, 1});
    // Every pass runs one frame and reads the position twice. The list may grow by one entry only,
    // so after pass 3 it holds 3 positions although there were 6 reads.
    for (int frame = 1; frame <= 3; ++frame) {
        h.Frames(1);
        const eng::Vector3 at = h.agent->transform().Position();
        EXPECT_EQ(h.agent->Position().Value(), at);
        EXPECT_EQ(h.agent->Rotation().Value(), h.agent->transform().Rotation());
        EXPECT_EQ(h.agent->Position().Value(), at) << "read again";
        ASSERT_EQ(positions.size(), static_cast<size_t>(frame)) << "one step, told once";
        EXPECT_EQ(positions.back(), at);
    }
    // The way from (1, 0, 1) to (5, 0, 1) runs straight along +x, so the position changes with
    // each frame while a single turn is enough for the heading.
    EXPECT_GT(positions.back().x, 1.0f);
    EXPECT_EQ(rotations.size(), 1u) << "turned towards +x once";

    const eng::Quaternion turned{0, 1, 0, 0};
    // The set tells the observers itself, which brings the count from 1 to 2; the read after it
    // finds the same rotation and adds nothing.
    h.agent->SetRotation(turned);
    EXPECT_EQ(h.agent->Rotation().Value(), turned);
    EXPECT_EQ(rotations.size(), 2u) << "told when set, not again when read as it is";
}

TEST(AgentTest, APoseReadTellsWhatChangedOnceAndAnswersWhereTheTransformIs) {
    test::BehaviourHarness h({1, 0, 1});
    Told told(*h.agent);
    const IAgent& agent = *h.agent;
    const eng::Quaternion turned{0, 1, 0, 0};
    struct Step {
        const char* name;
        std::optional<eng::Vector3> moveTo;
        std::optional<eng::Quaternion> turnTo;
        // Both counts are totals since the observers subscribed, not the number told in this step:
        // the last step raises each from 1 to 2.
        size_t positionsTold;
        size_t rotationsTold;
    };
    // Moved and turned on the transform behind the agent's back: only a read tells of it.
    for (const Step& s :
         {Step{"standing", std::nullopt, std::nullopt, 0, 0},
          Step{"moved", eng::Vector3{3, 0, 1}, std::nullopt, 1, 0},
          Step{"turned", std::nullopt, turned, 1, 1},
          Step{"standing again", std::nullopt, std::nullopt, 1, 1},
          Step{"moved and turned back", eng::Vector3{1, 0, 1}, eng::Quaternion::Identity(), 2, 2}}) {
        SCOPED_TRACE(s.name);
        if (s.moveTo) h.agent->transform().SetPosition(*s.moveTo);
        if (s.turnTo) h.agent->transform().SetRotation(*s.turnTo);
        // The pose is taken before the plain reads below, so the counts checked right after it
        // show that Pose itself tells the observers, even through the const interface.
        const AgentPose pose = agent.Pose();
        EXPECT_EQ(pose.position, h.agent->transform().Position());
        EXPECT_EQ(pose.rotation, h.agent->transform().Rotation());
        EXPECT_EQ(told.positions.size(), s.positionsTold);
        EXPECT_EQ(told.rotations.size(), s.rotationsTold);
        // The reads must agree with the pose and find nothing left to tell, because the pose has
        // already brought the observed values up to date.
        EXPECT_EQ(h.agent->Position().Value(), pose.position);
        EXPECT_EQ(h.agent->Rotation().Value(), pose.rotation);
        EXPECT_EQ(told.positions.size(), s.positionsTold) << "a read after the pose tells nothing more";
    }
}

TEST(AgentTest, APoseBeforeAnyReadIsSeenByTheFirstReadAndPosesAfterItTellTheObservers) {
    test::BehaviourHarness h({1, 0, 1});
    const IAgent& agent = *h.agent;
    const eng::Quaternion turned{0, 1, 0, 0};
    h.agent->transform().SetPosition({3, 0, 1});
    h.agent->transform().SetRotation(turned);
    // Nobody has read or observed the agent so far. The pose must still answer from the transform,
    // and it must not leave an older value behind for the first read.
    const AgentPose pose = agent.Pose();
    EXPECT_EQ(pose.position, (eng::Vector3{3, 0, 1}));
    EXPECT_EQ(pose.rotation, h.agent->transform().Rotation());
    EXPECT_EQ(h.agent->Position().Value(), pose.position) << "the first read is up to date";
    EXPECT_EQ(h.agent->Rotation().Value(), pose.rotation);

    // Subscribing only now keeps (3, 0, 1) out of the lists: what they hold at the end comes from
    // the second move and turn alone.
    Told told(*h.agent);
    h.agent->transform().SetPosition({4, 0, 1});
    h.agent->transform().SetRotation(eng::Quaternion::Identity());
    (void)agent.Pose();
    EXPECT_EQ(told.positions, (std::vector<eng::Vector3>{{4, 0, 1}})) << "observed now: the pose tells";
    EXPECT_EQ(told.rotations.size(), 1u);
}

TEST(AgentTest, ADestinationWhileDisabledIsKeptButNotSentAndNoneAlwaysStops) {
    test::BehaviourHarness h({1, 0, 1});
    eng::nav::NavMeshAgent& navigation = *h.agent->NavigationAgent();
    EXPECT_EQ(h.agent->Destination(), (eng::Vector3{1, 0, 1})) << "none stored: where it stands";
    h.agent->SetDestination(eng::Vector3{5, 0, 1});
    EXPECT_TRUE(navigation.HasPath());
    navigation.SetEnabled(false);
    // Having no destination is passed on even though the navigation agent is disabled, so a stop
    // is not lost; a new destination in the same state is only stored.
    h.agent->SetDestination(std::nullopt);
    EXPECT_FALSE(navigation.HasPath()) << "reset while disabled";
    h.agent->SetDestination(eng::Vector3{9, 0, 9});
    EXPECT_EQ(h.agent->Destination(), (eng::Vector3{9, 0, 9}));
    // From here the two disagree: the agent still answers (9, 0, 9) while the navigation agent has
    // no path. Code that disables navigation cannot count on the walk starting by itself
    // afterwards.
    navigation.SetEnabled(true);
    EXPECT_FALSE(navigation.HasPath()) << "not resent when enabled again";
}

TEST(AgentTest, TheAvoidancePriorityIsDrawnEachPeriodIntoTheAcceptedRange) {
    test::BehaviourHarness h;
    EXPECT_EQ(h.agent->AvoidancePeriod(), 0) << "no random service: no priorities drawn";
    // A second agent on its own object, since the harness's agent has no random service. Construct
    // hands over the services and comes before Initialize, which ties the agent to the entity with
    // the given id.
    auto& agent = h.world.scene.Root("Agent").AddComponent<Agent>();
    agent.Construct(h.world.ecs, std::make_shared<RandomService>(11));
    agent.Initialize(h.colonist.agentEntity->Get<IdComponent>().Value);
    const int period = agent.AvoidancePeriod();
    EXPECT_GE(period, 2);
    EXPECT_LE(period, 6);
    std::set<int> priorities;
    // Each pass is 10 frames of 0.1 s, so the priority is sampled once per second of game time
    // over a minute of play. The range is checked at every sample, not only at the end.
    for (int second = 0; second < 60; ++second) {
        h.Frames(10, 0.1f);
        const int priority = agent.NavigationAgent()->AvoidancePriority();
        EXPECT_GE(priority, eng::nav::NavMeshAgent::MinAvoidancePriority);
        EXPECT_LE(priority, eng::nav::NavMeshAgent::MaxAvoidancePriority);
        priorities.insert(priority);
    }
    EXPECT_GT(priorities.size(), 3u) << "drawn again every period";
    // A draw of the whole range covers the whole accepted range, in order.
    EXPECT_EQ(Agent::AcceptedPriority(-500), 0);
    // The three results fit (draw + 500) / 10 cut down to a whole number: -500 gives 0, 0 gives
    // 500 / 10 = 50, and 499 gives 999 / 10 = 99.
    EXPECT_EQ(Agent::AcceptedPriority(0), 50);
    EXPECT_EQ(Agent::AcceptedPriority(499), 99);
}

TEST(RequestServicesTest, RequestsAreFiledAtMostEveryThreeSecondsOfGameTimePerColonist) {
    test::BehaviourHarness h;
    Filed beds(h.world, TaskRequestComponentsLookup::AssignColonistByBed);
    Filed workplaces(h.world, TaskRequestComponentsLookup::AssignColonistByManufacture);
    struct Call {
        int frames; // frames of 0.1 s since the previous call
        int64_t colonist;
        int beds; // bed requests filed so far
    };
    // The calls fall at 0, 1, 2, 2.9, 3, 5.9 and 6 s. Colonist 1 files at 0, 3 and 6 s, and
    // colonist 2 files at 2 s without waiting for colonist 1. The refused calls at 1 and 2.9 s
    // must not restart the wait, or the one at 3 s would be refused as well.
    const std::vector<Call> calls = {
        {0, 1, 1}, {10, 1, 1}, {10, 2, 2}, {9, 1, 2}, {1, 1, 3}, {29, 1, 3}, {1, 1, 4},
    };
    for (const Call& call : calls) {
        h.Frames(call.frames, 0.1f);
        h.beds->FindBedToColonist(call.colonist);
        EXPECT_EQ(beds.count, call.beds);
    }
    EXPECT_EQ(workplaces.count, 0);
    // Colonist 1 had a bed request filed in this very frame, so a throttle shared by both kinds of
    // request would refuse this one.
    h.workplaces->FindManufacture(1);
    EXPECT_EQ(workplaces.count, 1) << "its own throttle";
}

// Frames that outrun the device's clock (a fast machine, a scripted run) or a clock set back or
// forward change nothing: the states ask on game time and the throttle counts game time.
TEST(RequestServicesTest, TheDeviceClockNeitherHoldsNorHastensTheRequests) {
    test::BehaviourHarness h;
    Filed workplaces(h.world, TaskRequestComponentsLookup::AssignColonistByManufacture);
    // The first request of a colonist is filed without a wait. With the four in the loop, each 30
    // x 0.1 = 3 s after the one before, that makes 5.
    h.workplaces->FindManufacture(7);
    for (int call = 0; call < 4; ++call) {
        h.Frames(30, 0.1f); // three seconds of play within the same device second
        h.workplaces->FindManufacture(7);
    }
    EXPECT_EQ(workplaces.count, 5) << "one every three seconds of play";
    // The device clock goes back and then further forward, with a request after each move. Neither
    // direction may open the throttle, as no game time has passed.
    h.MoveDeviceClock(-3600);
    h.workplaces->FindManufacture(7);
    h.MoveDeviceClock(7200);
    h.workplaces->FindManufacture(7);
    EXPECT_EQ(workplaces.count, 5) << "no frame has passed since the last one";
    // Three seconds of frames open it again whatever the device clock now shows, and 5 becomes 6.
    h.Frames(30, 0.1f);
    h.workplaces->FindManufacture(7);
    EXPECT_EQ(workplaces.count, 6);
}

TEST(RequestServicesTest, ADelayedSearchFilesAfterItsGameTimeUnlessTheServiceIsDisposed) {
    test::BehaviourHarness h;
    Filed workplaces(h.world, TaskRequestComponentsLookup::AssignColonistByManufacture);
    h.workplaces->FindManufacture(1, 2.0f);
    // 15 frames are 1.5 s, short of the 2 s delay; the 6 frames after them bring it to 2.1 s, and
    // the request is filed.
    h.Frames(15, 0.1f);
    EXPECT_EQ(workplaces.count, 0);
    h.Frames(6, 0.1f);
    EXPECT_EQ(workplaces.count, 1);
    // Colonist 2 has filed nothing yet, so the throttle cannot be why the count stays at 1. The 20
    // frames run 2 s, well past the 1 s delay, which leaves the disposal as the reason.
    h.workplaces->FindManufacture(2, 1.0f);
    h.workplaces->Dispose();
    h.Frames(20, 0.1f);
    EXPECT_EQ(workplaces.count, 1);
}
