/*
 * Assembles a LocationConfig in memory, with no asset files behind it. TestLocation keeps the
 * parts as plain editable fields, and the free functions make the building entries, their part
 * configurations and the temperature tables that fill them by default. Build copies the fields
 * into a new configuration and wraps its parts in asset references. Replacing a field after Build
 * therefore leaves a configuration already returned as it was.
 */
#pragma once
// A small location made in code for the start-up tests:
//
//   building   board      configurations                          workers
//   furnace    ""         furnace (levels 0, 1)                   stoker
//   sawmill    "board-a"  manufacture (3 levels, thing log-pile)  saw-1, saw-2
//   dorm       "   "      manufacture + hostel (beds b1, b2,      dorm-cook
//                         thing stove, follows "sawmill")
//   kitchen    "board-a"  manufacture priced 0 + kitchen seats    cook
//
// Buffers "energy-buffer" (capacity 100, overflow 999) and "wood-buffer" (no capacity); initial
// counts 100 energy and 50.5 wood. Tests change the parts they need before building.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/contracts/LocationConfig.h"

namespace game::test {

// One range serves the whole day, and fields other than the end minute and t0 keep their defaults,
// so a table can be recognised by its t0.
inline std::shared_ptr<TemperatureConfigSO> Temperatures(float t0) {
    auto table = std::make_shared<TemperatureConfigSO>();
    TemperatureConfig range;
    range.minuteEnd = 1440; // the whole day
    range.t0 = t0;
    table->temperatures.push_back(range);
    return table;
}

// A furnace whose upgrade states carry the given levels, each with its own temperature table.
inline std::shared_ptr<FurnaceStateConfig> Furnace(std::vector<std::string> workers, std::vector<int> levels,
                                                   std::string title = "furnace") {
    auto furnace = std::make_shared<FurnaceStateConfig>();
    furnace->name = "Furnace";
    furnace->title = std::move(title);
    furnace->workerIds = std::move(workers);
    for (const int level : levels) {
        // The key ties the two lists together: level 1 yields the state {1, "furnace-1"} and an
        // upgrade with the state key "furnace-1", whose table has t0 = 1. That t0 shows which
        // level a table belongs to.
        const std::string key = "furnace-" + std::to_string(level);
        furnace->upgradeStates.push_back({level, key});
        FurnaceStateConfig::LevelUpgradeInfo info;
        info.stateKey = key;
        info.temperatures = AssetRef<TemperatureConfigSO>(Temperatures(static_cast<float>(level)));
        furnace->upgrades.push_back(std::move(info));
    }
    return furnace;
}

inline std::shared_ptr<SimpleManufactureConfig> Manufacture(std::string title, int price,
                                                            std::vector<std::string> workers,
                                                            std::vector<std::string> things, int levels) {
    auto config = std::make_shared<SimpleManufactureConfig>();
    // Copied before the next line moves title away; in the other order the name would be read from
    // a moved-from string.
    config->name = title;
    config->title = std::move(title);
    config->purchaseData = {"gr_wood", price};
    config->workerIds = std::move(workers);
    config->things = std::move(things);
    // Three levels give the states m-0, m-1 and m-2; zero leaves the list as it was created.
    for (int i = 0; i < levels; ++i)
        config->upgradeStates.push_back({"m-" + std::to_string(i)});
    return config;
}

// Takes no worker list, so the worker ids are left at their default. States are prefixed h- where
// Manufacture uses m-, which keeps them apart in a building that has both parts.
inline std::shared_ptr<SimpleHostelConfig> Hostel(std::string title, int price, std::vector<std::string> beds,
                                                  std::vector<std::string> things, std::string follows,
                                                  int levels) {
    auto config = std::make_shared<SimpleHostelConfig>();
    config->name = title;
    config->title = std::move(title);
    config->purchaseData = {"gr_wood", price};
    config->beds = std::move(beds);
    config->things = std::move(things);
    config->initialBuildingRef = std::move(follows);
    for (int i = 0; i < levels; ++i)
        config->upgradeStates.push_back({"h-" + std::to_string(i)});
    return config;
}

// Sets the index and the two ids; part configurations, default level and flags keep their defaults
// until the caller fills them in.
inline BuildingsStateConfig Building(int index, std::string id, std::string board) {
    BuildingsStateConfig building;
    building.index = index;
    building._id = std::move(id);
    building._boardId = std::move(board);
    return building;
}

struct TestLocation {
    std::string id = "test-location";
    std::vector<BufferResourceInfo> buffers{{"energy-buffer", "gr_energy.global", true, 100, 999, "energy"},
                                            {"wood-buffer", "gr_wood", false, 0, 0, "wood"}};
    // 50.5 has an exact binary form, so it passes from float to double unchanged, while its
    // fraction would reveal a count cut down to a whole number.
    std::vector<BufferConfig> initial{{"energy-buffer", 100}, {"wood-buffer", 50.5f}};
    std::vector<BuildingsStateConfig> buildings = DefaultBuildings();
    std::vector<LightConfig> lights{{"sun", {}, {}}, {"moon", {}, {}}};

