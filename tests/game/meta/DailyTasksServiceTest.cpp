// The daily tasks over the real boards: the first five of the group are active, a completion is not
// replaced and is kept under "daily_tasks" with the period's start, the count set from outside,
// and a new period after a whole day that brings the day's tasks back.
#include <gtest/gtest.h>

#include "engine/json/Serializer.h"
#include "tests/game/meta/OrdersWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::OrdersWorld;
using game::test::Saws;
using game::test::Task;

namespace {

using Ids = std::vector<std::string>;
// The storage key under which the service keeps its period; the tests read it and also plant
// damaged text there.
constexpr const char* DailyKey = "daily_tasks";

// d1, d2 and d3 ask for elements on the board (a2, b1, a1), so they can be completed; the others for
// one that is nowhere.
std::vector<TaskModelScriptable> Group(int n) {
    // The position in this array decides the task: d1 asks for KVL_a2, d2 for KVL_b1 and d3 for
    // KVL_a1.
    const char* const onBoard[] = {"KVL_a2", "KVL_b1", "KVL_a1"};
    std::vector<TaskModelScriptable> tasks;
    // Ids count from 1 and the array from 0. The test for i up to 3 also keeps the index inside
    // the three entries; d4 onwards take KVL_none.
    for (int i = 1; i <= n; ++i)
        tasks.push_back(Task("d" + std::to_string(i), "", {i <= 3 ? onBoard[i - 1] : "KVL_none"}));
    return tasks;
}

// Daily tasks alone: there are no building orders and their count is 0, so marks and completions
// on the board come from the daily group. The world is started in the constructor, so storage that
// must be prepared first needs a plain OrdersWorld.
struct DailyWorld {
    explicit DailyWorld(int n) : world({}, 0, Group(n)) { world.Start(); }

    [[nodiscard]] Ids Active() const { return world.daily->GetActiveOrdersId().Items(); }
    [[nodiscard]] DailyTasksSaveModel Saved() const {
        auto model = eng::json::Deserialize<DailyTasksSaveModel>(world.board.storage->GetString(DailyKey, ""),
                                                                 IDataManager::SerializeSettings());
        // Text that cannot be parsed becomes a list with one impossible id, so a comparison fails
        // visibly and does not pass for a period without completions.
        return model ? model.Value() : DailyTasksSaveModel{{}, {"(unreadable)"}};
    }
    // Runs at most 60 frames for the completion. A task still running by then, or one that failed,
    // gives false; its result is read only after success, so the order of the two conditions
    // matters.
    bool Complete(const std::string& id) {
        auto task = world.daily->CompleteTask(id);
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i)
            world.board.scene.Frame();
        return task.IsCompletedSuccessfully() && task.Result();
    }
    eng::ManualClock& Clock() { return world.board.scene.t.clock(); }

    OrdersWorld world;
};

} // namespace

TEST(DailyTasksServiceTest, TheFirstFiveAreActiveAndACompletionIsKeptNotReplaced) {
    DailyWorld w(7);
    EXPECT_EQ(w.Active(), (Ids{"d1", "d2", "d3", "d4", "d5"}));
    EXPECT_TRUE(w.world.daily->FirstSynced());
    EXPECT_EQ(w.world.daily->DailyTasksCount(), 7);
    EXPECT_FALSE(w.world.board.storage->HasKey(DailyKey))
        << "a new period is not written before a completion";
    EXPECT_EQ(w.world.Marks(2), (Ids{"d1"})) << "daily tasks mark the board like orders";

    // Read before the completion, because the saved date must be the period's start.
    const eng::DateTime start = w.Clock().Now();
    ASSERT_TRUE(w.Complete("d1"));
    EXPECT_EQ(w.Active(), (Ids{"d2", "d3", "d4", "d5"}));
    // The completion lowers the count from 5 to 4, which is why d6 does not move up into the free
    // place.
    EXPECT_EQ(w.world.daily->MaxActiveOrdersCount(), 4);
    EXPECT_EQ(w.world.board.At("A", 2), "") << "its marked element left the board";
    const DailyTasksSaveModel saved = w.Saved();
    EXPECT_EQ(saved.CompletedOrders, (Ids{"d1"}));
    EXPECT_EQ(saved.LastSyncDate, start);
    EXPECT_NE(w.world.board.storage->GetString(DailyKey, "").find("\"LastSyncDate\""), std::string::npos);

    // Reloading the location within the period keeps the completed task out.
    w.world.StartOrders();
    // The reload brings the count back to 5. With d1 completed, five of the remaining six tasks
    // are active and d7 still waits.
    EXPECT_EQ(w.Active(), (Ids{"d2", "d3", "d4", "d5", "d6"}));
}

