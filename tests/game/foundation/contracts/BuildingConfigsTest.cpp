/*
 * Builds small hostel, furnace and sawmill configs in memory and checks how a level number becomes
 * a power, a record, a recipe or a set of available items. A config keeps a list of states, one
 * per level, and a separate list of upgrade records; a lookup goes from the level to a state key
 * and from the key to the record. A failed lookup answers with a null pointer or a special power
 * and may write an error line, so several tests compare the answer and the captured log. The last
 * test puts such configs into a building list and looks them up by building id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/contracts/BuildingsConfig.h"
#include "tests/support/LogCapture.h"

using namespace game;
using Items = std::set<std::string>;

namespace {

// Three levels: a bed at 0, a second bed and a stove at 1, the stove swapped for a shelf at 2.
SimpleHostelConfig Hostel() {
    SimpleHostelConfig config;
    // The error lines print this name, so the expected texts in the tests depend on it.
    config.name = "Shelter1";
    // The position in this list is the level: "s1" stands at index 1 and so describes level 1.
    config.upgradeStates = {{"s0"}, {"s1"}, {"s2"}};
    // A record reads: state key, upgrade power, items added, items removed, then a resource with
    // its amount.
    config.upgrades = {{"s0", 3, {"bed-1"}, {}, {"gr_wood", 20}},
                       {"s1", 6, {"bed-2", "stove"}, {}, {"gr_wood", 200}},
                       {"s2", 10, {"shelf"}, {"stove"}, {"gr_wood", 600}}};
    return config;
}

// The wood amount is the only thing that differs between recipes, so the tests tell by it which
// recipe they got.
ActualResourceProcessConfig Burn(double wood) {
    ActualResourceProcessConfig recipe;
    recipe.processTime = 5;
    recipe.neededResource.push_back({{"gr_wood", wood}, false, ""});
    return recipe;
}

// Level 0 has a recipe for all three modes and a temperature table; level 1 lacks the Mode2 recipe
// and the table, which gives the tests their missing cases.
FurnaceStateConfig Furnace() {
    FurnaceStateConfig config;
    config.name = "Fireplace";
    // "stoker" is listed twice on purpose of the set comparison: AvailableItems must give it once.
    config.workerIds = {"stoker", "stoker", "helper"};
    // Unlike the hostel's, these states carry their own level value beside the key.
    config.upgradeStates = {{0, "f0"}, {1, "f1"}};
    auto cold = std::make_shared<TemperatureConfigSO>();
    cold->temperatures.push_back({});
    // The three recipes stand in the order None, Mode1, Mode2, so Mode2 at level 0 burns 3 wood.
    FurnaceStateConfig::LevelUpgradeInfo f0{
        "f0", 3, {"gr_wood", 1500}, Burn(0), Burn(1), Burn(3), AssetRef<TemperatureConfigSO>(cold)};
    FurnaceStateConfig::LevelUpgradeInfo f1{"f1", 6, {"gr_wood", 3000}, Burn(0), Burn(1), std::nullopt, {}};
    config.upgrades = {f0, f1};
    return config;
}

} // namespace

TEST(BuildingConfigsTest, ALevelAboveTheLastIsAConfigErrorWithTheLargestPower) {
    const SimpleHostelConfig hostel = Hostel();
    const FurnaceStateConfig furnace = Furnace();
    SimpleManufactureConfig sawmill;
    sawmill.name = "Sawmill";
    sawmill.upgradeStates = {{"m0"}};
    sawmill.upgrades = {{"m0", 4, Burn(0), {}, {}, {}}};

    struct Case {
        // A reference, so the three configs above must outlive the loop.
        const ILevelPowerConfig& config;
        int last;
        const char* name;
    };
    for (const Case& c :
         {Case{hostel, 2, "Shelter1"}, Case{furnace, 1, "Fireplace"}, Case{sawmill, 0, "Sawmill"}}) {
        // A new capture for each config, so the exact list compared below holds only that config's
        // lines.
        eng::test::LogCapture log;
        EXPECT_NE(c.config.GetLevelPower(c.last), LevelPowerNone);
        EXPECT_EQ(log.Errors(), 0u);
        // The largest 32-bit int. It differs from LevelPowerNone, which is kept for a level that
        // exists but has no record.
        EXPECT_EQ(c.config.GetLevelPower(c.last + 1), 2147483647);
        EXPECT_EQ(c.config.GetLevelPower(-1), 2147483647);
        // The whole list is compared, so the order of the two calls above matters and an extra
        // error line would fail. For the hostel it is level 3, then level -1.
        EXPECT_EQ(log.sink().Texts(eng::LogLevel::Error),
                  (std::vector<std::string>{std::string("Config error ") + c.name + " for level " +
                                                std::to_string(c.last + 1),
                                            std::string("Config error ") + c.name + " for level -1"}));
    }
    eng::test::LogCapture log;
    EXPECT_EQ(hostel.GetLevelConfig(3), nullptr);
    EXPECT_EQ(sawmill.ActualResourceProcessConfig(1), nullptr);
    EXPECT_EQ(hostel.GetLevelConfig(1)->upgradePower, 6);
    EXPECT_EQ(sawmill.ActualResourceProcessConfig(0)->processTime, 5);
}

// The level is inside the list here, but its key leads nowhere: the power is LevelPowerNone
// instead of the largest int, and the error text is a different one.
TEST(BuildingConfigsTest, AStateKeyWithoutARecordIsNoStateOnTheAsset) {
    SimpleHostelConfig hostel = Hostel();
    hostel.upgradeStates[1].upgradeStateInfo = "missing";
    eng::test::LogCapture log;
    EXPECT_EQ(hostel.GetLevelConfig(1), nullptr);
    EXPECT_EQ(hostel.GetLevelPower(1), LevelPowerNone);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "No state missing for level 1 on Shelter1"));
    // The missing state is skipped when the available elements are folded.
    EXPECT_EQ(hostel.AvailableItems(2), (Items{"bed-1", "shelf"}));
}

TEST(BuildingConfigsTest, AvailableItemsFoldTheLevelsAddsAndRemoves) {
    const SimpleHostelConfig hostel = Hostel();
    // A level below the first folds nothing and gives an empty set.
    EXPECT_EQ(hostel.AvailableItems(-1), Items{});
    EXPECT_EQ(hostel.AvailableItems(0), (Items{"bed-1"}));
    EXPECT_EQ(hostel.AvailableItems(1), (Items{"bed-1", "bed-2", "stove"}));
    // {bed-1} plus bed-2 and stove, plus shelf, minus stove.
    EXPECT_EQ(hostel.AvailableItems(2), (Items{"bed-1", "bed-2", "shelf"}));
    EXPECT_EQ(hostel.AvailableItems(9), hostel.AvailableItems(2)) << "a list shorter than the level";
    // Everything that some level adds, including the stove that level 2 takes away again.
    EXPECT_EQ(hostel.ControlledElements(), (Items{"bed-1", "bed-2", "shelf", "stove"}));

    // A later level may add back what an earlier one removed.
    SimpleHostelConfig readd = hostel;
    // A new level needs an entry in both lists, joined by the same key.
    readd.upgradeStates.push_back({"s3"});
    readd.upgrades.push_back({"s3", 12, {"stove"}, {"bed-1"}, {}});
    // The copy comes from a config that has already answered lookups, so cached results must go
    // after its lists change.
    readd.ClearCache();
    // {bed-1, bed-2, shelf} from level 2, plus stove, minus bed-1.
    EXPECT_EQ(readd.AvailableItems(3), (Items{"bed-2", "shelf", "stove"}));

    // Level 5 is past the furnace's last level, yet the workers are still given.
    EXPECT_EQ(Furnace().AvailableItems(5), (Items{"helper", "stoker"}))
        << "a furnace's workers at every level";
}

TEST(BuildingConfigsTest, FurnaceRecipesByLevelAndMode) {
    const FurnaceStateConfig furnace = Furnace();
    // A start value that is no valid level shows that GetLevel overwrites both arguments.
    int minLevel = -5;
    int maxLevel = -5;
    furnace.GetLevel(minLevel, maxLevel);
    EXPECT_EQ(minLevel, 0);
    EXPECT_EQ(maxLevel, 1);

    eng::test::LogCapture log;
    EXPECT_EQ(furnace.ActualResourceProcessConfig(0, FurnaceMode::Mode2)->neededResource[0].ResourcesCount,
              3);
    // A recipe that needs 0 wood is still a recipe, not a missing one.
    EXPECT_EQ(furnace.ActualResourceProcessConfig(1, FurnaceMode::None)->neededResource[0].ResourcesCount, 0);
    ASSERT_NE(furnace.ActualTemperatureConfig(0), nullptr);
    EXPECT_EQ(furnace.ActualTemperatureConfig(1), nullptr) << "level 1 names no temperature table";
    EXPECT_EQ(furnace.GetState(1, FurnaceMode::Mode2)->stateKey, "f1")
        << "the whole state, whatever the mode";
    // The missing temperature table of level 1 has been asked for by now, so this also shows that
    // it logs no error.
    EXPECT_EQ(log.Errors(), 0u);

    EXPECT_EQ(furnace.ActualResourceProcessConfig(1, FurnaceMode::Mode2), nullptr);
    // A value outside the enumeration appears in the message as its number, 9.
    EXPECT_EQ(furnace.ActualResourceProcessConfig(0, static_cast<FurnaceMode>(9)), nullptr);
    EXPECT_EQ(furnace.ActualResourceProcessConfig(4, FurnaceMode::Mode1), nullptr);
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Empty config for level 1 & mode Mode2 on Fireplace",
                                        "Empty config for level 0 & mode 9 on Fireplace",
                                        "Config error Fireplace for level 4"}));
}

TEST(BuildingConfigsTest, FurnaceLooksLevelsUpByValueForRecipesAndByPositionForPowers) {
    FurnaceStateConfig furnace = Furnace();
    // Listed out of order: the recipes follow the level value, the powers the list position.
    std::swap(furnace.upgradeStates[0], furnace.upgradeStates[1]);
    eng::test::LogCapture log;
    // Level 0 now stands at position 1 and is still found by its level value.
    EXPECT_EQ(furnace.GetState(0, FurnaceMode::None)->stateKey, "f0");
    // Position 0 now holds "f1", so the power is 6 and not the 3 of "f0".
    EXPECT_EQ(furnace.GetLevelPower(0), 6);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(BuildingsConfigTest, LookupsFollowTheBuildingListAndBaseConfigsTheirOrder) {
    auto hostel = std::make_shared<const SimpleHostelConfig>(Hostel());
    auto furnace = std::make_shared<const FurnaceStateConfig>(Furnace());
    auto kitchenSeats = std::make_shared<const KitchenConfig>(KitchenConfig{{"seat-1"}});
    auto kitchen = std::make_shared<SimpleManufactureConfig>();
    kitchen->name = "Kitchen";

    BuildingsConfig config;
    BuildingsStateConfig fireplace;
    // The ids sort differently from the list: "z-fireplace" comes first here but last in the sets
    // below.
    fireplace._id = "z-fireplace";
    fireplace.furnaceStateConfig = AssetRef<FurnaceStateConfig>(furnace);
    BuildingsStateConfig shelter;
    shelter._id = "a-shelter";
    shelter.hostelConfig = AssetRef<SimpleHostelConfig>(hostel);
    // This building has all four kinds of config, so it must turn up in each of the lookups.
    BuildingsStateConfig mixed;
    mixed._id = "m-kitchen";
    mixed.hostelConfig = AssetRef<SimpleHostelConfig>(hostel);
    mixed.furnaceStateConfig = AssetRef<FurnaceStateConfig>(furnace);
    mixed.manufactureConfig = AssetRef<SimpleManufactureConfig>(kitchen);
    mixed.kitchenConfig = AssetRef<KitchenConfig>(kitchenSeats);
    config._buildings = {fireplace, shelter, mixed};

    EXPECT_EQ(config.Furnaces(), (Items{"m-kitchen", "z-fireplace"}));
    EXPECT_EQ(config.Hostels(), (Items{"a-shelter", "m-kitchen"}));
    const auto hostels = config.HostelConfigs();
    std::vector<std::string> order;
    for (const auto& [id, hostelConfig] : hostels)
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"a-shelter", "m-kitchen"}));
    // Pointers are compared: the lookup gives the very object that was put in, not a copy.
    EXPECT_EQ(hostels.Find("a-shelter"), hostel.get());
    EXPECT_EQ(hostels.Find("z-fireplace"), nullptr);
    EXPECT_EQ(config.KitchenConfigs().Find("m-kitchen")->SitPlaces(), (std::vector<std::string>{"seat-1"}));
    EXPECT_EQ(config.ManufactureConfigs().Count(), 1u);
    EXPECT_EQ(config.FurnaceConfigs().Count(), 2u);

    // The order is manufacture, furnace, hostel, whatever the order of assignment. The kitchen
    // config is set too but is not among them, hence 3 and not 4.
    const std::vector<const BaseBuildingConfig*> bases = config.Buildings()[2].BaseConfigs();
    ASSERT_EQ(bases.size(), 3u);
    EXPECT_EQ(bases[0], kitchen.get());
    EXPECT_EQ(bases[1], furnace.get());
    EXPECT_EQ(bases[2], hostel.get());
    EXPECT_TRUE(config.Buildings()[1].BaseConfigs().size() == 1);
}
