// The move, wait, timed-wait and find-bed states of a colonist, frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/ecs/Event.h"
#include "engine/ecs/Matcher.h"
#include "game/colonists/states/LeafStates.h"
#include "game/ecs/contexts/Contexts.h"
#include "tests/support/BehaviourHarness.h"

using namespace game;

namespace {

// Empty while the task runs, so a check for false or true also proves that the task has ended.
std::optional<bool> Outcome(const eng::async::Task<bool>& result) {
    if (!result.IsCompleted()) return std::nullopt;
    return result.Result();
}

// The source is gone when the token is returned; the tests rely on the token still reporting the
// cancellation.
eng::async::CancellationToken Cancelled() {
    eng::async::CancellationTokenSource source;
    source.Cancel();
    return source.Token();
}

} // namespace

TEST(LeafStatesTest, AMoveArrivesOnTheGroundPlaneWithinItsDistance) {
    struct Case {
        const char* name;
        eng::Vector3 target;
        std::optional<bool> expected;
    };
    // The distance is 0.05 and height is left out, so a target ten units straight above counts as
    // reached. At 0.0501 the move is just too far away and stays open.
    const std::vector<Case> cases = {
        {"ten units above, same x and z", {2, 10, 2}, true},
        {"0.05 away", {2.05f, 0, 2}, true},
        {"0.0501 away", {2.0501f, 0, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BehaviourHarness h({2, 0, 2}, test::BehaviourHarness::AgentKind::Scripted);
        AIMoveState move(h.context, h.Id(), 0.05f, true);
        move.SetTargetPosition(c.target);
        move.Reset({});
        const auto result = move.GetResult();
        // Starting sets the destination and the walking flag at once, even when the agent already
        // stands at the target. Arrival is first checked in the next frame, which then clears the
        // destination.
        EXPECT_TRUE(h.HasDestination());
        EXPECT_TRUE(h.state->IsWalking().Value());
        h.Frames(1);
        EXPECT_EQ(Outcome(result), c.expected) << "at the first check";
        EXPECT_EQ(h.HasDestination(), !c.expected.has_value());
    }
}

TEST(LeafStatesTest, AMoveWalksTheAgentThereAndStopsWalking) {
    test::BehaviourHarness h({0, 0, 0});
    AIMoveState move(h.context, h.Id(), true);
    move.SetTargetPosition({3, 0, 0});
    move.Reset({});
    const auto result = move.GetResult();
    // Half a second in, the agent has moved but is not there yet; the 240 frames below leave ample
    // time for the rest of the 3 units.
    h.Frames(30);
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_GT(h.Position().x, 0.1f) << "on its way";
    h.Frames(240);
    EXPECT_EQ(Outcome(result), true);
    // The agent stops short of the exact point, by at most 0.25 + 0.05 = 0.3.
    EXPECT_NEAR(h.Position().x, 3.0f, 0.25f + 0.05f) << "within its radius and close distance";
    EXPECT_FALSE(h.HasDestination());
    EXPECT_FALSE(h.colonist.agentEntity->Is<FollowNavMeshComponent>());
    EXPECT_FALSE(h.state->IsWalking().Value());

    // The outcome is settled on arrival, so a late Stop must not turn true into false.
    move.Stop();
    EXPECT_EQ(Outcome(result), true) << "a stop after arrival changes nothing";
}

TEST(LeafStatesTest, AStoppedOrCancelledMoveEndsFalseWhereTheAgentStandsInterruptibleOrNot) {
    struct Case {
        const char* name;
        bool interruptible;
        bool cancelledBeforeStart;
    };
    // All four cases end the same way: Stop, and a token cancelled before the start, end a move
    // whether it is interruptible or not. The flag matters only for a token cancelled on the way.
    for (const Case& c :
         {Case{"interruptible, stopped", true, false}, Case{"not interruptible, stopped", false, false},
          Case{"interruptible, cancelled", true, true}, Case{"not interruptible, cancelled", false, true}}) {
        SCOPED_TRACE(c.name);
        test::BehaviourHarness h;
        AIMoveState move(h.context, h.Id(), c.interruptible);
        move.SetTargetPosition({5, 0, 0});
        move.Reset(c.cancelledBeforeStart ? Cancelled() : eng::async::CancellationToken{});
        const auto result = move.GetResult();
        if (!c.cancelledBeforeStart) {
            h.Frames(20);
            move.Stop();
        }
        // No frame runs between the stop, or the cancelled start, and this check, so the task must
        // have ended within the call.
        EXPECT_EQ(Outcome(result), false) << "never left waiting";
        EXPECT_FALSE(h.HasDestination());
        EXPECT_FALSE(h.state->IsWalking().Value());
        const eng::Vector3 stood = h.Position();
        h.Frames(30);
        // A little drift is allowed, but in 30 frames an agent still walking would go further than
        // 0.2.
        EXPECT_LT(std::abs(h.Position().x - stood.x), 0.2f) << "it does not walk on";
    }
}

TEST(LeafStatesTest, ATokenCancelledOnTheWayEndsAnInterruptibleMoveAtTheNextCheck) {
    struct Case {
        const char* name;
        bool interruptible;
        bool renewed; // a new token given by Reset on the way is the one that counts
        bool ends;
    };
    for (const Case& c :
         {Case{"interruptible", true, false, true}, Case{"not interruptible", false, false, false},
          Case{"interruptible, its token renewed on the way", true, true, true}}) {
        SCOPED_TRACE(c.name);
        test::BehaviourHarness h;
        AIMoveState move(h.context, h.Id(), c.interruptible);
        move.SetTargetPosition({5, 0, 0});
        eng::async::CancellationTokenSource first;
        eng::async::CancellationTokenSource second;
        move.Reset(first.Token());
        (void)move.GetResult();
        h.Frames(5);
        if (c.renewed) {
            // Reset during a run swaps the token without starting again: the destination stays,
            // and cancelling the first token has no effect any more.
            move.Reset(second.Token());
            first.Cancel();
            h.Frames(1);
            EXPECT_TRUE(h.HasDestination()) << "the token it no longer runs under";
            second.Cancel();
        } else {
            first.Cancel();
        }
        // Cancelling does not touch the agent directly. The move looks at its token once a frame,
        // so the destination is still there until the next one.
        EXPECT_TRUE(h.HasDestination()) << "seen at the next check";
        h.Frames(1);
        EXPECT_EQ(h.HasDestination(), !c.ends);
        EXPECT_EQ(h.state->IsWalking().Value(), !c.ends);
    }
}

TEST(LeafStatesTest, AMoveChecksTheColonistOfItsIdAlsoWhenItsEntityIsMadeAgain) {
    test::BehaviourHarness h({0, 0, 0}, test::BehaviourHarness::AgentKind::Scripted);
    const int64_t id = h.Id();
    // The move is given the id, not the entity, and has to find the colonist by it at each check.
    // An entity kept from the start could later stand for somebody else.
    AIMoveState move(h.context, id, 0.05f, true);
    move.SetTargetPosition({4, 0, 0});
    move.Reset({});
    const auto result = move.GetResult();
    h.Frames(1);
    ASSERT_FALSE(result.IsCompleted());

    // The colonist goes; its entity may come back for another colonist, whose agent stands at the
    // target; then for the colonist of this id again, its agent walked there.
    h.colonist.entity->Destroy();
    // The stranger stands right at the target. Were the move to follow a reused entity, it would
    // end true here.
    const test::Walker stranger = test::SpawnColonist(h.world.c, {4, 0, 0});
    h.Frames(1);
    EXPECT_FALSE(result.IsCompleted()) << "another colonist's arrival";
    stranger.entity->Destroy();
    // Only the colonist's entity was destroyed; its agent is still there and can be linked to the
    // new entity.
    h.colonist.agent->Walk({4, 0, 0});
    ColonistsEntity& again = *h.world.c.colonists.CreateEntity();
    // With the old id and the old agent back, the move finds its colonist again and sees it at the
    // target.
    again.Replace<IdComponent>(id);
    again.Add<LinkedAgent>(h.colonist.agentEntity);
    h.Frames(1);
    EXPECT_EQ(Outcome(result), true);
}

TEST(LeafStatesTest, AMoveWithoutATargetEndsFalseAtOnce) {
    test::BehaviourHarness h;
    AIMoveState move(h.context, h.Id(), true);
    // Marking a move that has never run as stopped must neither fail nor spoil the run that
    // follows.
    move.MarkAsStopped(true, true); // before its first run: only ends the watch
    move.Reset({});
    EXPECT_EQ(Outcome(move.GetResult()), false);
    EXPECT_FALSE(h.HasDestination());
}

TEST(LeafStatesTest, WaitsEndOnStopCancelOrTheirTime) {
    test::BehaviourHarness h;
    AIWaitState wait(h.context, true);
    wait.Reset({});
    auto waiting = wait.GetResult();
    h.Frames(10);
    EXPECT_FALSE(waiting.IsCompleted());
    // Stop ends the wait within the call, while a cancelled token is noticed only in the next
    // frame.
    wait.Stop();
    EXPECT_EQ(Outcome(waiting), false);

    eng::async::CancellationTokenSource cancel;
    // Reset makes the same state ready for another run, here under a token that can be cancelled.
    wait.Reset(cancel.Token());
    waiting = wait.GetResult();
    cancel.Cancel();
    EXPECT_FALSE(waiting.IsCompleted());
    h.Frames(1);
    EXPECT_EQ(Outcome(waiting), false) << "at the next frame";

    // The time is in milliseconds. Fourteen frames of 0.1 s make 1.4 s, short of 1.5 s, and two
    // more make 1.6 s.
    AIWaitTimeState pause(h.context, 1500, true);
    pause.Reset({});
    auto paused = pause.GetResult();
    h.Frames(14, 0.1f);
    EXPECT_FALSE(paused.IsCompleted());
    h.Frames(2, 0.1f);
    EXPECT_EQ(Outcome(paused), true);

    eng::async::CancellationTokenSource halfway;
    pause.Reset(halfway.Token());
    paused = pause.GetResult();
    h.Frames(5, 0.1f);
    halfway.Cancel();
    h.Frames(1, 0.1f);
    // A cancelled token ends the pause early but with true, as if the time had run out; only Stop
    // gives false.
    EXPECT_EQ(Outcome(paused), true) << "cut short by its token";

    pause.Reset({});
    paused = pause.GetResult();
    pause.Stop();
    EXPECT_EQ(Outcome(paused), false) << "stopped: at once";
}

TEST(LeafStatesTest, ATimedWaitThatMayNotBeInterruptedStillEndsWhenStopped) {
    test::BehaviourHarness h;
    AIWaitTimeState pause(h.context, 2000, false);
    pause.Reset({});
    const auto paused = pause.GetResult();
    pause.Stop();
    // The stop is remembered, not acted on: the pause runs its full 2 s, and the 21 frames of 0.1
    // s below pass that. Its outcome is then false instead of true.
    EXPECT_FALSE(paused.IsCompleted()) << "it keeps its time";
    h.Frames(21, 0.1f);
    EXPECT_EQ(Outcome(paused), false) << "then ends, not never";
}

TEST(LeafStatesTest, FindBedAsksOnceASecondThrottledToThreeSecondsUntilTheColonistHasABed) {
    test::BehaviourHarness h;
    int filed = 0;
    // Requests are counted as they are added, so one that is gone again later still counts.
    auto counting =
        h.world.c.taskRequest.GetGroup(eng::ecs::AllOf({TaskRequestComponentsLookup::AssignColonistByBed}))
            .OnEntityAdded.Connect([&](eng::ecs::Group&, eng::ecs::Entity&, int, void*) { ++filed; });
    AIFindBedState find(h.context, h.Id(), true);
    find.Reset({});
    const auto result = find.GetResult();
    EXPECT_EQ(filed, 1) << "at once";
    // Seven seconds pass. The state looks once a second but files at most every 3 s, which gives
    // requests at 0, 3 and 6 s.
    h.Frames(70, 0.1f);
    EXPECT_EQ(filed, 3) << "at 0, 3 and 6 seconds";
    EXPECT_FALSE(result.IsCompleted());
    h.colonist.entity->Add<LinkedBedKeyComponent>("bed-1");
    // The new bed is seen at the next look, at most a second away; 1.1 s covers it.
    h.Frames(11, 0.1f);
    EXPECT_EQ(Outcome(result), true);

    // A second world, so that its colonist has a bed from the start: the search ends true within
    // GetResult and files nothing.
    test::BehaviourHarness housed;
    housed.colonist.entity->Add<LinkedBedKeyComponent>("bed-2");
    int housedFiled = 0;
    auto housedCounting =
        housed.world.c.taskRequest
            .GetGroup(eng::ecs::AllOf({TaskRequestComponentsLookup::AssignColonistByBed}))
            .OnEntityAdded.Connect([&](eng::ecs::Group&, eng::ecs::Entity&, int, void*) { ++housedFiled; });
    AIFindBedState already(housed.context, housed.Id(), true);
    already.Reset({});
    EXPECT_EQ(Outcome(already.GetResult()), true);
    EXPECT_EQ(housedFiled, 0);

    AIFindBedState stopped(h.context, h.Id(), true);
    // The bed is taken away again, so that the stop is the only thing that can end this search.
    h.colonist.entity->Remove<LinkedBedKeyComponent>();
    stopped.Reset({});
    const auto stoppedResult = stopped.GetResult();
    stopped.Stop();
    EXPECT_EQ(Outcome(stoppedResult), true) << "a stop ends it true, bed or not";
}
