/*
 * Checks what the start of a location builds from its configuration. Most tests change a
 * TestLocation, start a StartupWorld with it and then look up the entities by key: the location
 * with its clock, the buffers, buildings, workers, beds and things. The rest cover faults in the
 * configuration. A missing or repeated part is logged and the start goes on, but without any
 * furnace it stops after the location entity. Expected counts, such as four buildings and five
 * workers, come from the default TestLocation.
 */
#include "game/location/startup/LocationContextStartHandler.h"
#include "game/ecs/contexts/Contexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/location/startup/StartupWorld.h"
#include "tests/game/location/startup/TestLocation.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::StartupWorld;
using game::test::TestLocation;

namespace {

// The key has to be one of a building that the start has made, because the result is a reference
// and not a pointer.
BuildingEntity& BuildingOf(StartupWorld& w, const std::string& key) {
    BuildingEntity* building = GetEntityWithKey(w.c.building, key);
    EXPECT_NE(building, nullptr) << key;
    return *building;
}

// Keeps the order of the entities, so a comparison of the keys also checks the order in which a
// lookup returns them.
std::vector<std::string> KeysOf(const std::vector<ThingEntity*>& things) {
    std::vector<std::string> keys;
    for (const ThingEntity* thing : things)
        keys.push_back(thing->Get<KeyComponent>().Value);
    return keys;
}

} // namespace

