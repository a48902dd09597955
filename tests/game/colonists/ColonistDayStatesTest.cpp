// The colonist's sleep, expedition and work states on the behaviour harness: real walks over a
// straight-line navigator, the simulation copying places back, beds and workstations as scene
// objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/scene/GameObject.h"
#include "game/colonists/states/SleepAndExpeditionStates.h"
#include "game/colonists/states/WorkStates.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/random/RandomService.h"
#include "tests/support/BehaviourFakes.h"
#include "tests/support/BehaviourHarness.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using test::SceneBed;
using test::TestSchedule;

// Keeps "still pending" apart from "ended with false". An empty optional equals neither true nor
// false, so comparing with either also asserts completion, and Result is not read too early.
std::optional<bool> Outcome(const eng::async::Task<bool>& result) {
    if (!result.IsCompleted()) return std::nullopt;
    return result.Result();
}

// Leaves the height out, so only the distance on the ground counts.
float Flat(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Differs from the identity rotation, so a check against it cannot pass for an agent that was
// merely left unturned.
const eng::Quaternion Turned{0, 0.7071068f, 0, 0.7071068f};

// A schedule handler that hands out the work state of one kind of workshop.
template <class Handler> class TestScheduleHandler final : public ILocationManufactureScheduleHandler {
public:
    [[nodiscard]] const ManufactureScheduleConfigBaseSO* Config() const override { return nullptr; }
    // Makes a new work state on each call, for whichever context and colonist the caller passes,
    // so one handler object can serve several runs.
    std::shared_ptr<IAIInterruptibleState> GetWorkState(const std::shared_ptr<IBehaviourContext>& context,
                                                        int64_t colonistId) override {
        return std::make_shared<Handler>(context, colonistId, false);
    }
};

// A work place with its workstation at a place of the scene.
ResourceManufacturerEntity& Workplace(test::BehaviourHarness& h, const std::string& key, eng::Vector3 at,
                                      std::shared_ptr<ILocationManufactureScheduleHandler> handler) {
    // Builds the place completely, with key, workstation and registered transform, before the
    // colonist is linked to it. Passing a null handler leaves the handler component off
    // altogether, which is how a workplace without a handler is made.
    ResourceManufacturerEntity& manufacturer = *h.world.c.resourceManufacturer.CreateEntity();
    manufacturer.Add<KeyComponent>(key);
    // Starts as false, so a later true shows that the work state has set it.
    manufacturer.Set<WorkComponent>(false);
    if (handler) manufacturer.Add<ManufactureScheduleHandlerComponent>(std::move(handler));
    eng::GameObject& workstation = h.world.scene.Root("Workstation-" + key);
    workstation.transform().SetPosition(at);
    workstation.transform().SetRotation(Turned);
    h.workstations->AddWorkstationTransform(key, &workstation.transform());
    h.colonist.entity->Replace<LinkedResourceManufacturerKey>(key);
    return manufacturer;
}

} // namespace

// The bed has two places: the stand place, where the colonist is set down on waking, and the
// raised sleep place, where it lies. They differ in height and depth, so the exact comparisons
// tell them apart.
TEST(ColonistDayStatesTest, SleepLaysTheColonistInItsBedAndWakingSetsItBesideIt) {
    test::BehaviourHarness h({0, 0, 0});
    eng::GameObject& stand = h.world.scene.Root("Stand");
    stand.transform().SetPosition({3, 0, 0});
    stand.transform().SetRotation(Turned);
    eng::GameObject& sleep = h.world.scene.Root("Sleep");
    sleep.transform().SetPosition({3, 0.5f, 1});
    BedEntity& bed = *h.world.c.bed.CreateEntity();
    bed.Add<KeyComponent>("bed-1");
    bed.Add<BedViewComponent>(std::make_shared<SceneBed>(stand, sleep));
    h.colonist.entity->Add<LinkedBedKeyComponent>("bed-1");

    AISleepControllerState night(h.context, h.Id(), false);
    // The order used throughout these tests is Reset with a token, then GetResult, then frames.
    // The empty braces pass a default token, so only Stop can interrupt the run from outside.
    night.Reset({});
    const auto result = night.GetResult();
    h.Frames(240);
    ASSERT_FALSE(result.IsCompleted());
    EXPECT_EQ(h.Position(), (eng::Vector3{3, 0.5f, 1})) << "on the sleep transform";
    EXPECT_FALSE(h.colonist.entity->Is<FollowByAgentComponent>());
    EXPECT_TRUE(h.colonist.status->Is<SleepingStatusComponent>());
    EXPECT_TRUE(h.state->IsSleeping().Value());
    // Without the follow flag the colonist's place is not overwritten with its agent's, so it must
    // still lie at the same spot after another half second.
    h.Frames(30);
    EXPECT_EQ(h.Position(), (eng::Vector3{3, 0.5f, 1})) << "it does not follow its agent in bed";

    // No frame runs between this call and the checks, so waking, moving the agent to the stand
    // place and restoring the follow flag must all happen inside Stop.
    night.Stop();
    EXPECT_EQ(Outcome(result), true) << "woken within the stop";
    EXPECT_EQ(h.agent->Position().Value(), (eng::Vector3{3, 0, 0}));
    EXPECT_EQ(h.agent->Rotation().Value(), Turned);
    EXPECT_TRUE(h.colonist.entity->Is<FollowByAgentComponent>());
    EXPECT_FALSE(h.colonist.status->Is<SleepingStatusComponent>());
    EXPECT_FALSE(h.state->IsSleeping().Value());
}

