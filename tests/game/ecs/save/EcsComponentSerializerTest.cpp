/*
 * Pins the text form in which single entity components are saved and read back: a record pairs a
 * save key with the component as JSON text. The plain tests call EcsComponentSerializer directly,
 * with no entity involved. The Saving fixture adds a world of entities and goes through the
 * handlers, which turn an entity into a list of records and a list of records into component
 * infos. Decoding and applying are separate steps there: the infos carry a component index, and a
 * static Replace puts them on an entity afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/EcsComponentSerializer.h"
#include "game/ecs/save/LocationProgressError.h"
#include "game/ecs/save/ManufactureProcessorsSerializeHandler.h"
#include "game/ecs/save/SerializeHandlers.h"
#include "tests/game/ecs/save/SaveWorld.h"
#include "tests/support/TestApp.h"

namespace game {
namespace {

using test::World;

// gtest builds a new fixture object for each test, so entities and stored values do not carry
// over. Members are destroyed in reverse order, so the app outlives the world.
struct Saving : ::testing::Test {
    eng::test::TestApp app;
    World world{std::make_shared<eng::MemoryStorage>()};
};

// Keeps the order and any duplicates, so one comparison with a list of keys checks presence, count
// and order together.
std::vector<std::string> KeysOf(const std::vector<SerializedEcsComponent>& records) {
    std::vector<std::string> keys;
    for (const SerializedEcsComponent& record : records)
        keys.push_back(record.Key);
    return keys;
}

TEST(EcsComponentSerializerTest, ARecordIsTheSaveKeyAndTheComponentAsJsonText) {
    struct Case {
        std::optional<SerializedEcsComponent> record;
        SerializedEcsComponent expected;
    };
    // The texts are compared character by character. Whole floats keep a fraction (1 becomes 1.0)
    // while the upgrade level stays 3, and the satiety field is spelled "Value" where the others
    // use "value". Saves hold these spellings, so changing one changes the save format.
    const Case cases[] = {
        {EcsComponentSerializer::SerializeComponent(ResourcesCountComponent{12.5}),
         {"resource_count", R"({"value":12.5})"}},
        {EcsComponentSerializer::SerializeComponent(UpgradeLevelComponent{3}),
         {"upgrade_level", R"({"value":3})"}},
        {EcsComponentSerializer::SerializeComponent(SatietyComponent{0.25f}),
         {"colonists_satiety", R"({"Value":0.25})"}},
        {EcsComponentSerializer::SerializeComponent(PositionComponent{{1, 2.5f, -3}}),
         {"position", R"({"value":{"x":1.0,"y":2.5,"z":-3.0}})"}},
        {EcsComponentSerializer::SerializeComponent(RotationComponent{{0, 0.5f, 0, 1}}),
         {"rotation", R"({"value":{"x":0.0,"y":0.5,"z":0.0,"w":1.0}})"}},
        {EcsComponentSerializer::SerializeComponent(CurrentTimeComponent{eng::DateTime(2023, 1, 1, 9, 30)}),
         {"location_time", R"({"value":"2023-01-01T09:30:00"})"}},
        {EcsComponentSerializer::SerializeComponent(LinkedBedKeyComponent{"bed-2"}),
         {"linked_bed_key", R"({"value":"bed-2"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.Key);
        // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(c.record.has_value());
        EXPECT_EQ(*c.record, c.expected);
    }
    // A component without a save key gives an empty optional and no error, so callers must test
    // the result before using it.
    EXPECT_FALSE(EcsComponentSerializer::SerializeComponent(KeyComponent{"no-save-key"}).has_value());
}

TEST(EcsComponentSerializerTest, ARecordReadsBackAsItsComponentClass) {
    const auto time =
        EcsComponentSerializer::Deserialize({"location_time", R"({"value":"2023-01-01T09:30:00"})"});
    ASSERT_TRUE(time.has_value());
    ASSERT_NE(time->As<CurrentTimeComponent>(), nullptr);
    EXPECT_EQ(time->As<CurrentTimeComponent>()->Value, eng::DateTime(2023, 1, 1, 9, 30));
    // As answers with a null pointer when the decoded component is of another class, so it serves
    // as the type test as well as the cast.
    EXPECT_EQ(time->As<ResourcesCountComponent>(), nullptr);

    // The serializer writes 1.0, but whole numbers such as 1 are accepted for float fields when
    // reading.
    const auto position =
        EcsComponentSerializer::Deserialize({"position", R"({"value":{"x":1,"y":2,"z":3}})"});
    ASSERT_TRUE(position && position->As<PositionComponent>());
    EXPECT_EQ(position->As<PositionComponent>()->Value, (eng::Vector3{1, 2, 3}));

    // A class with a key but not saved still reads (its key names its class).
    const auto factor = EcsComponentSerializer::Deserialize({"rp_ready_factor", R"({"Factor":0.5})"});
    ASSERT_TRUE(factor && factor->As<ReadyFactorComponent>());
    EXPECT_FLOAT_EQ(factor->As<ReadyFactorComponent>()->Factor, 0.5f);
}

TEST(EcsComponentSerializerTest, RecordsThatHoldNothingDecodeToNothingAndBadValuesThrow) {
    // These are skipped quietly, with an empty optional, so one such record does not stop the
    // decoding of the others. An unknown key counts as nothing even though its text is well
    // formed.
    for (const SerializedEcsComponent& empty :
         {SerializedEcsComponent{"no_such_key", R"({"value":1})"},
          SerializedEcsComponent{"resource_count", "null"}, SerializedEcsComponent{"resource_count", ""}}) {
        SCOPED_TRACE(empty.Key + " " + empty.Value);
        EXPECT_FALSE(EcsComponentSerializer::Deserialize(empty).has_value());
    }
    // The key is known here, but the text is cut off, holds a string where a number belongs, or is
    // an array in place of an object.
    for (const SerializedEcsComponent& bad : {SerializedEcsComponent{"resource_count", "{\"value\":"},
                                              SerializedEcsComponent{"resource_count", R"({"value":"lots"})"},
                                              SerializedEcsComponent{"upgrade_level", "[1]"}}) {
        SCOPED_TRACE(bad.Value);
        // A try block is used because the message matters too: it has to name the record's key, so
        // that the log can point to the bad record.
        try {
            (void)EcsComponentSerializer::Deserialize(bad);
            ADD_FAILURE() << "no error";
        } catch (const LocationProgressError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.Key), std::string::npos) << e.what();
        }
    }
}

TEST_F(Saving, AnEntityWritesItsSavedComponentsInIndexOrder) {
    BuildingEntity& building = world.Building("sawmill", true, 2);
    building.Add<UpgradesToNextLevelCountComponent>(4);
    building.Add<FurnaceBurnModeComponent>(FurnaceMode::Mode2);
    building.Add<FreePowerCountComponent>(7);
    building.Add<TitleComponent>("Sawmill");

    const std::vector<SerializedEcsComponent> records = BuildingsSerializeHandler().Serialize(building);
    // Records follow the component index and not the order of adding: power_count comes first
    // although it was added after furnace_mode. The title leaves no record.
    EXPECT_EQ(KeysOf(records), (std::vector<std::string>{"power_count", "furnace_mode", "upgrade_level",
                                                         "upgrades_to_next_level"}));
    // Record 1 is furnace_mode; the enum is stored as its number, so renumbering FurnaceMode would
    // change what old saves mean.
    EXPECT_EQ(records[1].Value, R"({"value":2})");

    // Keyed but not marked for saving: a processor writes nothing.
    ResourceProcessorEntity& processor = *world.c.resourceProcessor.CreateEntity();
    processor.Add<DurationComponent>(3.0f);
    processor.Add<ReadyFactorComponent>(0.5f);
    processor.Add<ResourceCountComponent>(2.0);
    processor.Add<ResourceOutComponent>("wood");
    processor.Add<TargetResourceBufferComponent>("wood-buffer");
    EXPECT_TRUE(
        ManufactureProcessorsSerializeHandler::ProcessorSerializeHandler().Serialize(processor).empty());
}

TEST_F(Saving, DecodingKeepsOnlyRecordsThatBelongToTheEntityClass) {
    // Five records go in and two come out. The null power_count is dropped, which leaves the later
    // one with 11 as the single value for that component.
    const std::vector<SerializedEcsComponent> records = {
        {"upgrade_level", R"({"value":4})"},
        {"resource_count", R"({"value":9})"}, // a buffer's component: no index in the building context
        {"unknown", R"({"value":1})"},
        {"power_count", "null"},
        {"power_count", R"({"value":11})"},
    };
    BuildingsSerializeHandler handler;
    const std::vector<ComponentInfo> decoded = handler.Deserialize(records);
    // An ASSERT again, because the lines below index into the vector. The infos keep the order of
    // the records: upgrade level first, then power.
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0].ComponentIndex, BuildingComponentsLookup::UpgradeLevel);
    EXPECT_EQ(decoded[1].ComponentIndex, BuildingComponentsLookup::FreePowerCount);

    BuildingEntity& building = world.Building("sawmill", false);
    BuildingsSerializeHandler::Replace(building, decoded);
    EXPECT_EQ(building.Get<UpgradeLevelComponent>().Index, 4);
    EXPECT_EQ(building.Get<FreePowerCountComponent>().Value, 11);
}

TEST_F(Saving, ReplacingARecordOnAnEntityAddsOrReplacesAndIgnoresForeignKeys) {
    ResourcesBufferEntity& buffer = world.Buffer("wood-buffer", 1);
    EcsComponentSerializer::ReplaceComponent(buffer,
                                             SerializedEcsComponent{"resource_count", R"({"value":40})"});
    EXPECT_EQ(buffer.Get<ResourcesCountComponent>().Value, 40);

    // The component count shows that a key foreign to this entity's context adds nothing, and the
    // call returns without an error.
    const int before = buffer.ComponentCount();
    EcsComponentSerializer::ReplaceComponent(buffer,
                                             SerializedEcsComponent{"upgrade_level", R"({"value":4})"});
    EXPECT_EQ(buffer.ComponentCount(), before);

    ColonistsStatusEntity& status = *world.c.colonistsStatus.CreateEntity();
    // A component without data is saved as an empty object, so the record's presence alone sets
    // the flag. The entity is new, which makes this the adding case; the buffer above, created
    // with 1, was the replacing one.
    EcsComponentSerializer::ReplaceComponent(status, SerializedEcsComponent{"colonists_status_frozen", "{}"});
    EXPECT_TRUE(status.Is<FrozenStatusComponent>());
}

} // namespace
} // namespace game