TEST(LocationContextStartHandlerTest, LocationEntityCarriesTheConfigurationAndStartsTheClock) {
    eng::test::LogCapture log;
    StartupWorld w;
    const TestLocation location;
    w.Start(location.Build());

    LocationEntity* entity = w.c.location.GetLocationEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(w.c.location.Count(), 1);
    EXPECT_EQ(entity->Get<KeyComponent>().Value, "test-location");
    // Pointers are compared here, not contents: the component must refer to the very object in the
    // configuration, not to a copy of it.
    EXPECT_EQ(entity->Get<BuildingConfigsComponent>().Value.get(), w.config->BuildingConfig());
    EXPECT_EQ(entity->Get<MainScheduleConfigComponent>().Value.get(), w.config->MainScheduleConfig());
    EXPECT_FLOAT_EQ(entity->Get<DayDurationComponent>().Seconds, 600);

    const auto& lights = entity->Get<LocationLightConfigsComponent>().Value;
    ASSERT_EQ(lights.size(), 2u);
    // The lights are found by name, but the values point into the configuration's list, where sun
    // is the first element and moon the second.
    EXPECT_EQ(lights.at("moon").get(), &w.config->LocationTimeConfig()->LightConfigs()[1]);
    EXPECT_EQ(lights.at("sun").get(), &w.config->LocationTimeConfig()->LightConfigs()[0]);

    const eng::DateTime& now = entity->Get<CurrentTimeComponent>().Value;
    EXPECT_EQ(now, eng::DateTime(2023, 1, 1, 9, 0, 0));
    // The start time is tied neither to UTC nor to the local zone, so it does not shift with the
    // device.
    EXPECT_EQ(now.Kind(), eng::DateTimeKind::Unspecified);
    // The tick flag is what lets the clock run; a start that stops early leaves it off.
    EXPECT_TRUE(entity->Is<TickTimeComponent>());
    EXPECT_EQ(entity->Get<LocationEnergyProviderComponent>().EnergyProvider, w.energy);
    EXPECT_EQ(entity->Get<WorkQueueComponent>().manufactures, (std::vector<std::string>{"stoker", "saw-1"}));
    EXPECT_EQ(entity->Get<LocationAvailableStatusesComponent>().Container, w.statuses);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(LocationContextStartHandlerTest, TemperatureComesFromLevelZeroOfTheFirstFurnaceInListOrder) {
    // The first furnace in the list has the last id: the list order must win over the id order.
    TestLocation location;
    // The two states are listed with level 1 before level 0, so the state for level 0 is found at
    // index 1. Taking the first state would give the wrong temperature.
    auto first = test::Furnace({"first-stoker"}, {1, 0});
    // Inserted in front of the default furnace, while another is added at the end below. The three
    // furnaces then stand in the order z-furnace, furnace, a-furnace, the reverse of the order of
    // their keys.
    location.buildings.insert(location.buildings.begin(), test::Building(9, "z-furnace", ""));
    location.buildings.front().furnaceStateConfig = AssetRef<FurnaceStateConfig>(first);
    location.buildings.push_back(test::Building(10, "a-furnace", ""));
    location.buildings.back().furnaceStateConfig =
        AssetRef<FurnaceStateConfig>(test::Furnace({"a-stoker"}, {0}));
    StartupWorld w;
    w.Start(location.Build());

    // The shared pointer named first still holds the configuration, so the temperature can be
    // compared by address with the state it must come from.
    const auto& temperature = w.c.location.GetLocationEntity()->Get<TemperatureConfigComponent>().Value;
    EXPECT_EQ(temperature.get(), first->upgrades[1].temperatures.Get()) << "level 0 is the second state";
    // Every furnace is still set up, with its own workers on.
    for (const char* stoker : {"first-stoker", "stoker", "a-stoker"})
        EXPECT_TRUE(GetEntityWithKey(w.c.resourceManufacturer, stoker)->Is<WorkComponent>()) << stoker;
}

TEST(LocationContextStartHandlerTest, AFirstFurnaceWithoutLevelZeroLeavesTheTemperatureEmpty) {
    eng::test::LogCapture log;
    TestLocation location;
    // The furnace has states for levels 1 and 2 but none for level 0, the level from which the
    // starting temperature is taken.
    location.buildings[0].furnaceStateConfig =
        AssetRef<FurnaceStateConfig>(test::Furnace({"stoker"}, {1, 2}));
    StartupWorld w;
    w.Start(location.Build());

    LocationEntity* entity = w.c.location.GetLocationEntity();
    // The component is there but holds null. That differs from a location without a furnace, which
    // does not get the component at all.
    ASSERT_TRUE(entity->Has<TemperatureConfigComponent>());
    EXPECT_EQ(entity->Get<TemperatureConfigComponent>().Value, nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Config error Furnace for level 0"));
    EXPECT_EQ(w.c.building.Count(), 4) << "the start-up goes on";
}

TEST(LocationContextStartHandlerTest, WithoutAFurnaceOnlyTheLocationEntityIsMade) {
    TestLocation location;
    // The furnace is the first building of the default location, so removing that entry leaves
    // buildings but no furnace.
    location.buildings.erase(location.buildings.begin());
    auto noFurnace = location.Build();
    // The configuration is copied because the built one is shared and constant. Clearing the state
    // of the copy takes away the whole building configuration, the second way to have no furnace.
    auto noBuildings = std::make_shared<LocationConfig>(*noFurnace);
    noBuildings->locationState = {};
    // Both configurations must end in the same way, with the same error line.
    for (const std::shared_ptr<const LocationConfig>& config :
         {noFurnace, std::shared_ptr<const LocationConfig>(noBuildings)}) {
        SCOPED_TRACE(config->BuildingConfig() ? "no furnace" : "no buildings configuration");
        eng::test::LogCapture log;
        StartupWorld w;
        w.Start(config);

        LocationEntity* entity = w.c.location.GetLocationEntity();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->Get<KeyComponent>().Value, "test-location");
        EXPECT_FALSE(entity->Has<TemperatureConfigComponent>());
        // The clock does not run, because the start stopped before reaching that step.
        EXPECT_FALSE(entity->Is<TickTimeComponent>());
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, "test-location: no building has a furnace configuration"));
        EXPECT_EQ(w.c.resourcesBuffer.Count(), 0);
        EXPECT_EQ(w.c.building.Count(), 0);
        EXPECT_EQ(w.c.resourceManufacturer.Count(), 0);
        EXPECT_EQ(w.c.thing.Count(), 0);
        EXPECT_EQ(w.c.bed.Count(), 0);
        EXPECT_TRUE(w.ActiveBoards().empty());
        // The marker is not written, so a later start with a complete configuration is still a
        // first visit and receives its initial counts.
        EXPECT_FALSE(w.storage->HasKey("initialized-location-test-location")) << "no first visit yet";
    }
}

