// The colonists' meal on the behaviour harness: the kitchen's shared line and its places, the food
// taken from the buffer, the seat and the satiety rising with the location clock, and what a run
// that does not end in a meal costs.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/colonists/states/EatStates.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/systems/time/LocationTimeService.h"
#include "game/location/places/LocationPlaces.h"
#include "tests/support/BehaviourFakes.h"
#include "tests/support/BehaviourHarness.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using test::TestSchedule;

// The key comes from the state under test, so the buffer that Kitchen makes is the one the state
// looks up.
constexpr const char* Food = AIGetEatFromBufferState::bufferKey;
const eng::Vector3 Stand = AIEatControllerState::StandPosition;

// Empty while the task still runs. A comparison with false therefore fails on a task that has not
// ended, instead of taking "still waiting" for "ended false".
std::optional<bool> Outcome(const eng::async::Task<bool>& result) {
    if (!result.IsCompleted()) return std::nullopt;
    return result.Result();
}

// Compares on the ground plane only, so a difference in height does not count.
bool Near(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z) < 1e-3f; }

// Every time falls on the same day, so two of them differ only by hours and minutes: At(12, 30) is
// half an hour after At(12).
eng::DateTime At(int hour, int minute = 0) { return eng::DateTime(2024, 1, 1, hour, minute); }

// The satiety values of the meal requests filed so far, in order.
std::vector<float> Requests(Contexts& c, int64_t colonistId) {
    // SatietyDelta carries the satiety reached so far, not the step since the last request: a meal
    // that goes from 0.4 to 0.7 files 0.4 and then 0.7.
    std::vector<float> values;
    for (TaskRequestEntity* request :
         c.taskRequest.GetGroup(TaskRequestMatcher::ColonistHaveEaten()).GetEntities())
        if (request->Get<ColonistHaveEaten>().ColonistId == colonistId)
            values.push_back(request->Get<ColonistHaveEaten>().SatietyDelta);
    return values;
}

// The kitchen of a harness's world: its building with its line's places (scene objects), the food
// buffer, seats, the location clock and the day schedule, shared by every colonist's context.
struct Kitchen {
    explicit Kitchen(test::BehaviourHarness& harness,
                     std::vector<eng::Vector3> places = {{21.3f, 0, -1.37f}, {20, 0, -2.5f}, {20, 0, -3.5f}})
        : h(harness) {
        // The provider and its places are components of scene objects under one root. The order of
        // the given vector is the order of the places, so index 1 is where the second colonist in
        // the line stands.
        eng::GameObject& root = h.world.scene.Root("Kitchen");
        queue = &root.AddComponent<LocationQueueProvider>();
        for (size_t i = 0; i < places.size(); ++i) {
            eng::GameObject& place = eng::GameObject::Create("Place " + std::to_string(i), &root);
            place.transform().SetPosition(places[i]);
            queue->places.push_back(&place.AddComponent<QueuePositionHandler>());
        }
        // The building is marked with the key the eating states use for the kitchen, and carries
        // the line's places. A test that removes BuildingQueueComponent gets a kitchen where
        // nobody can line up.
        building = h.world.c.building.CreateEntity();
        building->Add<KeyComponent>(AIEatControllerState::KitchenKey);
        // The provider belongs to its scene object; the entity only borrows it.
        building->Add<BuildingQueueComponent>(NotOwned<ILocationQueueProvider>(queue));
        buffer = h.world.c.resourcesBuffer.CreateEntity();
        buffer->Add<ResourcesBufferKey>(Food);
        // The buffer starts empty, so a colonist at the stand has to wait until the test puts food
        // in.
        buffer->Add<ResourcesCountComponent>(0.0);
        // The time is held twice, by the clock service and by the location entity. Both start at
        // 12:00 so that the states read one time whichever they ask.
        clock->SetValue(At(12));
        h.world.Location()->Replace<CurrentTimeComponent>(At(12));
        schedule->phase.SetValue(MainSchedulePhaseTypes::Eat);
        // Minutes since midnight: 13 * 60 = 780, which is 13:00, an hour after the starting time.
        // The meal's rise in satiety is spread over that hour.
        schedule->nextPhaseTime = 13 * 60;
        // The members with initialisers are ready before this body runs, so the shared store, the
        // clock and the schedule exist by now.
        Fill(h.context);
    }