    // Makes new part configurations on each call, so two default-made TestLocation objects share
    // none of them.
    static std::vector<BuildingsStateConfig> DefaultBuildings() {
        BuildingsStateConfig furnace = Building(0, "furnace", "");
        furnace._openByDefault = true;
        furnace.furnaceStateConfig = AssetRef<FurnaceStateConfig>(Furnace({"stoker"}, {0, 1}));

        BuildingsStateConfig sawmill = Building(1, "sawmill", "board-a");
        sawmill.defaultLevel = 1;
        sawmill.hideOrdersOnMaxLevel = true;
        sawmill.manufactureConfig = AssetRef<SimpleManufactureConfig>(
            Manufacture("sawmill", 40, {"saw-1", "saw-2"}, {"log-pile"}, 3));

        // The board id is three spaces, which is not an empty string, unlike the furnace's. The
        // two parts carry different titles, prices (10 and 20) and level counts (4 and 2), so a
        // test can tell which part a value came from.
        BuildingsStateConfig dorm = Building(2, "dorm", "   ");
        dorm.manufactureConfig =
            AssetRef<SimpleManufactureConfig>(Manufacture("m-title", 10, {"dorm-cook"}, {}, 4));
        dorm.hostelConfig =
            AssetRef<SimpleHostelConfig>(Hostel("h-title", 20, {"b1", "b2"}, {"stove"}, "sawmill", 2));

        // Shares board-a with the sawmill, so a list of distinct boards holds that key once.
        BuildingsStateConfig kitchen = Building(3, "kitchen", "board-a");
        kitchen.manufactureConfig =
            AssetRef<SimpleManufactureConfig>(Manufacture("kitchen", 0, {"cook"}, {}, 1));
        auto seats = std::make_shared<KitchenConfig>();
        seats->sitPlaces = {"s1", "s2"};
        kitchen.kitchenConfig = AssetRef<KitchenConfig>(seats);
        return {furnace, sawmill, dorm, kitchen};
    }

    [[nodiscard]] std::shared_ptr<const LocationConfig> Build() const {
        auto config = std::make_shared<LocationConfig>();
        config->locationId = id;
        auto container = std::make_shared<ResourcesBufferContainer>();
        container->items = buffers;
        config->resourcesBufferContainer = AssetRef<ResourcesBufferContainer>(container);
        auto time = std::make_shared<LocationTimeConfigSO>();
        time->config.dayDuration = 600;
        time->config.lightConfigs = lights;
        config->locationTimeConfigSo = AssetRef<LocationTimeConfigSO>(time);
        auto state = std::make_shared<BuildingsConfig>();
        state->_buildings = buildings;
        config->locationState = AssetRef<BuildingsConfig>(state);
        config->mainScheduleConfig = AssetRef<MainScheduleConfigSO>(std::make_shared<MainScheduleConfigSO>());
        config->initialResourcesCount = initial;
        // Names two of the five default workers; saw-2, dorm-cook and cook are left out of the
        // queue.
        config->workQueue = {"stoker", "saw-1"};
        return config;
    }
};

} // namespace game::test
