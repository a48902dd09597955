// The tutorials' limits over the real order, daily-task and task services of a location with the
// building "saws" (two orders by default) and two daily tasks.
#include "game/tutorials/core/context/MetaContextSaver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/meta/tasks/TaskService.h"
#include "tests/game/meta/OrdersWorld.h"
#include "tests/game/tutorials/core/ChainFakes.h"

using namespace game;
using game::test::Saws;
using game::test::Task;

namespace {

using Ids = std::vector<std::string>;

// Three orders for one building and room for two leave a spare order, so a limit shows in the
// number of active ones. The world is started before the task service and the saver are built on
// its services.
struct SaverWorld {
    SaverWorld()
        : world(
              {Task("o1", Saws, {"KVL_a2"}), Task("o2", Saws, {"KVL_b1"}), Task("o3", Saws, {"KVL_a1"})}, 2,
              std::vector<TaskModelScriptable>{Task("d1", "", {"KVL_none"}), Task("d2", "", {"KVL_none"})}) {
        world.Start();
        tasks = std::make_shared<TaskService>(world.orders, world.provider, world.provider, ecs,
                                              world.board.buses, world.daily, world.board.data,
                                              TaskServiceLocationId{"location-1"});
        saver = std::make_shared<MetaContextSaver>(world.config, tasks, quests, world.daily);
    }
    // Changes to building orders are checked after a few frames. Daily tasks need no such wait:
    // their tests read the list straight after each call.
    void Settle() { world.board.scene.Frames(3); }
    [[nodiscard]] Ids Daily() const { return world.daily->GetActiveOrdersId().Items(); }

    test::OrdersWorld world;
    std::shared_ptr<EcsContext> ecs =
        std::make_shared<EcsContext>(std::make_shared<eng::MemoryStorage>(), nullptr);
    std::shared_ptr<TaskService> tasks;
    std::shared_ptr<test::FakeQuests> quests = std::make_shared<test::FakeQuests>();
    std::shared_ptr<MetaContextSaver> saver;
};

} // namespace

TEST(MetaContextSaverTest, ADailyResetRestoresTheServicesOwnCountNotTheTasksThatWereActive) {
    SaverWorld w;
    ASSERT_EQ(w.Daily(), (Ids{"d1", "d2"}));
    ASSERT_EQ(w.world.daily->MaxActiveOrdersCount(), 5);
    // Two limits in a row matter here: the reset has to return to the 5 found before the first,
    // not to the 0 set by it. Nor may it use the number of active tasks, which was 2.
    w.saver->SetDailyOrdersCount(0);
    EXPECT_TRUE(w.Daily().empty());
    w.saver->SetDailyOrdersCount(1);
    EXPECT_EQ(w.Daily(), (Ids{"d1"}));
    w.saver->ResetDailyOrdersCount();
    EXPECT_EQ(w.world.daily->MaxActiveOrdersCount(), 5);
    EXPECT_EQ(w.Daily(), (Ids{"d1", "d2"}));
}

TEST(MetaContextSaverTest, ADailyResetBeforeAnyLimitChangesNothing) {
    SaverWorld w;
    // Set on the service directly, so the saver has no earlier count to restore and must leave
    // this 1 alone.
    w.world.daily->MaxActiveOrdersCount(1);
    w.saver->ResetDailyOrdersCount();
    EXPECT_EQ(w.world.daily->MaxActiveOrdersCount(), 1);
}

TEST(MetaContextSaverTest, OrdersGoOnlyToTheListedBuildingsOneEachUntilReset) {
    struct Case {
        const char* label;
        std::optional<Ids> buildings;
        size_t active;
    };
    // No list and an empty list both mean no orders at all. Naming the building cuts its two
    // orders to one, and an unknown name beside it does no harm.
    const Case cases[] = {
        {"none", std::nullopt, 0},
        {"empty", Ids{}, 0},
        {"another building", Ids{"kitchen"}, 0},
        {"saws", Ids{Saws, "kitchen"}, 1},
    };
    for (const Case& c : cases) {
        SaverWorld w;
        w.Settle();
        ASSERT_EQ(w.world.Active().size(), 2u) << c.label;
        w.saver->SetOrdersForBuildings(c.buildings);
        w.Settle();
        EXPECT_EQ(w.world.Active().size(), c.active) << c.label;
        // The reset has to bring back both orders after every kind of limit, including the one
        // that left none.
        w.saver->ResetOrdersForBuildings();
        w.Settle();
        EXPECT_EQ(w.world.Active().size(), 2u) << c.label;
    }
    SaverWorld w;
    // A single building may be given as plain text and counts as a list of one.
    w.saver->SetOrdersForBuildings(std::string(Saws));
    w.Settle();
    EXPECT_EQ(w.world.Active().size(), 1u);
}

TEST(MetaContextSaverTest, TheQuestListLengthIsSetAndPutBackToItsDefault) {
    SaverWorld w;
    w.saver->SetQuestsCount(1);
    EXPECT_EQ(w.quests->count.Value(), 1);
    // Despite its name this call resets the length of the quest list, to the 3 that FakeQuests
    // gives as its default.
    w.saver->ResetOrdersCount();
    EXPECT_EQ(w.quests->count.Value(), 3);
}