    // A context store as the creation fills it, for another colonist of the same world.
    std::shared_ptr<BehaviourContext> ContextFor() {
        auto context = std::make_shared<BehaviourContext>();
        // Fill leaves the entity contexts out, so a new store gets them here.
        context->Put(AIContextConstants::EcsContext, std::static_pointer_cast<IEcsContext>(h.world.ecs));
        Fill(context);
        return context;
    }
    // Every store gets the same three objects. A line that one colonist's state puts into the
    // shared store is thus the line the others join, and one change of clock or phase reaches all
    // of them.
    void Fill(const std::shared_ptr<BehaviourContext>& context) {
        context->Put(AIContextConstants::SharedBehaviourContext,
                     std::static_pointer_cast<IBehaviourContext>(shared));
        context->Put(AIContextConstants::LocationTimeService,
                     std::static_pointer_cast<ILocationTimeService>(clock));
        context->Put(AIContextConstants::MainScheduleService,
                     std::static_pointer_cast<IMainScheduleService>(schedule));
    }
    // Makes a visible, free seat at the given point. The returned entity stays in the world, so a
    // test can watch its FreePlaceComponent flag to see whether the seat is taken.
    ThingEntity& Seat(eng::Vector3 at) {
        eng::GameObject& object = h.world.scene.Root("Seat");
        object.transform().SetPosition(at);
        ThingEntity& seat = *h.world.c.thing.CreateEntity();
        seat.Set<Visible>(true);
        seat.Set<FreePlaceComponent>(true);
        seat.Add<SitPlaceHandlerComponent>(
            NotOwned<ITableSitHandler>(&object.AddComponent<TableSitHandler>()));
        return seat;
    }
    // Moves both copies of the time together. A test that needs a step between the two, such as a
    // stop, sets them one by one instead.
    void SetTime(eng::DateTime time) {
        clock->SetValue(time);
        h.world.Location()->Replace<CurrentTimeComponent>(time);
    }
    [[nodiscard]] double FoodLeft() const { return buffer->Get<ResourcesCountComponent>().Value; }
    // The kitchen does not make the line: a colonist's queue state or the test itself puts it in
    // the shared store. Ask for it only after that has happened.
    [[nodiscard]] std::shared_ptr<ColonistQueue> Line() const {
        return shared->Get<ColonistQueue>(AIEatControllerState::KitchenQueueKey);
    }

    // A reference, so the harness has to outlive the kitchen; EatRun declares its harness first
    // for this reason.
    test::BehaviourHarness& h;
    LocationQueueProvider* queue = nullptr;
    BuildingEntity* building = nullptr;
    ResourcesBufferEntity* buffer = nullptr;
    std::shared_ptr<BehaviourContext> shared = std::make_shared<BehaviourContext>();
    std::shared_ptr<LocationTimeService> clock = std::make_shared<LocationTimeService>();
    std::shared_ptr<TestSchedule> schedule = std::make_shared<TestSchedule>();
};

// One colonist in the kitchen's line: its queue state with the food as the head's inner state.
struct Diner {
    // Members are initialised in the order they are declared. Both states are built with Id(),
    // which reads the walker, so the walker must stay declared before them.
    Diner(Kitchen& kitchen, test::Walker w, std::shared_ptr<BehaviourContext> c)
        : walker(std::move(w)), context(std::move(c)),
          queue(std::make_shared<AIWaitInQueueState>(context, Id(), false)),
          food(std::make_shared<AIGetEatFromBufferState>(context, Id(), false)) {
        // The state needs the places and the key of the line before it runs. All diners pass the
        // same key, which puts them in one line.
        queue->SetQueuePositionProvider(kitchen.queue, AIEatControllerState::KitchenQueueKey);
        // An empty token: these runs end by themselves or by Stop, never by cancellation.
        queue->Reset({});
        food->Reset({});
        food->SetStandPosition(Stand, eng::Quaternion::Identity());
    }
    [[nodiscard]] int64_t Id() const { return walker.entity->Get<IdComponent>().Value; }
    [[nodiscard]] eng::Vector3 Heading() const {
        // Without a destination this gives a far-off point that no test uses, so a check with Near
        // fails cleanly instead of reading an empty optional.
        return walker.agent->destination.value_or(eng::Vector3{-99, 0, -99});
    }
    // Walks (as the scripted agent does when told) to where it was sent.
    void Arrive() const { walker.agent->Walk(Heading()); }