// The counterpart of waking: a stop before the colonist lies down gives false instead of true, and
// the follow flag is still set because it was not yet taken away.
TEST(ColonistDayStatesTest, AStopOnTheWayToBedSetsNothingAboutSleeping) {
    test::BehaviourHarness h;
    AISleepControllerState night(h.context, h.Id(), false);
    night.Reset({});
    const auto result = night.GetResult();
    h.Frames(10);
    night.Stop();
    EXPECT_EQ(Outcome(result), false);
    EXPECT_FALSE(h.state->IsSleeping().Value());
    EXPECT_FALSE(h.colonist.status->Is<SleepingStatusComponent>());
    EXPECT_TRUE(h.colonist.entity->Is<FollowByAgentComponent>());
}

TEST(ColonistDayStatesTest, ABedThatIsGoneIsGivenUpWithOneWarningSoTheColonistLooksForAnother) {
    eng::test::LogCapture log;
    // Starts at the shelter position, so there is no way to walk first and two frames are enough
    // to reach the search for the bed.
    test::BehaviourHarness h(AISleepControllerState::ShelterPosition);
    for (int night = 0; night < 2; ++night) {
        SCOPED_TRACE(night);
        // The state removes the link each time, so it must be set again for the second round. A
        // new state is made too, which is why two warnings are expected in total.
        h.colonist.entity->Replace<LinkedBedKeyComponent>("bed-that-burned");
        AISleepControllerState sleep(h.context, h.Id(), false);
        sleep.Reset({});
        const auto result = sleep.GetResult();
        h.Frames(2);
        EXPECT_EQ(Outcome(result), false) << "not slept, and not left waiting";
        EXPECT_FALSE(h.colonist.entity->Has<LinkedBedKeyComponent>()) << "the stale link is cleared";
        EXPECT_TRUE(h.colonist.entity->Is<FollowByAgentComponent>());
        EXPECT_FALSE(h.state->IsSleeping().Value());
    }
    EXPECT_EQ(log.Warnings(), 2u) << "one per state, that is per colonist and bed link";
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "its bed bed-that-burned does not exist"));
}

// The point lies 10 units from the start, at z = -40. Arriving does not complete the task, it only
// changes how a later stop ends it.
TEST(ColonistDayStatesTest, TheExpeditionWalksToItsPointAndWaitsThereUntilStopped) {
    test::BehaviourHarness h({-1.3f, 0, -30});
    AIExpeditionState expedition(h.context, h.Id(), false);
    expedition.Reset({});
    const auto result = expedition.GetResult();
    h.Frames(600);
    EXPECT_FALSE(result.IsCompleted()) << "pending while on the expedition";
    EXPECT_LT(Flat(h.Position(), {-1.3f, 0, -40}), 0.3f);
    expedition.Stop();
    // A stop during the wait needs one more frame before the result is there, while the stop on
    // the way further down completes without any.
    h.Frames(1);
    EXPECT_EQ(Outcome(result), false) << "at the next frame, and always false";

    // Moves the agent and runs a frame, so that the colonist's own place is copied from it before
    // the state starts again. Otherwise the second run could begin at the point and not on the
    // way.
    h.agent->SetPosition({-1.3f, 0, -30}); // back in the settlement
    h.Frames(1);
    expedition.Reset({});
    const auto again = expedition.GetResult();
    h.Frames(1);
    expedition.Stop();
    EXPECT_EQ(Outcome(again), false) << "stopped on the way: at once";
}