TEST(LocationContextStartHandlerTest, BuffersGetCapacitiesOnlyWithAMaxValue) {
    StartupWorld w;
    TestLocation location;
    // Without initial counts both buffers keep the 0 they are created with, instead of the 100 and
    // 50.5 of the default location.
    location.initial.clear();
    w.Start(location.Build());

    ASSERT_EQ(w.c.resourcesBuffer.Count(), 2);
    ResourcesBufferEntity* energy = GetEntityWithResourcesBufferKey(w.c.resourcesBuffer, "energy-buffer");
    ResourcesBufferEntity* wood = GetEntityWithResourcesBufferKey(w.c.resourcesBuffer, "wood-buffer");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(wood, nullptr);
    // The buffer's key and the id of the resource in it are two different texts; the buffers were
    // looked up by the first.
    EXPECT_EQ(energy->Get<ResourceKeyComponent>().ResourceId, "gr_energy.global");
    // A buffer with a maximum gets both limits, 100 and the higher 999. The wood buffer has no
    // maximum and gets neither component, rather than one with 0.
    EXPECT_DOUBLE_EQ(energy->Get<MaxResourcesCountComponent>().Value, 100);
    EXPECT_DOUBLE_EQ(energy->Get<TooMaxResourcesCountComponent>().Value, 999);
    EXPECT_DOUBLE_EQ(energy->Get<ResourcesCountComponent>().Value, 0);
    EXPECT_EQ(wood->Get<ResourceKeyComponent>().ResourceId, "gr_wood");
    EXPECT_FALSE(wood->Has<MaxResourcesCountComponent>());
    EXPECT_FALSE(wood->Has<TooMaxResourcesCountComponent>());
    EXPECT_DOUBLE_EQ(wood->Get<ResourcesCountComponent>().Value, 0);
}

// The board, the visibility, the order flag and the level differ between the buildings, so a value
// taken from the wrong entry would show.
TEST(LocationContextStartHandlerTest, BuildingsTakeTheirStateAndOnlyRealBoardsBecomeActive) {
    StartupWorld w;
    w.Start(TestLocation().Build());

    struct Case {
        const char* key;
        int index;
        std::optional<std::string> board;
        bool visible;
        bool hideOrders;
        int level;
    };
    for (const Case& c :
         {Case{"furnace", 0, std::nullopt, true, false, 0}, Case{"sawmill", 1, "board-a", false, true, 1},
          Case{"dorm", 2, std::nullopt, false, false, 0}, Case{"kitchen", 3, "board-a", false, false, 0}}) {
        SCOPED_TRACE(c.key);
        BuildingEntity& building = BuildingOf(w, c.key);
        // The index is the building's place in the configured list, counted from 0.
        EXPECT_EQ(building.Get<BuildingIndexComponent>().Index, c.index);
        // Compared with ASSERT so that a missing board component ends the test before it is read
        // below. No board means no component, not an empty key.
        ASSERT_EQ(building.Has<BoardKeyComponent>(), c.board.has_value());
        if (c.board) {
            EXPECT_EQ(building.Get<BoardKeyComponent>().Key, *c.board);
        }
        EXPECT_EQ(building.Is<Visible>(), c.visible);
        EXPECT_EQ(building.Is<HideOrdersOnMaxLevel>(), c.hideOrders);
        EXPECT_EQ(building.Get<UpgradeLevelComponent>().Index, c.level);
        EXPECT_EQ(building.Get<FreePowerCountComponent>().Value, 0);
    }
    // Two buildings share one board; an empty and a blank board id register nothing.
    EXPECT_EQ(w.ActiveBoards(), std::vector<std::string>{"board-a"});
}