TEST(DailyTasksServiceTest, AnIdThatIsNotActiveCompletesNothing) {
    eng::test::LogCapture log;
    DailyWorld w(7);
    // d7 is in the group but beyond the first five, so being known is not enough for a completion.
    EXPECT_FALSE(w.Complete("d7"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Not find TASK MODEL for task d7"));
    EXPECT_FALSE(w.world.board.storage->HasKey(DailyKey));
    EXPECT_EQ(w.Active().size(), 5u);
}

TEST(DailyTasksServiceTest, ANewPeriodAfterAWholeDayBringsTheDaysTasksBack) {
    DailyWorld w(7);
    ASSERT_TRUE(w.Complete("d1"));
    // 23 hours and 59 minutes after the start the period must still be the old one; the last
    // minute is added separately below to pin the boundary.
    w.Clock().Advance(eng::TimeSpan::FromHours(24) - eng::TimeSpan::FromMinutes(1));
    w.world.board.scene.Frames(2);
    EXPECT_EQ(w.world.daily->ModelHandler().CompletedOrders().Items(), (Ids{"d1"}));
    EXPECT_EQ(w.Active(), (Ids{"d2", "d3", "d4", "d5"}));

    w.Clock().Advance(eng::TimeSpan::FromMinutes(1));
    w.world.board.scene.Frame();
    EXPECT_TRUE(w.world.daily->ModelHandler().CompletedOrders().Empty());
    // The four remaining tasks keep their places and d1 fills the fifth, although d6 has been
    // waiting.
    EXPECT_EQ(w.Active(), (Ids{"d2", "d3", "d4", "d5", "d1"}))
        << "refilled to the count, the completed task last";
    EXPECT_EQ(w.world.daily->MaxActiveOrdersCount(), 5);
    EXPECT_EQ(w.Saved().CompletedOrders, (Ids{"d1"})) << "a renewal writes nothing";

    // The new period reaches the storage with its first completion.
    ASSERT_TRUE(w.Complete("d2"));
    // d1 is gone from the saved list: the first write of the new period replaces the old period's
    // completions.
    EXPECT_EQ(w.Saved().CompletedOrders, (Ids{"d2"}));
    // The clock has not been advanced since the renewal, so the present time is also the new
    // period's start.
    EXPECT_EQ(w.Saved().LastSyncDate, w.Clock().Now());
}

// The count is set to 3 and two completions bring it down to 1. The renewal goes back to 3, not to
// the lowered 1 or the initial 5.
TEST(DailyTasksServiceTest, ARenewalReturnsToTheLastCountSet) {
    DailyWorld w(7);
    w.world.daily->MaxActiveOrdersCount(3);
    ASSERT_TRUE(w.Complete("d2"));
    ASSERT_TRUE(w.Complete("d3"));
    EXPECT_EQ(w.Active(), (Ids{"d1"}));
    w.Clock().Advance(eng::TimeSpan::FromDays(1));
    w.world.board.scene.Frame();
    EXPECT_EQ(w.Active(), (Ids{"d1", "d2", "d3"}));
}

// Each case starts a fresh world, applies its counts in turn and compares the list. Lowering and
// raising again, as in 4, 2, 4, returns to the first four; 0 empties the list, while -1 leaves the
// usual five. A group of three is simply shorter than the limit.
TEST(DailyTasksServiceTest, TheCountSetFromOutsideShapesTheList) {
    struct Case {
        int group;
        std::vector<int> counts;
        Ids active;
    };
    const Case cases[] = {
        {3, {}, {"d1", "d2", "d3"}},
        {7, {2}, {"d1", "d2"}},
        {7, {4, 2, 4}, {"d1", "d2", "d3", "d4"}},
        {7, {0}, {}},
        {7, {-1}, {"d1", "d2", "d3", "d4", "d5"}},
    };
    for (const Case& c : cases) {
        DailyWorld w(c.group);
        for (const int count : c.counts)
            w.world.daily->MaxActiveOrdersCount(count);
        EXPECT_EQ(w.Active(), c.active) << "group " << c.group << ", " << c.counts.size() << " counts";
        EXPECT_EQ(w.world.daily->DailyTasksCount(), c.group);
    }
}

TEST(DailyTasksServiceTest, AStoredPeriodThatCannotBeReadIsKeptAsideAndANewOneBegins) {
    eng::test::LogCapture log;
    OrdersWorld world({}, 0, Group(7));
    // The damaged text must be in place before the start, which is when the stored period is read.
    world.board.storage->SetString(DailyKey, "{not json");
    world.Start();
    EXPECT_EQ(world.daily->GetActiveOrdersId().Count(), 5);
    // The unreadable text is preserved unchanged under a second key, so beginning a new period
    // does not lose it.
    EXPECT_EQ(world.board.storage->GetString("daily_tasks.corrupt", ""), "{not json");
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "daily_tasks"));
}