    test::Walker walker;
    std::shared_ptr<BehaviourContext> context;
    std::shared_ptr<AIWaitInQueueState> queue;
    std::shared_ptr<AIGetEatFromBufferState> food;
    // Set by JoinLine when the diner starts; the food state runs inside the queue state, so this
    // is the outcome of both.
    eng::async::Task<bool> result;
};

// An element that is missing gives -1 on both sides, which keeps it apart from 0, the first or
// last place. In {4, 1, 4} the first 4 counts: 0 before it and 2 after it.
TEST(QueueExtensionTest, CountsTheElementsBeforeAndAfterTheFirstEqualOne) {
    struct Case {
        std::vector<long> items;
        long element;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        {{}, 1, -1, -1},      {{2, 3}, 1, -1, -1},  {{1, 2, 3}, 1, 0, 2},
        {{1, 2, 3}, 2, 1, 1}, {{1, 2, 3}, 3, 2, 0}, {{4, 1, 4}, 4, 0, 2},
    };
    for (const Case& c : cases) {
        // The same items go through a list and a deque, since both kinds of container have to give
        // the same answer.
        const std::list<long> list(c.items.begin(), c.items.end());
        const std::deque<long> queue(c.items.begin(), c.items.end());
        EXPECT_EQ(QueueExtension::ElementsBefore(list, c.element), c.before) << c.element;
        EXPECT_EQ(QueueExtension::ElementsBefore(queue, c.element), c.before) << c.element;
        EXPECT_EQ(QueueExtension::ElementsAfter(list, c.element), c.after) << c.element;
        EXPECT_EQ(QueueExtension::ElementsAfter(queue, c.element), c.after) << c.element;
    }
}

// Colonists that join the line one after the other.
std::vector<Diner> JoinLine(test::BehaviourHarness& h, Kitchen& kitchen, int count) {
    std::vector<Diner> diners;
    // The first diner is the harness's own colonist with the harness's own store; the others are
    // spawned and get a store of their own that shares the kitchen's objects.
    diners.emplace_back(kitchen, h.colonist, h.context);
    for (int i = 1; i < count; ++i)
        diners.emplace_back(kitchen, test::SpawnColonist(h.world.c, {18, 0, static_cast<float>(-i)}),
                            kitchen.ContextFor());
    // Starting comes after all diners are built, so the vector no longer grows while they run.
    // Each one joins and gets a frame before the next, which makes the index in the vector the
    // place in the line.
    for (Diner& diner : diners) {
        diner.result = diner.queue->GetResult(diner.food);
        h.Frames(1);
    }
    return diners;
}

TEST(KitchenLineTest, TheHeadGoesToTheStandTheOthersToTheirPlacesAndTheyMoveUpWhenTheHeadLeaves) {
    // A scripted agent stays where it is until the test calls Walk, so headings can be checked
    // without anybody moving.
    test::BehaviourHarness h({18, 0, 0}, test::BehaviourHarness::AgentKind::Scripted);
    Kitchen kitchen(h);
    std::vector<Diner> line = JoinLine(h, kitchen, 3);
    h.Frames(2);
    EXPECT_TRUE(Near(line[0].Heading(), Stand));
    EXPECT_TRUE(Near(line[1].Heading(), kitchen.queue->places[1]->Position()));
    EXPECT_TRUE(Near(line[2].Heading(), kitchen.queue->places[2]->Position()));

    // At the stand the head waits for food, frame after frame.
    line[0].Arrive();
    h.Frames(30);
    EXPECT_FALSE(line[0].result.IsCompleted());
    EXPECT_EQ(kitchen.Line()->size(), 3U);

    // It takes one and waits 3 s before it leaves the line; then the others move up.
    kitchen.buffer->Replace<ResourcesCountComponent>(2.5);
    h.Frames(2);
    EXPECT_DOUBLE_EQ(kitchen.FoodLeft(), 1.5);
    // At 60 frames a second the wait of 3 s lasts 180 frames. The 2 + 170 = 172 frames so far fall
    // short of it, and the 15 below bring the count to 187.
    h.Frames(170);
    EXPECT_FALSE(line[0].result.IsCompleted());
    h.Frames(15);
    // The run ends false although the colonist got its food, so false does not mean that no food
    // was taken.
    EXPECT_EQ(Outcome(line[0].result), false);
    // The others notice the new order in their own frames, not at the moment the head leaves.
    h.Frames(2);
    EXPECT_EQ(kitchen.Line()->front(), line[1].Id());
    EXPECT_TRUE(Near(line[1].Heading(), Stand));
    EXPECT_TRUE(Near(line[2].Heading(), kitchen.queue->places[1]->Position()));
    EXPECT_DOUBLE_EQ(kitchen.FoodLeft(), 1.5); // the second takes its food once it stands there
}

