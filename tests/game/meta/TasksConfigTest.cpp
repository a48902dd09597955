// The task assets: reading them, interleaving orders by building, the provider's look-ups, and the
// first location's orders in content/.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/SimpleHostelConfig.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"
#include "game/meta/tasks/TasksConfigProvider.h"
#include "tests/game/meta/TaskTestData.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::Task;

namespace {

// The ids keep the list's order, so a comparison checks the sequence as well as the content.
std::vector<std::string> Ids(const std::vector<TaskModelScriptable>& tasks) {
    std::vector<std::string> ids;
    for (const auto& task : tasks)
        ids.push_back(task.Id);
    return ids;
}

// The same for orders already parsed by the provider; an entry that could not be read is missing
// here.
std::vector<std::string> Ids(const std::vector<OrderModelSerializable>& orders) {
    std::vector<std::string> ids;
    for (const auto& order : orders)
        ids.push_back(order.Id);
    return ids;
}

} // namespace

// Despite its name, Shuffle has a fixed result, which the test relies on. The expected order takes
// one order per building in turn: a1 and b1 first, then a2, then a3 once B has run out.
TEST(TasksConfigTest, ShuffleInterleavesTheOrdersByBuilding) {
    TaskScriptable asset;
    asset.tasks = {Task("a1", "A", {"x"}), Task("a2", "A", {"x"}), Task("b1", "B", {"x"}),
                   Task("a3", "A", {"x"})};
    asset.Shuffle();
    EXPECT_EQ(Ids(asset.tasks), (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
    // With a single building there is nothing to interleave and the order stays as it was.
    asset.tasks = {Task("a1", "A", {"x"}), Task("a2", "A", {"x"})};
    asset.Shuffle();
    EXPECT_EQ(Ids(asset.tasks), (std::vector<std::string>{"a1", "a2"}));
}

// The "$asset" value decides which kind of asset is made. The order list is accepted under
// "Tasks", while daily tasks are gathered from the groups in "elements". The entry d1 has nothing
// but an id and is read all the same, but an unknown asset name fails the read.
TEST(TasksConfigTest, AssetsReadByTheirAssetNameAndTheFormerListName) {
    const auto orders = eng::json::Deserialize<TasksAsset>(
        R"({"$asset":"TaskScriptable","Location":"l","Tasks":[{"Id":"o1","TaskModel":"{}","Rewards":""}]})");
    ASSERT_TRUE(orders) << orders.Error();
    EXPECT_EQ(orders.Value().asset->TaskType(), TaskType::Order);
    EXPECT_EQ(Ids(orders.Value().asset->GetTasks()), (std::vector<std::string>{"o1"}));
    const auto daily = eng::json::Deserialize<TasksAsset>(
        R"({"$asset":"DailyTaskScriptable","Location":"l","elements":[{"tasks":[{"Id":"d1"}],"reward":[]}]})");
    ASSERT_TRUE(daily) << daily.Error();
    EXPECT_EQ(daily.Value().asset->TaskType(), TaskType::DailyTask);
    EXPECT_EQ(Ids(daily.Value().asset->GetTasks()), (std::vector<std::string>{"d1"}));
    EXPECT_FALSE(eng::json::Deserialize<TasksAsset>(R"({"$asset":"QuestScriptable"})"));
}

// The look-ups differ in how far they search. Lists and LoadOrder stop at the first asset of their
// kind for the location, while GetTaskType and LoadRewards go on through the later ones. So o2, in
// the second order asset, has a type and rewards but cannot be loaded as an order.
TEST(TasksConfigTest, TheFirstAssetPerLocationAndKindAnswers) {
    const TasksConfigProvider provider({
        test::Orders("l1",
                     {Task("o1", "A", {"x"}, R"([{"Name":"gr_wood","Type":"resource","TotalCount":"5"}])"),
                      Task("shared", "A", {"x"}, "")}),
        test::Daily("l1", {Task("d1", "A", {"y"}), Task("shared", "A", {"y"}, "[]")}),
        test::Orders("l1", {Task("o2", "A", {"x"}, "[]")}),
    });
    EXPECT_EQ(Ids(provider.LoadOrders("l1")), (std::vector<std::string>{"o1", "shared"}));
    EXPECT_EQ(Ids(provider.LoadDailyTasks("l1")), (std::vector<std::string>{"d1", "shared"}));
    EXPECT_TRUE(provider.LoadOrders("L1").empty()) << "location ids are case-sensitive";
    EXPECT_FALSE(provider.LoadOrder("l1", "o2")) << "only the first order list is searched";
    EXPECT_FALSE(provider.LoadOrder("l1", "d1")) << "a daily task is no order";
    // Asserted, not expected, because the next line dereferences the result.
    ASSERT_TRUE(provider.LoadOrder("l1", "o1"));
    EXPECT_EQ(provider.LoadOrder("l1", "o1")->Items[0].ElementId, "x");
    EXPECT_EQ(provider.GetTaskType("l1", "o2"), TaskType::Order);
    EXPECT_EQ(provider.GetTaskType("l1", "d1"), TaskType::DailyTask);
    EXPECT_EQ(provider.GetTaskType("l1", "shared"), TaskType::Order) << "the asset that comes first";
    EXPECT_EQ(provider.GetTaskType("l1", "none"), TaskType::None);
    ASSERT_TRUE(provider.LoadRewards("l1", "o1"));
    EXPECT_EQ(provider.LoadRewards("l1", "o1")->at(0).Name, "gr_wood");
    EXPECT_TRUE(provider.LoadRewards("l1", "o2")) << "found in a later asset";
    // The daily entry of the same id has a readable "[]", yet it is not used: the first entry
    // found decides, even when its rewards are no list.
    EXPECT_FALSE(provider.LoadRewards("l1", "shared")) << "an empty reward text is no list";
    EXPECT_FALSE(provider.LoadRewards("l2", "o1"));
}

// One bad entry must not cost the location its other orders. The entry's four values are its id,
// description, model and rewards, so the unreadable text sits in the model.
TEST(TasksConfigTest, AnEntryThatCannotBeReadIsLeftOutWithAnErrorLine) {
    eng::test::LogCapture log;
    const TasksConfigProvider provider(
        {test::Orders("l1", {Task("o1", "A", {"x"}), {"bad", "", "{not json", ""}})});
    EXPECT_EQ(Ids(provider.LoadOrders("l1")), (std::vector<std::string>{"o1"}));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Task bad: its TaskModel cannot be read"));
}

TEST(TasksConfigTest, TheFirstLocationHasOrdersForItsBoardBuildingsOverRealElements) {
    eng::test::LogCapture log;
    auto assets =
        std::make_shared<eng::assets::AssetDatabase>(eng::assets::AssetDatabase::DefaultContentRoot());
    const TasksConfigProvider provider(TasksConfigProvider::Load(*assets));
    const auto location = ConfigLoader::Load<LocationConfig>(*assets, "location-1/LocationConfig");
    ASSERT_TRUE(location);
    const ElementsChainProvider chains(assets);
    // Filled from the orders and compared as a whole set below, so both a building without orders
    // and an order for an unexpected building fail the test.
    std::set<std::string> withOrders;
    const auto orders = provider.LoadOrders("location-1");
    for (const OrderModelSerializable& order : orders) {
        withOrders.insert(order.BuildingId);
        EXPECT_FALSE(order.Items.empty()) << order.Id;
        for (const auto& item : order.Items)
            EXPECT_TRUE(chains.FindChain(item.ElementId)) << order.Id << " asks for " << item.ElementId;
        // The type is compared exactly: an entry of another type, or with another capitalisation,
        // would not be paid by the task service.
        for (const auto& reward : order.Rewards)
            EXPECT_EQ(reward.Type, "resource") << order.Id;
    }
    std::set<std::string> boardBuildings;
    // An empty board id marks a building without a board, which needs no orders.
    for (const auto& building : location->BuildingConfig()->Buildings())
        if (!building.BoardId().empty()) boardBuildings.insert(building.BuildingId());
    // The fireplace asks for firewood too: the fireplace tutorial points at its order card.
    std::set<std::string> ordering = boardBuildings;
    ordering.insert("b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]");
    EXPECT_EQ(withOrders, ordering)
        << "every building with a board and the fireplace, and only those, have orders";
    std::set<std::string> ids;
    // insert reports false in second when the id is already in the set. The set is used again for
    // the daily tasks, so it must hold all the order ids by then.
    for (const auto& order : orders)
        EXPECT_TRUE(ids.insert(order.Id).second) << "duplicate id " << order.Id;

    // The day's tasks ask for real elements of those buildings, and no id is shared with an order.
    const auto daily = provider.LoadDailyTasks("location-1");
    EXPECT_GE(daily.size(), 5u);
    for (const OrderModelSerializable& task : daily) {
        // Checked against the board buildings alone, without the fireplace, which is allowed for
        // orders but not for daily tasks.
        EXPECT_TRUE(boardBuildings.contains(task.BuildingId)) << task.Id;
        EXPECT_EQ(provider.GetTaskType("location-1", task.Id), TaskType::DailyTask) << task.Id;
        // Catches an id repeated among the daily tasks as well as one shared with an order.
        EXPECT_TRUE(ids.insert(task.Id).second) << "duplicate id " << task.Id;
        for (const auto& item : task.Items)
            EXPECT_TRUE(chains.FindChain(item.ElementId)) << task.Id << " asks for " << item.ElementId;
    }
    // An entry that cannot be read is dropped with an error line, so the checks above would never
    // see it; this one does.
    EXPECT_EQ(log.Errors(), 0u);
}

// The levels' prices of a building's table, from its lowest level to its highest.
template <typename Config> std::vector<int> Prices(const Config& config) {
    // GetLevel returns the range through its two arguments, both ends included. A level without a
    // config is skipped, so an index in the result equals the level only if the table starts at 0
    // and has no gaps.
    int lowest = 0;
    int highest = 0;
    config.GetLevel(lowest, highest);
    std::vector<int> prices;
    for (int level = lowest; level <= highest; ++level)
        if (const auto* info = config.GetLevelConfig(level))
            prices.push_back(info->upgradeInfo.resourceCount);
    return prices;
}

TEST(TasksConfigTest, TheFirstLocationGoesOnPastItsTutorialsWithLevelsAndOrdersForEachBoardBuilding) {
    // The chain builds each building of a board and raises it one level; hours of play follow, so
    // each has several levels above that one, dearer one after another, and orders enough for them.
    constexpr int LevelsAfterTheChain = 4;
    // A lower bound for each building with a board, counted separately and not over the whole
    // location.
    constexpr size_t OrdersPerBuilding = 20;
    eng::test::LogCapture log;
    auto assets =
        std::make_shared<eng::assets::AssetDatabase>(eng::assets::AssetDatabase::DefaultContentRoot());
    const TasksConfigProvider provider(TasksConfigProvider::Load(*assets));
    const auto location = ConfigLoader::Load<LocationConfig>(*assets, "location-1/LocationConfig");
    ASSERT_TRUE(location);
    const auto orders = provider.LoadOrders("location-1");
    for (const auto& building : location->BuildingConfig()->Buildings()) {
        if (building.BoardId().empty()) continue;
        SCOPED_TRACE(building.BuildingId());
        // Stays empty for a building with neither config, which then fails the size check below.
        std::vector<int> prices;
        if (const SimpleHostelConfig* hostel = building.HostelConfig())
            prices = Prices(*hostel);
        else if (const SimpleManufactureConfig* manufacture = building.ManufactureConfig())
            prices = Prices(*manufacture);
        // Levels 0 and 1 and those above; the highest level's price buys nothing.
        EXPECT_GE(prices.size(), static_cast<size_t>(2 + LevelsAfterTheChain));
        // Compares prices from level 2 up to the last but one. With six levels that is 2 over 1, 3
        // over 2 and 4 over 3, and the price of level 5 is left out. The bound is written level +
        // 1 < size because size - 1 would wrap on an empty list.
        for (size_t level = 2; level + 1 < prices.size(); ++level)
            EXPECT_GT(prices[level], prices[level - 1]) << "the price of level " << level;
        size_t ordered = 0;
        // Orders are matched by the exact building id, so one written for another id does not
        // count here.
        for (const OrderModelSerializable& order : orders)
            if (order.BuildingId == building.BuildingId()) ++ordered;
        EXPECT_GE(ordered, OrdersPerBuilding);
    }
    EXPECT_EQ(log.Errors(), 0u);
}
