// The start-up over the first location's real designer data.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "tests/game/location/startup/StartupWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::StartupWorld;

// Starts the designer's location-1 in a fresh world and compares the entities that appear with
// tallies taken from the same configuration. The bed and thing totals follow that configuration,
// while the buffer, building, worker, board and furnace counts are literals and have to be edited
// when the content changes.
TEST(LocationStartupContentTest, TheFirstLocationStartsWithAnEntityPerConfiguredPart) {
    // Created ahead of the load, so an error logged while the configuration is read fails the test
    // as well as one logged by the start.
    eng::test::LogCapture log;
    eng::assets::AssetDatabase assets;
    auto config = ConfigLoader::Load<LocationConfig>(assets, "location-1/LocationConfig");
    ASSERT_NE(config, nullptr);
    // Built without an argument, the world gets an empty storage of its own. That makes this a
    // first visit, which the checks on granted counts and the stored mark at the end rely on.
    StartupWorld w;
    w.Start(config);
    EXPECT_EQ(log.Errors(), 0u);

    const BuildingsConfig& buildings = *config->BuildingConfig();
    size_t workers = 0;
    size_t beds = 0;
    size_t things = 0;
    for (const BuildingsStateConfig& building : buildings.Buildings()) {
        for (const BaseBuildingConfig* part : building.BaseConfigs())
            workers += part->WorkerIds().size();
        if (const SimpleManufactureConfig* manufacture = building.ManufactureConfig())
            things += manufacture->Things().size();
        if (const SimpleHostelConfig* hostel = building.HostelConfig()) {
            beds += hostel->beds.size();
            things += hostel->Things().size();
        }
        // Seats become thing entities too, so they join the tally of manufacture and hostel
        // things.
        if (const KitchenConfig* kitchen = building.KitchenConfig()) things += kitchen->SitPlaces().size();
    }
    EXPECT_EQ(w.c.location.Count(), 1);
    EXPECT_EQ(w.c.resourcesBuffer.Count(), 3);
    EXPECT_EQ(w.c.building.Count(), 6);
    EXPECT_EQ(workers, 7u) << "the content changed: check the counts below";
    EXPECT_EQ(w.c.resourceManufacturer.Count(), static_cast<int>(workers));
    EXPECT_EQ(w.c.bed.Count(), static_cast<int>(beds));
    EXPECT_EQ(w.c.thing.Count(), static_cast<int>(things));

    // Every board of a building is active once, in the order the buildings list them.
    std::vector<std::string> boards;
    for (const BuildingsStateConfig& building : buildings.Buildings()) {
        BuildingEntity* entity = GetEntityWithKey(w.c.building, building.BuildingId());
        ASSERT_NE(entity, nullptr) << building.BuildingId();
        if (building.BoardId().empty()) {
            EXPECT_FALSE(entity->Has<BoardKeyComponent>()) << building.BuildingId();
            continue;
        }
        EXPECT_EQ(entity->Get<BoardKeyComponent>().Key, building.BoardId());
        // Buildings may share a board. Keeping the first occurrence gives the expected order, and
        // the vector comparison below fails on a repeated board as well as on a different order.
        if (std::find(boards.begin(), boards.end(), building.BoardId()) == boards.end())
            boards.push_back(building.BoardId());
    }
    EXPECT_EQ(boards.size(), 3u);
    EXPECT_EQ(w.ActiveBoards(), boards);

    // The fireplace burns from the start; every other worker waits.
    const std::set<std::string> furnaces = buildings.Furnaces();
    // Has to stop the test on failure, because *furnaces.begin() is read below and an empty set
    // has nothing there.
    ASSERT_EQ(furnaces.size(), 1u);
    for (ResourceManufacturerEntity* worker : w.c.resourceManufacturer.GetEntities()) {
        const std::string& key = worker->Get<KeyComponent>().Value;
        const bool atFurnace = furnaces.count(worker->Get<BuildReferenceComponent>().Key) != 0;
        // Comparing two booleans checks both directions: the stoker must be at the furnace and no
        // other worker may be.
        EXPECT_EQ(atFurnace, key == "fireplace-stoker") << key;
        EXPECT_EQ(worker->Is<WorkComponent>(), atFurnace) << key;
        EXPECT_EQ(worker->Is<Visible>(), atFurnace) << key;
    }
    BuildingEntity* fireplace = GetEntityWithKey(w.c.building, *furnaces.begin());
    EXPECT_TRUE(fireplace->Is<FurnaceComponent>());
    EXPECT_TRUE(fireplace->Is<Visible>());

    LocationEntity* location = w.c.location.GetLocationEntity();
    // Shared pointers compare by address, so this expects the very object that the same database
    // hands out for that path, not a table with equal values.
    EXPECT_EQ(location->Get<TemperatureConfigComponent>().Value,
              ConfigLoader::Load<TemperatureConfigSO>(assets, "location-1/temperatures/FireplaceLevel0"));
    EXPECT_FLOAT_EQ(location->Get<DayDurationComponent>().Seconds,
                    config->LocationTimeConfig()->DayDuration());

    // The first visit grants the configured counts.
    for (const BufferConfig& initial : config->InitialResourcesCount())
        EXPECT_DOUBLE_EQ(w.Count(initial.bufferKey), initial.count) << initial.bufferKey;
    EXPECT_EQ(w.storage->GetInt("initialized-location-location-1"), 1);
}