TEST(KitchenLineTest, WithTwoPlacesEveryoneBehindTheHeadStandsAtTheLastPlace) {
    test::BehaviourHarness h({18, 0, 0}, test::BehaviourHarness::AgentKind::Scripted);
    // Two places for five colonists: indexes 2, 3 and 4 have no place of their own and fall back
    // to index 1.
    Kitchen kitchen(h, {{21.3f, 0, -1.37f}, {20, 0, -2.5f}});
    std::vector<Diner> line = JoinLine(h, kitchen, 5);
    h.Frames(2);
    EXPECT_TRUE(Near(line[0].Heading(), Stand));
    for (size_t i = 1; i < line.size(); ++i)
        EXPECT_TRUE(Near(line[i].Heading(), kitchen.queue->places[1]->Position())) << i;
}

TEST(KitchenLineTest, ALineWithoutPlacesLetsNobodyOutAndAStopLeavesItAtTheNextFrame) {
    test::BehaviourHarness h({18, 0, 0}, test::BehaviourHarness::AgentKind::Scripted);
    Kitchen kitchen(h, {});
    // There is food enough, so only the lack of places can keep the head from being served.
    kitchen.buffer->Replace<ResourcesCountComponent>(5.0);
    // The capture has to exist before anybody joins, or an error logged on joining would be
    // missed.
    eng::test::LogCapture log;
    std::vector<Diner> line = JoinLine(h, kitchen, 2);
    h.Frames(30);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, AIWaitInQueueState::QueueError));
    EXPECT_FALSE(line[0].result.IsCompleted());

    line[0].queue->Stop();
    // Stop only asks; the colonist is still in the line until the next frame takes it out and ends
    // its run.
    EXPECT_EQ(kitchen.Line()->size(), 2U);
    h.Frames(1);
    EXPECT_EQ(Outcome(line[0].result), false);
    EXPECT_EQ(kitchen.Line()->size(), 1U);
    EXPECT_DOUBLE_EQ(kitchen.FoodLeft(), 5.0);
}

TEST(MealTest, SatietyRisesWithTheClockTowardsOneAtTheNextPhase) {
    test::BehaviourHarness h;
    Kitchen kitchen(h);
    // From 12:00 to 13:00 satiety goes from 0.4 to 1. At 12:30 half of the hour has passed, so the
    // value is 0.4 + 0.6 * 0.5 = 0.7.
    h.colonist.stats->Replace<SatietyComponent>(0.4f);
    AiEatReadyFoodState meal(h.context, h.Id(), false);
    eng::async::CancellationTokenSource source;
    meal.Reset(source.Token());
    // Runs the eating part alone, without line, food or seat. It moves on with clock changes, so
    // no frames are needed here.
    auto done = meal.Meal(source.Token());
    kitchen.SetTime(At(12, 30));
    const std::vector<float> filed = Requests(h.world.c, h.Id());
    ASSERT_EQ(filed.size(), 2U); // the value at the start, then the one of 12:30
    EXPECT_FLOAT_EQ(filed[0], 0.4f);
    EXPECT_FLOAT_EQ(filed[1], 0.7f);

    // Called off, it ends at the next clock change.
    source.Cancel();
    // The meal sees the cancellation only when the clock next changes; until then its task stays
    // open.
    EXPECT_FALSE(done.IsCompleted());
    kitchen.SetTime(At(12, 31));
    EXPECT_TRUE(done.IsCompleted());
}

