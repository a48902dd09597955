// The task facade over the real order and daily-task services: what a completion gives (one "give"
// message of the resource rewards, or a point of free power for a rewardless order), in which order
// it happens (completed, then given, then announced), and what an inactive id, a failing board or a
// missing reward list leave behind (nothing given).
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/storage/MemoryStorage.h"
#include "game/board/model/BoardService.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/meta/tasks/TaskService.h"
#include "tests/game/meta/OrdersWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::FailingWrapper;
using game::test::OrdersKey;
using game::test::OrdersWorld;
using game::test::Saws;
using game::test::Task;

namespace {

using Ids = std::vector<std::string>;

// Two resource entries around one of another type. The give message expected from it keeps the
// list's order and leaves the worker out. gr_wood's blank ViewGUID (a single space) counts as no
// view and becomes "", while gr_food's becomes a small JSON object with the path.
constexpr const char* Mixed =
    R"([{"Name":"gr_wood","Type":"resource","ViewGUID":" ","TotalCount":"20"},)"
    R"({"Name":"hero","Type":"worker","ViewGUID":"","TotalCount":"1"},)"
    R"({"Name":"gr_food","Type":"resource","ViewGUID":"ui/food","TotalCount":"5"}])";
// The type differs from "resource" only in its capital letter, and that is enough for the entry
// not to be paid as a resource.
constexpr const char* NoneOnly = R"([{"Name":"hat","Type":"Resource","ViewGUID":"","TotalCount":"1"}])";

// The order limit of 5 lets all five orders be active at once, so a test can complete whichever it
// needs. The rewards cover the cases: o1 a mixed list, o2 and o5 an empty list, o3 a list without
// a payable entry, o4 no list at all. The id o2 is both an order and a daily task, to show which
// of the two answers.
struct TaskWorld {
    TaskWorld()
        : world({Task("o1", Saws, {"KVL_a2"}, Mixed), Task("o2", Saws, {"KVL_b1"}),
                 Task("o3", Saws, {"KVL_a1"}, NoneOnly), Task("o4", Saws, {"KVL_a1"}, ""),
                 Task("o5", Saws, {"KVL_a1"})},
                5, std::vector<TaskModelScriptable>{Task("d1", "", {"KVL_a1"}), Task("o2", "", {"KVL_a1"})}) {
        // world.orders and world.daily are null until Start creates them, so it has to run before
        // the TaskService is made from them.
        world.Start();
        // The building entity carries the same key as the orders' BuildingId. It starts without a
        // free power component, so a test can tell "never powered" from a count.
        BuildingEntity* building = ecs->Contexts().building.CreateEntity();
        building->Add<KeyComponent>(Saws);
        saws = building;
        tasks = std::make_shared<TaskService>(world.orders, world.provider, world.provider, ecs,
                                              world.board.buses, world.daily, world.board.data,
                                              TaskServiceLocationId{"location-1"});
        // Both callbacks write into the same journal, which is what makes the order of paying and
        // announcing visible to the tests.
        gives = world.board.buses->Get(RewardBusData::BusKey)
                    .OnTriggeredKey<RewardBusData>(RewardBusData::GiveKey)
                    .Subscribe([this](const std::shared_ptr<RewardBusData>& data) {
                        journal.push_back("give");
                        given.push_back(data);
                    });
        completed = tasks->OnOrderCompleted().Subscribe(
            [this](const OrderReadOnlyPtr& order) { journal.push_back("completed " + order->TaskId()); });
    }

    // Runs at most 60 frames and returns the task in whatever state it reached. A failure ends the
    // loop as well, so callers check for success or fault themselves.
    eng::async::Task<> Complete(const std::string& id) {
        auto task = tasks->CompleteTask(id);
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i)
            world.board.scene.Frame();
        return task;
    }
    // -1 stands for a building without the component, which a plain 0 would hide.
    [[nodiscard]] int Power() const {
        return saws->Has<FreePowerCountComponent>() ? saws->Get<FreePowerCountComponent>().Value : -1;
    }