TEST(LocationContextStartHandlerTest, FurnaceWorkersStartWorkingAndTheOthersWait) {
    StartupWorld w;
    w.Start(TestLocation().Build());

    struct Case {
        const char* worker;
        const char* building;
        bool furnace;
    };
    const std::vector<Case> cases{{"stoker", "furnace", true},
                                  {"saw-1", "sawmill", false},
                                  {"saw-2", "sawmill", false},
                                  {"dorm-cook", "dorm", false},
                                  {"cook", "kitchen", false}};
    // The table names the workers of all buildings, so an equal count shows that no other
    // manufacturer was made.
    EXPECT_EQ(w.c.resourceManufacturer.Count(), static_cast<int>(cases.size()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worker);
        ResourceManufacturerEntity* worker = GetEntityWithKey(w.c.resourceManufacturer, c.worker);
        ASSERT_NE(worker, nullptr);
        EXPECT_EQ(worker->Get<BuildReferenceComponent>().Key, c.building);
        // No worker is linked to a processor yet; the component exists with an empty value.
        EXPECT_TRUE(worker->Get<ResourceProcessorLinkComponent>().Value.empty());
        // Both affectors start at 1, for the furnace workers as well as for the others.
        EXPECT_FLOAT_EQ(worker->Get<ManufacturerCountAffector>().Value, 1.0f);
        EXPECT_FLOAT_EQ(worker->Get<ManufacturerTimeAffector>().Value, 1.0f);
        // The waiting flag is on the furnace's worker too, beside its work flag; the two do not
        // exclude each other.
        EXPECT_TRUE(worker->Is<WaitStartComponent>());
        EXPECT_EQ(worker->Is<Visible>(), c.furnace);
        EXPECT_EQ(worker->Is<WorkComponent>(), c.furnace);
        // Effectivity comes together with the work flag: the stoker starts at 1, and the others do
        // not have the component yet.
        ASSERT_EQ(worker->Has<WorkTimeEffectivityComponent>(), c.furnace);
        if (c.furnace) {
            EXPECT_FLOAT_EQ(worker->Get<WorkTimeEffectivityComponent>().Value, 1.0f);
        }
    }
}

TEST(LocationContextStartHandlerTest, ARepeatedWorkerIdIsAnErrorAndTheFirstManufacturerStays) {
    eng::test::LogCapture log;
    TestLocation location;
    // The dorm's hostel repeats a sawmill worker, and its manufacture one of its own.
    auto hostel = std::make_shared<SimpleHostelConfig>(*location.buildings[2].hostelConfig);
    // The ids cover three cases: saw-2 already belongs to the sawmill, dorm-cook to the
    // manufacture of the same building, and night-guard is new. The list is set on a copy of the
    // hostel configuration, which then replaces the original.
    hostel->workerIds = {"saw-2", "dorm-cook", "night-guard"};
    location.buildings[2].hostelConfig = AssetRef<SimpleHostelConfig>(hostel);
    StartupWorld w;
    w.Start(location.Build());

    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Duplicate worker config saw-2"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Duplicate worker config dorm-cook"));
    EXPECT_EQ(log.Errors(), 2u);
    // Five workers of the default location and night-guard make six. The two repeated ids add
    // nothing, and the id after them is still handled.
    EXPECT_EQ(w.c.resourceManufacturer.Count(), 6);
    // The sawmill stands before the dorm in the list, so its worker was made first and keeps its
    // building.
    EXPECT_EQ(GetEntityWithKey(w.c.resourceManufacturer, "saw-2")->Get<BuildReferenceComponent>().Key,
              "sawmill");
    EXPECT_EQ(GetEntityWithKey(w.c.resourceManufacturer, "night-guard")->Get<BuildReferenceComponent>().Key,
              "dorm");
}