// A colonist sent through the whole eating sequence, walking for real (straight lines).
struct EatRun {
    // The state is reset here once, ready for a first Start. A test that runs it again has to call
    // Reset before each further Start.
    EatRun() : kitchen(h) {
        state = std::make_shared<AIEatControllerState>(h.context, h.Id(), false);
        state->Reset(source.Token());
    }
    void Start() { result = state->GetResult(); }
    [[nodiscard]] float Satiety() const { return h.colonist.stats->Get<SatietyComponent>().Value; }

    // Declared before the kitchen, which is built from it and keeps a reference to it. The agent
    // here is the harness's default kind, which walks by itself frame by frame.
    test::BehaviourHarness h{{18, 0, 0}};
    Kitchen kitchen;
    eng::async::CancellationTokenSource source;
    std::shared_ptr<AIEatControllerState> state;
    eng::async::Task<bool> result;
};

TEST(EatSequenceTest, AFullMealTakesFoodSitsEatsAndEndsFullWhenThePhaseEnds) {
    EatRun run;
    // The seat is close to the start, so the walk to the food, the 3 s wait there and the walk to
    // the seat all fit into the 12 s below.
    ThingEntity& seat = run.kitchen.Seat({18, 0, -3});
    run.kitchen.buffer->Replace<ResourcesCountComponent>(1.0);
    run.h.colonist.stats->Replace<SatietyComponent>(0.5f);
    run.Start();
    run.h.Frames(60 * 12);
    EXPECT_DOUBLE_EQ(run.kitchen.FoodLeft(), 0.0);
    // A seat loses its free flag while it is in use, so no other colonist can choose it.
    EXPECT_FALSE(seat.Is<FreePlaceComponent>());
    EXPECT_TRUE(run.h.colonist.status->Is<EatingStatusComponent>());
    EXPECT_TRUE(Near(run.h.Position(), {18, 0, -3}));
    EXPECT_EQ(run.h.state->WorkId().Value(), AiEatReadyFoodState::MealWorkId);
    EXPECT_TRUE(run.h.state->IsWorking().Value());

    // The phase ends at 13:00: the controller stops the state, then the clock reaches the meal.
    run.h.world.Location()->Replace<CurrentTimeComponent>(At(13));
    // A stop during the meal does not throw the meal away: the clock change to 13:00 that follows
    // still ends it with full satiety and a recorded meal time.
    run.state->Stop();
    run.kitchen.clock->SetValue(At(13));
    // The clock change ends the run at once, without a frame. Even a finished meal gives false.
    EXPECT_EQ(Outcome(run.result), false);
    run.h.Frames(2);
    EXPECT_FLOAT_EQ(run.Satiety(), 1.0f);
    EXPECT_TRUE(seat.Is<FreePlaceComponent>());
    EXPECT_FALSE(run.h.colonist.status->Is<EatingStatusComponent>());
    EXPECT_FALSE(run.h.state->IsWorking().Value());
    ASSERT_TRUE(run.h.colonist.entity->Has<LastEatTimeComponent>());
    // The recorded time is the end of the meal, not its start at 12:00.
    EXPECT_EQ(run.h.colonist.entity->Get<LastEatTimeComponent>().Value, At(13));
}

TEST(EatSequenceTest, AStopOnTheWayToTheSeatFreesItAtOnceAndEndsWithoutAMeal) {
    EatRun run;
    // This seat is far away, so after 8 s the colonist has its food but is still walking. The two
    // ASSERT lines make sure that the stop comes in just that stretch.
    ThingEntity& seat = run.kitchen.Seat({10, 0, -10});
    run.kitchen.buffer->Replace<ResourcesCountComponent>(1.0);
    run.Start();
    run.h.Frames(60 * 8);
    ASSERT_FALSE(seat.Is<FreePlaceComponent>());
    ASSERT_DOUBLE_EQ(run.kitchen.FoodLeft(), 0.0);
    run.state->Stop();
    // Checked before any frame runs: the seat is given back within Stop itself, while the run's
    // outcome is read only after two more frames.
    EXPECT_TRUE(seat.Is<FreePlaceComponent>());
    run.h.Frames(2);
    EXPECT_EQ(Outcome(run.result), false);
    EXPECT_FALSE(run.h.colonist.entity->Has<LastEatTimeComponent>());
    EXPECT_FALSE(run.h.colonist.status->Is<EatingStatusComponent>());
    EXPECT_FALSE(run.h.HasDestination());
}