    OrdersWorld world;
    std::shared_ptr<EcsContext> ecs =
        std::make_shared<EcsContext>(std::make_shared<eng::MemoryStorage>(), nullptr);
    BuildingEntity* saws = nullptr;
    std::shared_ptr<TaskService> tasks;
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<RewardBusData>> given;
    // The subscriptions are declared after the journal and the given list, so they are destroyed
    // before the containers their callbacks write to.
    eng::rx::Subscription gives;
    eng::rx::Subscription completed;
};

} // namespace

TEST(TaskServiceTest, ResourceRewardsGoInOneGiveMessageBeforeTheCompletionIsAnnounced) {
    TaskWorld w;
    const auto done = w.Complete("o1");
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(w.journal, (Ids{"give", "completed o1"}));
    ASSERT_EQ(w.given.size(), 1u);
    EXPECT_EQ(w.given[0]->Source(), "task");
    EXPECT_EQ(w.given[0]->Value(), (std::vector<RewardElementDTO>{
                                       {"gr_wood", "", "20"}, {"gr_food", R"({"view" : "ui/food"})", "5"}}));
    // Free power is the payment of an order with an empty reward list; o1 has one with entries.
    EXPECT_EQ(w.Power(), -1) << "no free power for an order with rewards";
    EXPECT_EQ(w.tasks->GetOrderModel("o1"), nullptr);
}

TEST(TaskServiceTest, AnOrderWithoutRewardsPowersItsBuilding) {
    TaskWorld w;
    ASSERT_TRUE(w.Complete("o2").IsCompletedSuccessfully());
    EXPECT_EQ(w.Power(), 1) << "a building without free power gets it";
    EXPECT_TRUE(w.given.empty());
    EXPECT_EQ(w.journal, (Ids{"completed o2"}));
    // Starting from 4, the next completion must give 5: the power is added to what the building
    // has, not set to 1.
    w.saws->Replace<FreePowerCountComponent>(4);
    ASSERT_TRUE(w.Complete("o5").IsCompletedSuccessfully());
    EXPECT_EQ(w.Power(), 5);
    EXPECT_EQ(w.tasks->GetOrders().Items(), (Ids{"o1", "o3", "o4"}));
}

// The list of o3 is not empty, so no power is due, and none of its entries is payable, so no give
// message goes out, not even an empty one. The order still completes and is announced.
TEST(TaskServiceTest, RewardsOfNoResourceGiveNothing) {
    TaskWorld w;
    ASSERT_TRUE(w.Complete("o3").IsCompletedSuccessfully());
    EXPECT_TRUE(w.given.empty());
    EXPECT_EQ(w.Power(), -1);
    EXPECT_EQ(w.journal, (Ids{"completed o3"}));
}