TEST(LocationContextStartHandlerTest, EachKindOfBuildingGetsItsPartsAndThings) {
    StartupWorld w;
    w.Start(TestLocation().Build());
    // The places in this list are those of the building index: 0 furnace, 1 sawmill, 2 dorm, 3
    // kitchen.
    const BuildingsStateConfig* configs = w.config->BuildingConfig()->Buildings().data();

    BuildingEntity& furnace = BuildingOf(w, "furnace");
    EXPECT_TRUE(furnace.Is<FurnaceComponent>());
    EXPECT_EQ(furnace.Get<FurnaceStateConfigComponent>().Value.get(), configs[0].FurnaceStateConfig());
    // Both burn modes start at None; the building is a furnace, but no mode has been chosen yet.
    EXPECT_EQ(furnace.Get<ActualBurnModeComponent>().Value, FurnaceMode::None);
    EXPECT_EQ(furnace.Get<FurnaceBurnModeComponent>().Value, FurnaceMode::None);
    EXPECT_EQ(furnace.Get<MaxLevelComponent>().Index, 1);
    EXPECT_FALSE(furnace.Is<HostelComponent>());

    BuildingEntity& sawmill = BuildingOf(w, "sawmill");
    EXPECT_EQ(sawmill.Get<SimpleManufactureConfigComponent>().Value.get(), configs[1].ManufactureConfig());
    EXPECT_EQ(sawmill.Get<MaxLevelComponent>().Index, 2);
    EXPECT_FALSE(sawmill.Is<FurnaceComponent>());
    // The parts of a furnace are absent from the other kinds of building, not merely set to None.
    EXPECT_FALSE(sawmill.Has<FurnaceBurnModeComponent>());

    // The hostel's level table comes after the manufacture's (3): its maximum stands.
    BuildingEntity& dorm = BuildingOf(w, "dorm");
    EXPECT_TRUE(dorm.Is<HostelComponent>());
    EXPECT_EQ(dorm.Get<SimpleHostelConfigComponent>().Value.get(), configs[2].HostelConfig());
    // The dorm has a manufacture and a hostel at once, and it keeps the configurations of both.
    EXPECT_EQ(dorm.Get<SimpleManufactureConfigComponent>().Value.get(), configs[2].ManufactureConfig());
    EXPECT_EQ(dorm.Get<BuildingOrderReferenceComponent>().Key, "sawmill");
    // The manufacture is handled first and the hostel after it, so the hostel's maximum replaces
    // the one set before.
    EXPECT_EQ(dorm.Get<MaxLevelComponent>().Index, 1);
    std::vector<std::string> beds;
    for (BedEntity* bed : GetEntitiesWithBuildReference(w.c.bed, "dorm")) {
        EXPECT_FALSE(bed->Is<Visible>());
        beds.push_back(bed->Get<KeyComponent>().Value);
    }
    EXPECT_EQ(beds, (std::vector<std::string>{"b1", "b2"}));
    // The beds of the whole location are counted here, so no other building received one.
    EXPECT_EQ(w.c.bed.Count(), 2);

    struct Thing {
        const char* key;
        const char* building;
        bool freePlace;
    };
    // The two places of the kitchen are made as things as well. What sets them apart from the log
    // pile and the stove is the free place flag.
    const std::vector<Thing> things{{"log-pile", "sawmill", false},
                                    {"stove", "dorm", false},
                                    {"s1", "kitchen", true},
                                    {"s2", "kitchen", true}};
    EXPECT_EQ(w.c.thing.Count(), static_cast<int>(things.size()));
    for (const Thing& t : things) {
        SCOPED_TRACE(t.key);
        ThingEntity* thing = GetEntityWithKey(w.c.thing, t.key);
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(thing->Get<BuildReferenceComponent>().Key, t.building);
        // Things start hidden like the beds, whatever the state of their building.
        EXPECT_FALSE(thing->Is<Visible>());
        EXPECT_EQ(thing->Is<FreePlaceComponent>(), t.freePlace);
    }
    EXPECT_EQ(KeysOf(GetEntitiesWithBuildReference(w.c.thing, "kitchen").ToVector()),
              (std::vector<std::string>{"s1", "s2"}));
}