TEST(EatSequenceTest, ARecentMealRefusesTheRunAtNoCostUntilThePhaseEnds) {
    // The limit is 210 minutes. At 12:00 a meal at 08:31 (209 minutes ago) refuses the run, and
    // one at 08:30 (210 minutes ago) lets it start.
    for (const auto& [minutesAgo, refused] : {std::pair{209, true}, std::pair{210, false}}) {
        EatRun run;
        run.h.colonist.entity->Add<LastEatTimeComponent>(At(12) - eng::TimeSpan::FromMinutes(minutesAgo));
        run.h.colonist.stats->Replace<SatietyComponent>(0.8f);
        eng::test::LogCapture log;
        run.Start();
        run.h.Frames(120);
        EXPECT_EQ(log.Has(eng::LogLevel::Info, "can not start eat"), refused) << minutesAgo;
        EXPECT_EQ(log.Has(eng::LogLevel::Info, "going to kitchen"), !refused) << minutesAgo;
        // The run that was let in has shown enough by its log line; the rest concerns the refused
        // one.
        if (!refused) continue;
        // A refused run does not end by itself: it stays open until it is stopped, and satiety is
        // still 0.8 afterwards.
        EXPECT_FALSE(run.result.IsCompleted());
        run.state->Stop();
        run.h.Frames(2);
        EXPECT_EQ(Outcome(run.result), false);
        EXPECT_FLOAT_EQ(run.Satiety(), 0.8f);
    }
}

TEST(EatSequenceTest, ARunThatReachesNoMealCostsAQuarterOncePerEatingPhase) {
    EatRun run;
    run.kitchen.building->Remove<BuildingQueueComponent>(); // no line to stand in: no meal
    run.h.colonist.stats->Replace<SatietyComponent>(0.9f);
    // Three failed runs in one phase cost a single quarter: 0.9 - 0.25 = 0.65. Charging each of
    // them would leave 0.15.
    for (int i = 0; i < 3; ++i) {
        run.state->Reset(run.source.Token());
        run.Start();
        // Without a line the run ends inside Start, before any frame.
        EXPECT_EQ(Outcome(run.result), false);
        run.h.Frames(2);
    }
    EXPECT_FLOAT_EQ(run.Satiety(), 0.65f);

    // The next eating phase may cost again.
    run.kitchen.schedule->phase.SetValue(MainSchedulePhaseTypes::Work);
    run.kitchen.schedule->phase.SetValue(MainSchedulePhaseTypes::Eat);
    run.state->Reset(run.source.Token());
    run.Start();
    run.h.Frames(2);
    EXPECT_FLOAT_EQ(run.Satiety(), 0.4f);
}

TEST(EatSequenceTest, AStopInTheLineTakesNoFoodAndCostsAQuarter) {
    EatRun run;
    run.kitchen.buffer->Replace<ResourcesCountComponent>(3.0);
    // Somebody else is at the head already.
    run.kitchen.shared->Put(AIEatControllerState::KitchenQueueKey,
                            std::make_shared<ColonistQueue>(ColonistQueue{999}));
    run.Start();
    run.h.Frames(60 * 6);
    ASSERT_EQ(run.kitchen.Line()->size(), 2U);
    run.state->Stop();
    run.h.Frames(2);
    EXPECT_EQ(Outcome(run.result), false);
    // Only the stopped colonist's entry goes; 999 keeps its place.
    EXPECT_EQ(run.kitchen.Line()->size(), 1U);
    EXPECT_DOUBLE_EQ(run.kitchen.FoodLeft(), 3.0);
    // Satiety is not set in this test; the colonist starts full, and 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(run.Satiety(), 0.75f);
}

} // namespace