// Both kinds of workshop take the same path through AIWorkControllerState and differ only in the
// handler's state. The differing work ids show which of the two has run.
TEST(ColonistDayStatesTest, AKitchenOrSawmillWorkerWorksAtItsWorkstationUntilTheStopChainEndsIt) {
    struct Case {
        const char* name;
        std::shared_ptr<ILocationManufactureScheduleHandler> handler;
        int workId;
    };
    const std::vector<Case> cases = {
        {"kitchen", std::make_shared<TestScheduleHandler<KitchenWorkHandler>>(), 1},
        {"sawmill", std::make_shared<TestScheduleHandler<SawmillWorkHandler>>(), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BehaviourHarness h({0, 0, 0});
        ResourceManufacturerEntity& workplace = Workplace(h, c.name, {2, 0, 2}, c.handler);
        AIWorkControllerState work(h.context, h.Id(), false);
        work.Reset({});
        const auto result = work.GetResult();
        h.Frames(240);
        ASSERT_FALSE(result.IsCompleted());
        // The tolerance is far below the 0.3 allowed for a walk's end elsewhere, so a colonist
        // that had only walked near the workstation would fail here.
        EXPECT_LT(Flat(h.agent->Position().Value(), {2, 0, 2}), 1e-4f) << "put on the workstation";
        EXPECT_EQ(h.agent->Rotation().Value(), Turned);
        EXPECT_TRUE(workplace.Is<WorkComponent>());
        EXPECT_EQ(h.state->WorkId().Value(), c.workId);
        EXPECT_TRUE(h.state->IsWorking().Value());

        work.Stop(); // the whole chain ends within the call
        EXPECT_EQ(Outcome(result), true);
        EXPECT_FALSE(workplace.Is<WorkComponent>());
        EXPECT_FALSE(h.state->IsWorking().Value());
    }
}

// The workstation is 8 units away and the stop comes after 20 frames, well before arrival. The
// result is false, where a stop during work gives true, and neither work flag may have been
// touched.
TEST(ColonistDayStatesTest, AStopOnTheWayToWorkNeverStartsTheWork) {
    test::BehaviourHarness h({0, 0, 0});
    ResourceManufacturerEntity& workplace =
        Workplace(h, "kitchen", {8, 0, 0}, std::make_shared<TestScheduleHandler<KitchenWorkHandler>>());
    AIWorkControllerState work(h.context, h.Id(), false);
    work.Reset({});
    const auto result = work.GetResult();
    h.Frames(20);
    work.Stop();
    EXPECT_EQ(Outcome(result), false);
    EXPECT_FALSE(workplace.Is<WorkComponent>());
    EXPECT_FALSE(h.state->IsWorking().Value());
}

TEST(ColonistDayStatesTest, AWorkplaceWithoutAHandlerWaitsThreeSecondsBeforeTheNextChoiceOrUntilStopped) {
    eng::test::LogCapture log;
    test::BehaviourHarness h({1, 0, 1});
    // Standing at the workstation already keeps walking time out of the measurement, so the frames
    // below time only the wait.
    Workplace(h, "shed", {1, 0, 1}, nullptr); // the colonist stands at it already
    AIWorkControllerState work(h.context, h.Id(), false);
    work.Reset({});
    auto result = work.GetResult();
    // In steps of 0.1 s the checks fall at 0.5 s, 2.5 s and 3.5 s. The task is therefore pending
    // shortly before the three seconds are over and finished shortly after.
    h.Frames(5, 0.1f);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "AIWorkControllerState : no working handler"));
    h.Frames(20, 0.1f);
    EXPECT_FALSE(result.IsCompleted()) << "not every frame";
    h.Frames(10, 0.1f);
    EXPECT_EQ(Outcome(result), false) << "after 3 s";

    // The same state runs again and is stopped after half a second. The result tells the two
    // endings apart: true for a stop, false when the wait runs out.
    work.Reset({});
    result = work.GetResult();
    h.Frames(5, 0.1f);
    work.Stop();
    EXPECT_EQ(Outcome(result), true) << "a stop ends the wait at once";
}

namespace {

// An outpost to work at with six waypoints along x = 0, 2 ... 10 at z = 3.
void OutpostWithWaypoints(test::BehaviourHarness& h) {
    h.context->Put(AIContextConstants::RandomService,
                   std::static_pointer_cast<IRandomService>(std::make_shared<RandomService>(5)));
    // No handler is attached because the tests that use this place create OutpostWorkHandler
    // themselves.
    Workplace(h, "outpost", {0, 0, 0}, nullptr);
    eng::Transform* workstation = h.workstations->GetWorkstationTransform("outpost");
    // The waypoints sit on the workstation's own object, so they can be reached from the transform
    // registered for the workplace. Their order in the list matters, since only the first four may
    // be used.
    WaypointsContainer& waypoints = workstation->gameObject().AddComponent<WaypointsContainer>();
    for (int i = 0; i < 6; ++i) {
        eng::GameObject& point = h.world.scene.Root("Waypoint");
        point.transform().SetPosition({static_cast<float>(i) * 2, 0, 3});
        waypoints._transforms.push_back(&point.transform());
    }
}

} // namespace