TEST(LocationContextStartHandlerTest, HostelOrderReferenceOnlyWhenNotBlank) {
    // An empty text and one made of a space and a tab must both count as no building to follow.
    for (const char* follows : {"", " \t"}) {
        TestLocation location;
        // Only the hostel is exchanged; the dorm keeps its other parts, so the missing reference
        // can come from nothing but the blank text.
        location.buildings[2].hostelConfig =
            AssetRef<SimpleHostelConfig>(test::Hostel("h-title", 20, {"b1"}, {}, follows, 1));
        StartupWorld w;
        w.Start(location.Build());
        EXPECT_FALSE(BuildingOf(w, "dorm").Has<BuildingOrderReferenceComponent>()) << '"' << follows << '"';
    }
}

TEST(LocationContextStartHandlerTest, TitleAndPriceComeFromTheLastConfigurationOfTheBuilding) {
    StartupWorld w;
    w.Start(TestLocation().Build());

    // The price is optional because a building without one has no purchase component, which is not
    // the same as a price of 0.
    struct Case {
        const char* building;
        const char* title;
        std::optional<int> price;
    };
    // The dorm has two configurations that carry a title and a price. The hostel comes later, so
    // h-title and 20 are what remain. The furnace's price of 0 gives no purchase data.
    for (const Case& c :
         {Case{"furnace", "furnace", std::nullopt},                    // furnace price 0
          Case{"sawmill", "sawmill", 40}, Case{"dorm", "h-title", 20}, // hostel after manufacture
          Case{"kitchen", "kitchen", std::nullopt}}) {
        SCOPED_TRACE(c.building);
        BuildingEntity& building = BuildingOf(w, c.building);
        EXPECT_EQ(building.Get<TitleComponent>().Value, c.title);
        // The check comes first, because the price and its resource can be read only if the
        // component is there.
        ASSERT_EQ(building.Has<PurchaseDataComponent>(), c.price.has_value());
        if (c.price) {
            EXPECT_EQ(building.Get<PurchaseDataComponent>().Value->resourceCount, *c.price);
            EXPECT_EQ(building.Get<PurchaseDataComponent>().Value->resourceKey, "gr_wood");
        }
    }
}

TEST(LocationContextStartHandlerTest, MissingOrRepeatedConfigurationPartsAreErrorsAndTheStartUpGoesOn) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing and work on
        // the configuration they are handed.
        void (*spoil)(LocationConfig&);
        const char* error;
    };
    const Case cases[] = {
        {"no time configuration", [](LocationConfig& c) { c.locationTimeConfigSo = {}; },
         "test-location: no time configuration"},
        {"no buffers", [](LocationConfig& c) { c.resourcesBufferContainer = {}; },
         "test-location: no resource buffer configuration"},
        {"light twice",
         [](LocationConfig& c) {
             auto time = std::make_shared<LocationTimeConfigSO>(*c.locationTimeConfigSo);
             // A second light with a name that is already taken. It is added to a copy of the time
             // configuration, and the copy then replaces the original in the spoiled location.
             time->config.lightConfigs.push_back({"sun", {{0, 9}}, {}});
             c.locationTimeConfigSo = AssetRef<LocationTimeConfigSO>(time);
         },
         "light sun is configured twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::LogCapture log;
        // Each case spoils its own copy of a newly built configuration, so one fault cannot carry
        // over into the next case.
        auto config = std::make_shared<LocationConfig>(*TestLocation().Build());
        c.spoil(*config);
        StartupWorld w;
        w.Start(config);

        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.error));
        // The four buildings and five workers of the default location are made in spite of the
        // error.
        EXPECT_EQ(w.c.building.Count(), 4);
        EXPECT_EQ(w.c.resourceManufacturer.Count(), 5);
        // The clock is started in each case, even where the time configuration itself is missing.
        EXPECT_TRUE(w.c.location.GetLocationEntity()->Is<TickTimeComponent>());
    }
}
