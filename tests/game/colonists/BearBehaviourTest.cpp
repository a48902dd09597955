// The bear on the location's simulation with a scripted agent: its walk along the path, taps that
// make it eat and give its gifts through the reward queue, and its arrival distance.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/storage/MemoryStorage.h"
#include "game/colonists/bear/BearStates.h"
#include "game/colonists/view/StateControllers.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/ai/BehaviourContext.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/foundation/data/DataManager.h"
#include "tests/support/FakeWalkers.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// Keeps the gifts it is given instead of presenting them. Nothing here takes entries out by
// itself, so the size of the list is the number of gifts put in so far.
class RecordingQueue final : public INotifiedElementsQueue {
public:
    [[nodiscard]] const std::list<Entry>& ElementsQueue() const override { return entries; }
    void Put(Entry entry) override { entries.push_back(std::move(entry)); }
    // Removes all entries equal to the given one, and does nothing when there is none.
    void MarkHandled(const Entry& entry) override { entries.remove(entry); }

    std::list<Entry> entries;
};

const std::vector<eng::Vector3> Path = {{4, 0, 0}, {8, 0, 0}, {8, 0, 6}};

struct BearWorld {
    explicit BearWorld(std::vector<eng::Vector3> path = Path) {
        // The location, the bear with its state controller and the energy buffer are set up before
        // the factory runs, because the controller is made for that bear's id in this world.
        world.CreateLocation();
        bear = test::SpawnBear(world.c, {0, 0, 0});
        bear.bear->Add<BearStateControllerComponent>(state);
        auto waypoints = std::make_shared<WaypointsProvider>();
        waypoints->Waypoints = std::move(path);
        energy = world.c.resourcesBuffer.CreateEntity();
        energy->Add<ResourcesBufferKey>("energy-buffer");
        // The starting amount serves as a witness: the tests check that it is still 10 after
        // gifts, which shows that the bear does not pay into the buffer itself.
        energy->Add<ResourcesCountComponent>(10.0);
        SimpleBearAIControllerFactory factory(service, waypoints);
        // The cast yields null if the factory returns another kind of controller, and the
        // destructor uses the pointer without a check.
        controller = std::dynamic_pointer_cast<AISimpleBearController>(factory.CreateAIController(
            factory.CreateContext(std::static_pointer_cast<IEcsContext>(world.ecs), queue),
            bear.bear->Get<IdComponent>().Value));
    }
    // The destructor's body runs before the members are destroyed, so the controller is disposed
    // while the world, the service and the queue still exist.
    ~BearWorld() { controller->Dispose(); }

    // With no destination set it answers a point that is on none of the paths used here, so a
    // comparison with a waypoint fails instead of reading an empty optional.
    [[nodiscard]] eng::Vector3 Heading() const {
        return bear.agent->destination.value_or(eng::Vector3{-99, 0, -99});
    }
    [[nodiscard]] bool Walking() const { return bear.agentEntity->Has<NavMeshDestinationComponent>(); }
    // Walks (as the scripted agent does when told) to where it was sent.
    void Arrive(int frames = 2) {
        // The first frame gives the controller time to set the destination that Heading reads. The
        // frames after the walk let it notice the arrival and send the bear on.
        world.Frames(1, 1.0f / 60);
        bear.agent->Walk(Heading());
        world.Frames(frames, 1.0f / 60);
    }
    void Tap() { service->Interact({}); }
    void Frames(int n) { world.Frames(n, 1.0f / 60); }

    test::LocationWorld world;
    test::Walker bear;
    std::shared_ptr<BearStateController> state = std::make_shared<BearStateController>();
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<eng::ManualClock> clock =
        std::make_shared<eng::ManualClock>(eng::DateTime(2026, 3, 1, 8, 0, 0, 0, eng::DateTimeKind::Utc));
    std::shared_ptr<BearService> service =
        std::make_shared<BearService>(std::make_shared<DataManager>(storage), clock);
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    ResourcesBufferEntity* energy = nullptr;
    std::shared_ptr<AISimpleBearController> controller;
};

// Adds up the differences along the three axes and allows a total below 0.0001, which leaves room
// for float rounding.
bool Same(eng::Vector3 a, eng::Vector3 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) < 1e-4f;
}

TEST(BearBehaviourTest, TheBearWalksItsPathOnceAndThenStandsAtTheLastWaypoint) {
    BearWorld w;
    w.Frames(1);
    for (const eng::Vector3& waypoint : Path) {
        EXPECT_TRUE(Same(w.Heading(), waypoint));
        EXPECT_TRUE(w.state->IsWalking().Value());
        // Has to come last in the pass, since after it Heading already gives the next waypoint, or
        // the walk has ended.
        w.Arrive();
    }
    EXPECT_FALSE(w.Walking());
    EXPECT_FALSE(w.state->IsWalking().Value());
    // 600 frames at 60 per second are 10 s, time enough for a path that started over to show.
    w.Frames(600);
    EXPECT_FALSE(w.Walking());
    EXPECT_TRUE(Same(w.bear.bear->Get<PositionComponent>().Value, Path.back()));
}