TEST(ColonistDayStatesTest, AnOutpostWorkerWandersTheFirstFourWaypointsWithPauses) {
    test::BehaviourHarness h({0, 0, 0});
    OutpostWithWaypoints(h);
    OutpostWorkHandler outpost(h.context, h.Id(), false);
    // The first four points lie at x = 0, 2, 4 and 6 and the fifth at 8, so a limit of 7 separates
    // them.
    const std::vector<eng::Vector3> chosen = outpost.GetRandomWaypoints(4);
    ASSERT_EQ(chosen.size(), 4u);
    for (const eng::Vector3& p : chosen)
        EXPECT_LT(p.x, 7.0f) << "one of the first four";

    outpost.Reset({});
    const auto result = outpost.GetResult();
    std::vector<eng::Vector3> visited;
    std::vector<int> pauses; // frames of 1/60 s between an arrival and the next walk
    bool wasStanding = false;
    int standingFrames = 0;
    // Covers 40 seconds, one frame at a time, and treats having no destination as standing. A
    // change to standing records a visit, and a change back to walking records the length of the
    // pause that has just ended.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        h.Frames(1);
        const bool standing = !h.HasDestination();
        if (standing && !wasStanding) visited.push_back(h.Position());
        if (standing) ++standingFrames;
        // Must come before the counter is cleared in the next line. After 90 standing frames, the
        // first walking frame stores 90 and then resets to zero. A pause still running when the
        // loop ends is not stored.
        if (!standing && wasStanding) pauses.push_back(standingFrames);
        if (!standing) standingFrames = 0;
        wasStanding = standing;
    }
    ASSERT_GE(visited.size(), 5u);
    for (const eng::Vector3& at : visited)
        EXPECT_LT(at.x, 6.5f) << "never the fifth or sixth";
    ASSERT_GE(pauses.size(), 4u);
    // At 60 frames a second, 1000 ms are 60 frames and 3000 ms are 180. One more frame is allowed
    // because the end of a pause is seen only on a frame.
    for (const int frames : pauses) {
        EXPECT_GE(frames, 60) << "at least 1000 ms";
        EXPECT_LE(frames, 181) << "below 3000 ms (and the frame that notices)";
    }
    outpost.Stop();
    EXPECT_EQ(Outcome(result), true);
}

// The colonist's controller cancels its token when it goes (the location closing): the walk
// ends there, walking or pausing, interruptible or not, without a stop.
TEST(ColonistDayStatesTest, AWanderingWorkerEndsWhenItsTokenIsCancelled) {
    // Half a second and ten seconds into the run, so the cancellation is tried at two different
    // points of the wandering.
    for (const int frames : {30, 600}) {
        SCOPED_TRACE(frames);
        test::BehaviourHarness h({0, 0, 0});
        OutpostWithWaypoints(h);
        OutpostWorkHandler outpost(h.context, h.Id(), false);
        eng::async::CancellationTokenSource source;
        // The token enters through Reset, so each run is bound to the token it was started with.
        outpost.Reset(source.Token());
        const auto result = outpost.GetResult();
        h.Frames(frames);
        ASSERT_FALSE(result.IsCompleted());
        source.Cancel();
        h.Frames(1);
        // Checks completion only and does not read the result, so the test makes no demand on the
        // value a cancelled run leaves.
        EXPECT_TRUE(result.IsCompleted());
    }
}

TEST(ColonistDayStatesTest, WithoutAWorkPlaceTheColonistWaitsInTheShelterAskingEveryThreeSeconds) {
    test::BehaviourHarness h({-5.12f, 0, 12});
    // Counts additions and not the size of the group, so a request that is removed again is still
    // counted. The variable must outlive the frames below, because the callback holds it by
    // reference.
    int filed = 0;
    auto counting =
        h.world.c.taskRequest
            .GetGroup(eng::ecs::AllOf({TaskRequestComponentsLookup::AssignColonistByManufacture}))
            .OnEntityAdded.Connect([&](eng::ecs::Group&, eng::ecs::Entity&, int, void*) { ++filed; });
    AIWaitInShelterControllerState shelter(h.context, h.Id(), false);
    shelter.Reset({});
    const auto result = shelter.GetResult();
    // Twelve seconds in steps of 0.1 s. At one request every 3 s, four fit at most, and the lower
    // limit of three leaves room for the walk of about 7 units to the shelter.
    h.Frames(120, 0.1f);
    EXPECT_LT(Flat(h.Position(), {-5.12f, 0, 19.19f}), 0.3f);
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_GE(filed, 3);
    EXPECT_LE(filed, 4) << "at most every 3 s";

    h.colonist.entity->Add<LinkedResourceManufacturerKey>("saw-1");
    // 3.1 s, just over one interval, so at least one further look at the colonist falls into it.
    // The test does not call Stop, so the task can end only through the new link.
    h.Frames(31, 0.1f);
    EXPECT_EQ(Outcome(result), true) << "a work place: the state stops itself";
}