TEST(TaskServiceTest, AnIdThatIsNotActivePaysNothingEvenWhenRepeated) {
    // Captured from before the world is built, so the two errors counted at the end also prove
    // that the start and the first completion logged none.
    eng::test::LogCapture log;
    TaskWorld w;
    ASSERT_TRUE(w.Complete("o1").IsCompletedSuccessfully());
    // A repeat ends successfully rather than faulting; its only trace is one error line, hence two
    // lines for two repeats.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(w.Complete("o1").IsCompletedSuccessfully());
    EXPECT_EQ(w.given.size(), 1u) << "only the completion that happened pays";
    EXPECT_EQ(w.journal, (Ids{"give", "completed o1"}));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Task o1 is not active"));
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(TaskServiceTest, AFailedCompletionPaysNothingAndFailsTheCaller) {
    TaskWorld w;
    auto failing = std::make_shared<FailingWrapper>();
    // Installed after the world has started, so that the start's own board batches do not run into
    // it.
    w.world.board.dispatcher->ProvideWrapper(failing);
    EXPECT_TRUE(w.Complete("o1").IsFaulted());
    EXPECT_TRUE(w.given.empty());
    EXPECT_TRUE(w.journal.empty());
    // The order is still active after the fault, so the player can try again.
    EXPECT_NE(w.tasks->GetOrderModel("o1"), nullptr);

    // Without a reward list nothing is completed either.
    failing->fail = false;
    // With the wrapper passing batches again, the fault can come only from o4 itself, whose reward
    // text is empty.
    EXPECT_TRUE(w.Complete("o4").IsFaulted());
    EXPECT_NE(w.tasks->GetOrderModel("o4"), nullptr);
    EXPECT_TRUE(w.journal.empty());
}

TEST(TaskServiceTest, ADailyTaskIsCompletedThroughTheFacadeWithoutPower) {
    eng::test::LogCapture log;
    TaskWorld w;
    EXPECT_TRUE(w.tasks->FirstSynced());
    EXPECT_EQ(w.tasks->DailyTasksCount(), 2);
    EXPECT_EQ(w.tasks->GetAnyModel("o2"), w.tasks->GetOrderModel("o2"))
        << "the order wins over the daily task";
    EXPECT_EQ(w.tasks->GetAnyModel("d1"), w.tasks->GetDailyTaskModel("d1"));
    // The completion succeeds although an error line about loading d1 is logged along the way, and
    // the building's power stays untouched.
    ASSERT_TRUE(w.Complete("d1").IsCompletedSuccessfully());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Load task d1 error"));
    EXPECT_EQ(w.Power(), -1);
    EXPECT_EQ(w.journal, (Ids{"completed d1"}));
    EXPECT_EQ(w.tasks->GetDailyTasks<OrderModelReadOnlyUI>().Count(), 1);

    std::vector<std::string> clicked;
    const auto sub = w.tasks->OnDailyTaskClicked().Subscribe(
        [&clicked](const OrderReadOnlyPtr& task) { clicked.push_back(task->TaskId()); });
    // d1 is completed and no longer among the daily tasks, so its click is not announced; o2 is
    // still there as a daily task and its click is.
    w.tasks->ProcessClickDailyTask("d1");
    w.tasks->ProcessClickDailyTask("o2");
    EXPECT_EQ(clicked, (Ids{"o2"}));
    w.tasks->SetActiveDailyTasksCount(0);
    EXPECT_EQ(w.tasks->GetDailyTasks<OrderModelReadOnlyUI>().Count(), 0);
}

// The game killed at the announcement of a completion through the facade, and right after the
// completion: the store has neither the task's record nor the element it took gone from the board
// at the first (a listener is told before the commit, so that what it records goes with it), and
// both together at the second; for an order and for a daily task.
TEST(TaskServiceTest, AKillAsACompletionEndsFindsTheRecordAndTheBoardTogether) {
    struct Case {
        const char* id;
        const char* recordKey;
        // The ids are searched with their quotes, so a longer id that begins the same way is not
        // counted.
        const char* element;
    };
    const std::string boardKey = BoardService::StorageKey("location-1", "A");
    const auto count = [](const std::string& text, const std::string& element) {
        size_t n = 0;
        for (size_t at = text.find(element); at != std::string::npos; at = text.find(element, at + 1))
            ++n;
        return n;
    };
    for (const Case& c : {Case{"o2", OrdersKey, "\"KVL_b1\""}, Case{"d1", "daily_tasks", "\"KVL_a1\""}}) {
        SCOPED_TRACE(c.id);
        TaskWorld w;
        w.world.board.scene.Frames(2);
        const size_t before = count(w.world.board.storage->KilledCopy()->GetString(boardKey, ""), c.element);
        // Makes sure there is something to take; it also keeps the unsigned before - 1 below from
        // wrapping.
        ASSERT_GT(before, 0u);
        std::shared_ptr<eng::MemoryStorage> atTheAnnouncement;
        // The copy is taken inside the callback, while the completion is still under way; a copy
        // made after Complete would already hold the committed state.
        const auto kill = w.tasks->OnOrderCompleted().Subscribe(
            [&](const OrderReadOnlyPtr&) { atTheAnnouncement = w.world.board.storage->KilledCopy(); });
        ASSERT_TRUE(w.Complete(c.id).IsCompletedSuccessfully());
        ASSERT_NE(atTheAnnouncement, nullptr);
        EXPECT_EQ(atTheAnnouncement->GetString(c.recordKey, "").find(c.id), std::string::npos);
        EXPECT_EQ(count(atTheAnnouncement->GetString(boardKey, ""), c.element), before);
        const std::shared_ptr<eng::MemoryStorage> after = w.world.board.storage->KilledCopy();
        EXPECT_NE(after->GetString(c.recordKey, "").find(c.id), std::string::npos);
        // Exactly one element goes: the board starts with two a1 cells in view, and d1 takes one
        // of them.
        EXPECT_EQ(count(after->GetString(boardKey, ""), c.element), before - 1);
    }
}