TEST(BearBehaviourTest, ATapMakesTheBearEatAndGiveOneGiftThroughTheQueueThenWalkOnToItsWaypoint) {
    BearWorld w;
    w.Arrive(); // at the first waypoint, heading for the second
    ASSERT_TRUE(Same(w.Heading(), Path[1]));
    w.Tap();
    EXPECT_TRUE(w.controller->IsRewarding());
    EXPECT_FALSE(w.Walking());
    EXPECT_TRUE(w.state->IsRewarding().Value());
    ASSERT_EQ(w.queue->entries.size(), 1U);
    const auto* item =
        dynamic_cast<const NotifiedRewardElementQueueItem*>(w.queue->entries.front()->data.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->source, "bear");
    ASSERT_EQ(item->rewards.size(), 1U);
    EXPECT_EQ(item->rewards[0].element, "gr_energy.global");
    EXPECT_EQ(item->rewards[0].count, "1");
    EXPECT_EQ(item->rewards[0].payload, "");
    // Given once: by the reward overlay, not straight into the buffer.
    EXPECT_DOUBLE_EQ(w.energy->Get<ResourcesCountComponent>().Value, 10.0);
    // One of the three gifts of a first start is spent at the tap, not when the eating ends.
    EXPECT_EQ(w.service->AvailableEnergy(), 2);

    // A tap during the 2 s of eating is ignored.
    w.Frames(60);
    w.Tap();
    EXPECT_EQ(w.queue->entries.size(), 1U);
    EXPECT_EQ(w.service->AvailableEnergy(), 2);

    // 60 + 70 = 130 frames are about 2.17 s since the first tap, just over the 2 s of eating. Had
    // the second tap at 1 s started the eating again, it would last until 3 s and these checks
    // would fail.
    w.Frames(70);
    EXPECT_FALSE(w.state->IsRewarding().Value());
    EXPECT_FALSE(w.controller->IsRewarding());
    EXPECT_TRUE(w.Walking());
    EXPECT_TRUE(Same(w.Heading(), Path[1]));
}

TEST(BearBehaviourTest, ThreeRewardedTapsGiveAGiftEachAndTheFourthOnlyEats) {
    BearWorld w;
    for (int tap = 1; tap <= 4; ++tap) {
        w.Tap();
        EXPECT_TRUE(w.state->IsRewarding().Value()) << tap;
        // Outlasts the 2 s of eating, so the next tap is not ignored. The queue then holds 1, 2, 3
        // and 3 entries after the four taps.
        w.Frames(130);
        EXPECT_EQ(w.queue->entries.size(), static_cast<size_t>(std::min(tap, 3))) << tap;
    }
    EXPECT_EQ(w.service->AvailableEnergy(), 0);
    EXPECT_DOUBLE_EQ(w.energy->Get<ResourcesCountComponent>().Value, 10.0);
}

TEST(BearBehaviourTest, ATapAtTheEndOfThePathEatsThenStandsAgainAndAnEmptyPathEndsAtOnce) {
    BearWorld w({{4, 0, 0}});
    w.Arrive();
    ASSERT_FALSE(w.Walking());
    w.Tap();
    // After eating the bear is sent to its current waypoint again, here the last one. It needs a
    // few more frames to find that it has arrived and to drop the destination.
    w.Frames(130);
    EXPECT_TRUE(Same(w.Heading(), Path[0])); // where it stands already
    w.Frames(2);
    EXPECT_FALSE(w.Walking());

    BearWorld empty(std::vector<eng::Vector3>{});
    empty.Frames(2);
    EXPECT_FALSE(empty.Walking());
    // A bear without waypoints still takes a tap; the eating does not depend on having a path.
    empty.Tap();
    EXPECT_TRUE(empty.controller->IsRewarding());
}

TEST(BearBehaviourTest, TheBearArrivesWithinTheSquareRootOfThreeTimesRadiusAndCloseDistance) {
    // The spawned bear's agent: radius 0.2, close distance 0.05, so arrival within sqrt(3) x 0.25.
    const float reach = std::sqrt(3.0f) * 0.25f;
    // The reach is about 1.732 x 0.25 = 0.433. Stopping 0.429 short of the waypoint counts as
    // arrived, stopping 0.437 short does not, so the limit is held to within one percent on either
    // side.
    for (const auto& [offset, arrives] : {std::pair{reach * 0.99f, true}, std::pair{reach * 1.01f, false}}) {
        BearWorld w({{4, 0, 0}});
        w.Frames(1);
        w.bear.agent->Walk({4 - offset, 0, 0});
        w.Frames(2);
        EXPECT_EQ(w.Walking(), !arrives) << offset;
    }
}

} // namespace
