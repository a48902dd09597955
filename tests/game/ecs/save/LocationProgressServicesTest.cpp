/*
 * Checks that each location save service turns an entity world into text and puts that text back
 * onto another world. Most round trips fill `saved`, call Serialize, build matching entities in
 * `loaded` with different values, call Apply and read the components back; other tests hand Apply
 * a written-out text. Apply looks entities up by key and updates the ones it finds, so a test
 * builds them first; colonists are the exception, since a provider can make them. The last two
 * tests pin the failure rule: a rejected text throws LocationProgressError and leaves the world as
 * it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/BufferProgressSaveService.h"
#include "game/ecs/save/BuildingsProgressService.h"
#include "game/ecs/save/ColonistsSaveService.h"
#include "game/ecs/save/LocationProgressError.h"
#include "game/ecs/save/LocationSaveService.h"
#include "game/ecs/save/ManufactureProcessSaveService.h"
#include "tests/game/ecs/save/SaveWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

namespace game {
namespace {

using test::MakeLocationConfig;
using test::ProcessorState;
using test::World;

// Two worlds of the same location: the one that saves and the one that loads, as start-up made it.
struct ProgressServices : ::testing::Test {
    eng::test::TestApp app;
    // Stands before the worlds because members are initialised in declaration order and both
    // worlds take this pointer. The tests carry progress between the worlds as text, not through
    // this storage.
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<const LocationConfig> config = MakeLocationConfig();
    World saved{storage};
    World loaded{storage};
};

[[nodiscard]] eng::json::Json Parse(const std::string& text) { return eng::json::Json::parse(text); }

// The buffers are made in the order stone, wood, while the text must list wood first, so the order
// can only come from the configuration. "food-buffer" is configured but has no entity and gets no
// record; "not-configured" has an entity but is left out.
TEST_F(ProgressServices, BuffersRoundTripByKeyInConfigurationOrder) {
    saved.Buffer("stone-buffer", 3);
    saved.Buffer("wood-buffer", 12.5);
    saved.Buffer("not-configured", 99);
    const std::string text = BufferProgressSaveService(saved.ecs, config).Serialize();
    // Each component value is JSON text held inside a JSON string, hence the escaped quotes. The
    // count is a double, so 3 is written as 3.0.
    EXPECT_EQ(
        text,
        R"({"bufferInfos":[)"
        R"({"bufferKey":"wood-buffer","bufferComponents":[{"Key":"resource_count","Value":"{\"value\":12.5}"}]},)"
        R"({"bufferKey":"stone-buffer","bufferComponents":[{"Key":"resource_count","Value":"{\"value\":3.0}"}]}]})");

    // Starts at 0, so the 12.5 read back can only have come from the text.
    loaded.Buffer("wood-buffer", 0);
    BufferProgressSaveService(loaded.ecs, config).Apply(text);
    EXPECT_EQ(loaded.Count("wood-buffer"), 12.5);
    EXPECT_EQ(loaded.c.resourcesBuffer.Count(), 1) << "a saved buffer the world lacks is not created";
}

TEST_F(ProgressServices, BuildingsRoundTripWithTheirOpenedFlagAndLeaveTheConfigListEmpty) {
    // The kitchen is made before the sawmill, yet the text lists the sawmill first, as the
    // configuration does. Only the kitchen gets a free power count, which shows that a component
    // the entity lacks leaves no record.
    saved.Building("kitchen", true, 3).Add<FreePowerCountComponent>(5);
    saved.Building("sawmill", false, 1);
    const std::string text = BuildingsProgressService(saved.ecs, config).Serialize();
    const eng::json::Json json = Parse(text);
    EXPECT_EQ(json["locationConfig"], eng::json::Json::array());
    // The configuration also names "house", but no entity was made for it, so two records remain.
    ASSERT_EQ(json["buildingInfos"].size(), 2u);
    EXPECT_EQ(
        json["buildingInfos"][0].dump(),
        R"({"buildingKey":"sawmill","isOpened":false,"buildingProcess":[{"Key":"upgrade_level","Value":"{\"value\":1}"}]})");
    EXPECT_EQ(json["buildingInfos"][1]["isOpened"], true);

    // Both start hidden at level 0 and without a free power count. Apply therefore has to raise
    // the levels, show the kitchen and add the missing component to it.
    loaded.Building("sawmill", false);
    loaded.Building("kitchen", false);
    BuildingsProgressService(loaded.ecs, config).Apply(text);
    EXPECT_EQ(loaded.BuildingAt("kitchen").Get<UpgradeLevelComponent>().Index, 3);
    EXPECT_EQ(loaded.BuildingAt("kitchen").Get<FreePowerCountComponent>().Value, 5);
    EXPECT_TRUE(loaded.BuildingAt("kitchen").Is<Visible>());
    EXPECT_EQ(loaded.BuildingAt("sawmill").Get<UpgradeLevelComponent>().Index, 1);
}

// The expected result is visibleAtStart || savedOpened. A saved false is no order to hide: a
// building that start-up shows stays shown, as in the case {true, false, true}.
TEST_F(ProgressServices, ASavedBuildingIsOpenedButNeverHidden) {
    struct Case {
        bool visibleAtStart;
        bool savedOpened;
        bool visibleAfter;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.visibleAtStart << c.savedOpened);
        // A fresh world for each case, because a building left over from an earlier case would be
        // a second "sawmill" and could already be visible.
        World world{storage};
        world.Building("sawmill", c.visibleAtStart);
        // The record has no "buildingProcess" list and the text no "locationConfig"; Apply must
        // accept both gaps.
        const std::string text = std::string(R"({"buildingInfos":[{"buildingKey":"sawmill","isOpened":)") +
                                 (c.savedOpened ? "true" : "false") + "}]}";
        BuildingsProgressService(world.ecs, config).Apply(text);
        EXPECT_EQ(world.BuildingAt("sawmill").Is<Visible>(), c.visibleAfter);
    }
}

TEST_F(ProgressServices, TheLocationEntityIsABareArrayThatRestoresTheClock) {
    saved.Location(eng::DateTime(2023, 1, 3, 17, 45));
    const std::string text = LocationSaveService(saved.ecs, config).Serialize();
    // The top level is the component list itself, unlike the other services, which wrap their list
    // in an object. The day duration is on the entity but not in the text.
    EXPECT_EQ(text, R"([{"Key":"location_time","Value":"{\"value\":\"2023-01-03T17:45:00\"}"}])");

    LocationSaveService(loaded.ecs, config).Apply(text); // no location entity yet: nothing happens
    // Made with an earlier time than the saved one, so the second Apply has a visible effect.
    LocationEntity& location = loaded.Location(eng::DateTime(2023, 1, 1, 9, 0));
    LocationSaveService(loaded.ecs, config).Apply(text);
    EXPECT_EQ(location.Get<CurrentTimeComponent>().Value, eng::DateTime(2023, 1, 3, 17, 45));
    // Still the value World::Location set: loading moves the clock and leaves the day length
    // alone.
    EXPECT_EQ(location.Get<DayDurationComponent>().Seconds, 600.0f);
}

// Walking the configured buildings gives saw-1, shared (sawmill), then shared, cook-1 (kitchen).
// The second "shared" is dropped, which leaves saw-1, shared, cook-1. The entities are created in
// another order, and "not-a-worker" belongs to no building, so neither fact may show in the
// result.
TEST_F(ProgressServices, ManufacturersAreTheBuildingsWorkersOnceEachInFirstSeenOrder) {
    for (const char* key : {"cook-1", "shared", "saw-1", "not-a-worker"})
        saved.Manufacturer(key, {});
    const eng::json::Json json = Parse(ManufactureProcessSaveService(saved.ecs, config).Serialize());
    std::vector<std::string> keys;
    for (const auto& progress : json["progress"])
        keys.push_back(progress["manufactureKey"]);
    EXPECT_EQ(keys, (std::vector<std::string>{"saw-1", "shared", "cook-1"}));
    // With no processors there is no first one to take progress from, so the process is written as
    // 0.0.
    EXPECT_EQ(json["progress"][0].dump(), R"({"manufactureKey":"saw-1","processors":[],"process":0.0})");
}

TEST_F(ProgressServices, AManufacturerNotFullyRunningSavesNoProcessorsAndLoadsAsStartUpMadeIt) {
    // One of the two processors is waiting, so the processor list is saved empty. The process is
    // still taken from the first one, 0.3.
    saved.Manufacturer("saw-1", {{true, 0.3f}, {false, 0.6f}});
    const std::string text = ManufactureProcessSaveService(saved.ecs, config).Serialize();
    const eng::json::Json json = Parse(text);
    EXPECT_EQ(json["progress"][0]["processors"], eng::json::Json::array());
    EXPECT_FLOAT_EQ(json["progress"][0]["process"].get<float>(), 0.3f);

    ResourceManufacturerEntity& manufacturer = loaded.Manufacturer("saw-1", {{false, 0}, {false, 0}});
    ManufactureProcessSaveService(loaded.ecs, config).Apply(text);
    // The empty list gives Apply nothing to resume, so the saved 0.3 reaches no processor and both
    // keep waiting at 0.
    for (const ResourceProcessorEntity* processor :
         manufacturer.Get<ResourceProcessorLinkComponent>().Value) {
        EXPECT_FALSE(processor->Is<ProcessingComponent>());
        EXPECT_TRUE(processor->Is<WaitStartComponent>());
        EXPECT_EQ(processor->Get<ReadyFactorComponent>().Factor, 0);
    }
}

TEST_F(ProgressServices, AFullyRunningManufacturerResumesEveryProcessorAtTheFirstOnesProgress) {
    // Both run, so the list holds one empty entry for each processor and carries only their
    // number. The single process value is the first one's 0.4; the second one's 0.7 is lost, and
    // after loading both stand at 0.4.
    saved.Manufacturer("shared", {{true, 0.4f}, {true, 0.7f}});
    const std::string text = ManufactureProcessSaveService(saved.ecs, config).Serialize();
    EXPECT_EQ(Parse(text)["progress"][0]["processors"], Parse("[[],[]]"));

    ResourceManufacturerEntity& manufacturer = loaded.Manufacturer("shared", {{false, 0}, {false, 0}});
    // Marks the second processor finished, so that resuming has to clear this flag as well as the
    // waiting one.
    manufacturer.Get<ResourceProcessorLinkComponent>().Value[1]->Set<FinishedComponent>(true);
    ManufactureProcessSaveService(loaded.ecs, config).Apply(text);
    for (const ResourceProcessorEntity* processor :
         manufacturer.Get<ResourceProcessorLinkComponent>().Value) {
        EXPECT_TRUE(processor->Is<ProcessingComponent>());
        EXPECT_FALSE(processor->Is<WaitStartComponent>());
        EXPECT_FALSE(processor->Is<FinishedComponent>());
        EXPECT_FLOAT_EQ(processor->Get<ReadyFactorComponent>().Factor, 0.4f);
        EXPECT_EQ(processor->Get<DurationComponent>().Value, 30.0f) << "processor parameters are not saved";
    }
}

TEST_F(ProgressServices, ASavedRunningManufacturerResumesOnlyAsManyProcessorsAsBothSidesHave) {
    // One entry in the text against two processors in the world: the first resumes and the second
    // is left as it was.
    const std::string text = R"({"progress":[{"manufactureKey":"shared","processors":[[]],"process":0.5}]})";
    ResourceManufacturerEntity& manufacturer = loaded.Manufacturer("shared", {{false, 0}, {false, 0}});
    ManufactureProcessSaveService(loaded.ecs, config).Apply(text);
    const auto& processors = manufacturer.Get<ResourceProcessorLinkComponent>().Value;
    EXPECT_TRUE(processors[0]->Is<ProcessingComponent>());
    EXPECT_FALSE(processors[1]->Is<ProcessingComponent>());
}

TEST_F(ProgressServices, ColonistsRoundTripWithTheirAgentAndStats) {
    ColonistsEntity& colonist = saved.Colonist("anna");
    // The colonist stands at (4, 0, 2) and its agent at (5, 0, 3), so a load that mixed up the two
    // positions would fail. Replace is used for components that World::Colonist has already added,
    // Add for the new ones.
    colonist.Replace<PositionComponent>(eng::Vector3{4, 0, 2});
    colonist.Add<LinkedResourceManufacturerKey>("saw-1");
    colonist.Add<LinkedBedKeyComponent>("bed-1");
    colonist.Add<LastEatTimeComponent>(eng::DateTime(2023, 1, 1, 12, 0));
    colonist.Replace<ViewIdComponent>("view-7");
    AgentEntity& agent = *colonist.Get<LinkedAgent>().Value;
    agent.Replace<PositionComponent>(eng::Vector3{5, 0, 3});
    // A unit quaternion, since 0.6² + 0.8² = 1, and different from the identity the agent starts
    // with.
    agent.Replace<RotationComponent>(eng::Quaternion{0, 0.6f, 0, 0.8f});
    saved.StatsOf(colonist).Replace<SatietyComponent>(0.35f);
    saved.c.colonists.CreateEntity()->Add<KeyComponent>("no-agent"); // lacks agent and stats: not saved

    // Saving needs no provider, so null is passed here.
    const std::string text = ColonistsSaveService(saved.ecs, config, nullptr).Serialize();
    const eng::json::Json json = Parse(text);
    ASSERT_EQ(json["colonists"].size(), 1u);
    std::vector<std::string> keys;
    for (const auto& record : json["colonists"][0]["colonistComponents"])
        keys.push_back(record["Key"]);
    // The order of the records is part of the check.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"colonist_last_eat_time", "linked_bed_key", "linked_manufacture_key",
                                        "position", "rotation", "linked_view_id"}));
    // The agent's position and rotation; its reference to the navigation agent and its maximum
    // speed are not saved.
    EXPECT_EQ(json["colonists"][0]["agentComponents"].size(), 2u);
    // The temperature is on the stats entity too but is not written. The inner name is "Value"
    // with a capital here, unlike the "value" of buffers and buildings.
    EXPECT_EQ(json["colonists"][0]["statsComponents"].dump(),
              R"([{"Key":"colonists_satiety","Value":"{\"Value\":0.35}"}])");

    // The colonist is not in the loading world: the provider makes it, then the save is put on it.
    test::FakeColonistsProvider provider(loaded);
    // The provider lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would try to delete a local object. The service is a temporary and is gone
    // before the provider.
    ColonistsSaveService(loaded.ecs, config, std::shared_ptr<IColonistsProvider>(&provider, [](auto*) {}))
        .Apply(text);
    EXPECT_EQ(provider.created, std::vector<std::string>{"anna"});
    ColonistsEntity* restored = loaded.ColonistAt("anna");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Get<PositionComponent>().Value, (eng::Vector3{4, 0, 2}));
    EXPECT_EQ(restored->Get<LinkedResourceManufacturerKey>().Value, "saw-1");
    EXPECT_EQ(restored->Get<LinkedBedKeyComponent>().Value, "bed-1");
    EXPECT_EQ(restored->Get<LastEatTimeComponent>().Value, eng::DateTime(2023, 1, 1, 12, 0));
    // The provider gives a new colonist "view-chosen-by-provider", so reading "view-7" proves that
    // the saved components are applied after creation.
    EXPECT_EQ(restored->Get<ViewIdComponent>().Value, "view-7") << "the saved view id stays on the entity";
    EXPECT_FLOAT_EQ(loaded.StatsOf(*restored).Get<SatietyComponent>().Value, 0.35f);
    // The start value from World::Colonist, untouched because the text holds no temperature.
    EXPECT_FLOAT_EQ(loaded.StatsOf(*restored).Get<TemperatureComponent>().Value, 36.6f);

    const AgentEntity& restoredAgent = *restored->Get<LinkedAgent>().Value;
    EXPECT_EQ(restoredAgent.Get<PositionComponent>().Value, (eng::Vector3{5, 0, 3}));
    // "anna" is the only colonist made in this world, so the last agent is hers. The checks below
    // show that the load also moves the navigation agent, once, and not just the components.
    const test::FakeAgent& navigation = *loaded.agents.back();
    EXPECT_EQ(navigation.positionSets, 1);
    EXPECT_EQ(navigation.Position().Value(), (eng::Vector3{5, 0, 3}));
    EXPECT_EQ(navigation.Rotation().Value(), (eng::Quaternion{0, 0.6f, 0, 0.8f}));
}

TEST_F(ProgressServices, AnExistingColonistIsUpdatedNotCreatedAgain) {
    // Starts with a satiety of 1, which the text below lowers to 0.5.
    ColonistsEntity& existing = loaded.Colonist("anna");
    test::FakeColonistsProvider provider(loaded);
    // The record has neither colonist nor agent components; a missing list means nothing to apply,
    // not an error.
    const std::string text =
        R"({"colonists":[{"colonistKey":"anna","statsComponents":[{"Key":"colonists_satiety","Value":"{\"Value\":0.5}"}]}]})";
    ColonistsSaveService(loaded.ecs, config, std::shared_ptr<IColonistsProvider>(&provider, [](auto*) {}))
        .Apply(text);
    EXPECT_TRUE(provider.created.empty());
    EXPECT_EQ(loaded.c.colonists.Count(), 1);
    EXPECT_FLOAT_EQ(loaded.StatsOf(existing).Get<SatietyComponent>().Value, 0.5f);
}

TEST_F(ProgressServices, NoColonistsSaveAnEmptyListAndLoadNobody) {
    const std::string text = ColonistsSaveService(saved.ecs, config, nullptr).Serialize();
    // No colonists still gives an object with its list. Apply accepts this form, while a bare "{}"
    // is rejected.
    EXPECT_EQ(text, R"({"colonists":[]})");
    test::FakeColonistsProvider provider(loaded);
    ColonistsSaveService(loaded.ecs, config, std::shared_ptr<IColonistsProvider>(&provider, [](auto*) {}))
        .Apply(text);
    EXPECT_TRUE(provider.created.empty());
    EXPECT_EQ(loaded.c.colonists.Count(), 0);
}

TEST_F(ProgressServices, WithoutAProviderSavedColonistsAreNotCreatedWithOneWarning) {
    eng::test::LogCapture log;
    // Two records, so the test can tell one warning for the whole load from one for each colonist;
    // the number goes into the message. A missing provider does not make Apply throw.
    const std::string text = R"({"colonists":[{"colonistKey":"anna"},{"colonistKey":"ben"}]})";
    ColonistsSaveService(loaded.ecs, config, nullptr).Apply(text);
    EXPECT_EQ(loaded.c.colonists.Count(), 0);
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "2 saved colonists are not created"));
}

TEST_F(ProgressServices, AnEntryTheGameNeverWritesThrowsAndChangesNothing) {
    // These values differ from what an empty save or a default entity would give, so a reset would
    // show in the checks at the end.
    loaded.Buffer("wood-buffer", 7);
    loaded.Building("sawmill", false, 2);
    LocationEntity& location = loaded.Location(eng::DateTime(2023, 1, 1, 9, 0));
    test::FakeColonistsProvider provider(loaded);
    const auto colonists = std::make_shared<ColonistsSaveService>(
        loaded.ecs, config, std::shared_ptr<IColonistsProvider>(&provider, [](auto*) {}));
    // The buffers, buildings, manufacture and colonists entries are always written as an object
    // with its list: blank, null, another kind or an object without the list is a damaged text (the
    // caller's line and copy), not a settlement at its start. The location's own list is a list, empty or
    // not.
    for (const char* text :
         {"", "  \n", "null", "{}", "[]", "3", R"({"bufferInfos":1,"buildingInfos":{}})"}) {
        // The last text gives buffers and buildings a list of the wrong kind; to the other two
        // services it is an object without their list.
        SCOPED_TRACE(text);
        EXPECT_THROW(BufferProgressSaveService(loaded.ecs, config).Apply(text), LocationProgressError);
        EXPECT_THROW(BuildingsProgressService(loaded.ecs, config).Apply(text), LocationProgressError);
        EXPECT_THROW(ManufactureProcessSaveService(loaded.ecs, config).Apply(text), LocationProgressError);
        EXPECT_THROW(colonists->Apply(text), LocationProgressError);
    }
    // "[]" is missing here because it is valid for the location: it holds no components, so the
    // Apply below succeeds and the clock stays at 9:00.
    for (const char* text : {"", "null"})
        EXPECT_THROW(LocationSaveService(loaded.ecs, config).Apply(text), LocationProgressError);
    LocationSaveService(loaded.ecs, config).Apply("[]");
    EXPECT_EQ(loaded.Count("wood-buffer"), 7);
    EXPECT_EQ(loaded.BuildingAt("sawmill").Get<UpgradeLevelComponent>().Index, 2);
    EXPECT_FALSE(loaded.BuildingAt("sawmill").Is<Visible>());
    EXPECT_EQ(location.Get<CurrentTimeComponent>().Value, eng::DateTime(2023, 1, 1, 9, 0));
    EXPECT_TRUE(provider.created.empty());
}

// The faults sit at different depths: broken outer JSON, a wrong shape, and a bad value inside an
// otherwise good record. Every one must surface as LocationProgressError before an entity is
// touched.
TEST_F(ProgressServices, AnUnreadableTextThrowsAndChangesNothing) {
    loaded.Buffer("wood-buffer", 7);
    loaded.Buffer("food-buffer", 8);
    loaded.Building("sawmill", false, 2);
    LocationEntity& location = loaded.Location(eng::DateTime(2023, 1, 1, 9, 0));
    test::FakeColonistsProvider provider(loaded);
    const auto providerRef = std::shared_ptr<IColonistsProvider>(&provider, [](auto*) {});

    struct Case {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"buffer, not JSON",
         [&] { BufferProgressSaveService(loaded.ecs, config).Apply("{\"bufferInfos\":["); }},
        {"buffer, bad second record",
         [&] {
             // The first record is good and would set the wood to 1. The second holds a value that
             // is not JSON. The wood must still be 7 afterwards, so all records have to be decoded
             // before the first is applied.
             BufferProgressSaveService(loaded.ecs, config)
                 .Apply(
                     R"({"bufferInfos":[)"
                     R"({"bufferKey":"wood-buffer","bufferComponents":[{"Key":"resource_count","Value":"{\"value\":1}"}]},)"
                     R"({"bufferKey":"food-buffer","bufferComponents":[{"Key":"resource_count","Value":"{oops"}]}]})");
         }},
        {"buildings, wrong shape",
         [&] { BuildingsProgressService(loaded.ecs, config).Apply(R"({"buildingInfos":{}})"); }},
        {"buildings, opened then bad value",
         [&] {
             // The opened flag is readable but the level is a string. The sawmill has to stay
             // hidden, so it may not be shown before its components are decoded.
             BuildingsProgressService(loaded.ecs, config)
                 .Apply(
                     R"({"buildingInfos":[{"buildingKey":"sawmill","isOpened":true,"buildingProcess":[{"Key":"upgrade_level","Value":"{\"value\":\"x\"}"}]}]})");
         }},
        {"location, an object",
         [&] { LocationSaveService(loaded.ecs, config).Apply(R"({"Key":"location_time"})"); }},
        {"manufacture, not JSON", [&] { ManufactureProcessSaveService(loaded.ecs, config).Apply("]"); }},
        {"colonists, bad value",
         [&] {
             // A position needs a vector and gets the number 5. "anna" is not in the world, so
             // creating her before decoding would leave a half-made colonist behind.
             ColonistsSaveService(loaded.ecs, config, providerRef)
                 .Apply(
                     R"({"colonists":[{"colonistKey":"anna","colonistComponents":[{"Key":"position","Value":"{\"value\":5}"}]}]})");
         }},
    };
    // All cases share one world with no reset between them, so the checks after the loop cover
    // each case: a change made by any of them would remain visible.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.apply(), LocationProgressError);
    }
    EXPECT_EQ(loaded.Count("wood-buffer"), 7);
    EXPECT_EQ(loaded.Count("food-buffer"), 8);
    EXPECT_FALSE(loaded.BuildingAt("sawmill").Is<Visible>());
    EXPECT_EQ(loaded.BuildingAt("sawmill").Get<UpgradeLevelComponent>().Index, 2);
    EXPECT_EQ(location.Get<CurrentTimeComponent>().Value, eng::DateTime(2023, 1, 1, 9, 0));
    EXPECT_TRUE(provider.created.empty()) << "nobody is created from an unreadable text";
}

} // namespace
} // namespace game
