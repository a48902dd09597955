/*
 * Checks the tables that tie a save key such as "upgrade_level" to a component class, in both
 * directions, and the lookup that turns a key and an entity class into a component index. One
 * static list of expected rows is compared with the baked map entry by entry, while a second test
 * gathers the keyed classes from the contexts' own component lists, so that a keyed class cannot
 * be left out of both. Further tests cover a key claimed twice, the JSON written and read for
 * component fields, and the attribute reader with its default result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/keys/ComponentIndexExtensions.h"
#include "game/ecs/keys/CustomAttributeBakedComponents.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using eng::ecs::TypeId;
using eng::ecs::TypeIdOf;

// One expected row of the map. The key is only a view, which is enough because the rows are built
// from string literals that live as long as the program.
struct KeyCase {
    std::string_view key;
    TypeId component;
    // Having a key does not make a component serializable: the five rows whose key begins with rp_
    // expect false here, the others true.
    bool serializable;
};

// Built on the first call and returned by reference, so the callers share one vector. A component
// class that gains a save key needs a row here, or the size check in the first test fails.
const std::vector<KeyCase>& AllKeys() {
    static const std::vector<KeyCase> keys = {
        {"colonist_last_eat_time", TypeIdOf<LastEatTimeComponent>(), true},
        {"colonists_satiety", TypeIdOf<SatietyComponent>(), true},
        {"colonists_status_critical_starving", TypeIdOf<CriticalStarvingStatusComponent>(), true},
        {"colonists_status_frozen", TypeIdOf<FrozenStatusComponent>(), true},
        {"colonists_status_going_exp", TypeIdOf<ExpeditionStatusComponent>(), true},
        {"colonists_status_starving", TypeIdOf<StarvingStatusComponent>(), true},
        {"furnace_mode", TypeIdOf<FurnaceBurnModeComponent>(), true},
        {"linked_bed_key", TypeIdOf<LinkedBedKeyComponent>(), true},
        {"linked_manufacture_key", TypeIdOf<LinkedResourceManufacturerKey>(), true},
        {"linked_view_id", TypeIdOf<ViewIdComponent>(), true},
        {"location_time", TypeIdOf<CurrentTimeComponent>(), true},
        {"position", TypeIdOf<PositionComponent>(), true},
        {"power_count", TypeIdOf<FreePowerCountComponent>(), true},
        {"resource_count", TypeIdOf<ResourcesCountComponent>(), true},
        {"rotation", TypeIdOf<RotationComponent>(), true},
        {"rp_duration", TypeIdOf<DurationComponent>(), false},
        {"rp_ready_factor", TypeIdOf<ReadyFactorComponent>(), false},
        {"rp_resource_out_count", TypeIdOf<ResourceCountComponent>(), false},
        {"rp_resource_out_key", TypeIdOf<ResourceOutComponent>(), false},
        {"rp_target_buffer_key", TypeIdOf<TargetResourceBufferComponent>(), false},
        {"upgrade_level", TypeIdOf<UpgradeLevelComponent>(), true},
        {"upgrades_to_next_level", TypeIdOf<UpgradesToNextLevelCountComponent>(), true},
    };
    return keys;
}

// Asks for each row in three ways: in the baked map, from key to class, and from class back to
// key. The part after the loop covers keys and classes that have no entry.
TEST(ComponentSaveKeysTest, EverySaveKeyMapsToItsComponentClassAndBack) {
    const auto& elements = CustomAttributeBakedComponents::Elements();
    // The size check catches a map entry without a row, the loop a row without a map entry. As the
    // keys in the table are distinct, both together make the two sets of keys equal.
    EXPECT_EQ(elements.size(), AllKeys().size());
    for (const KeyCase& c : AllKeys()) {
        // Names the key in a failure message, since the checks below are the same source lines for
        // every row.
        SCOPED_TRACE(c.key);
        const auto found = elements.find(std::string(c.key));
        // An ASSERT, because the iterator is dereferenced next and that is undefined for end(). A
        // missing key therefore ends the test at once and leaves the later rows unchecked.
        ASSERT_NE(found, elements.end());
        EXPECT_EQ(found->second.type, c.component);
        EXPECT_EQ(found->second.serializable, c.serializable);

        // Starts as null, so a lookup that answered true without writing its out parameter would
        // fail the comparison below.
        TypeId type = nullptr;
        EXPECT_TRUE(ComponentIndexExtensions::TryGetComponentType(c.key, type));
        EXPECT_EQ(type, c.component);
        std::string_view key;
        // The way back has a single answer because no component class appears twice in the table.
        EXPECT_TRUE(ComponentIndexExtensions::GetComponentKey(c.component, key));
        EXPECT_EQ(key, c.key);
    }

    // The out parameters start with real values here, so the checks show that a failed lookup
    // clears them: type becomes null and key becomes empty, instead of keeping what the caller
    // passed in.
    TypeId type = TypeIdOf<IdComponent>();
    EXPECT_FALSE(ComponentIndexExtensions::TryGetComponentType("no_such_key", type));
    EXPECT_EQ(type, nullptr);
    std::string_view key = "stale";
    EXPECT_FALSE(ComponentIndexExtensions::GetComponentKey(TypeIdOf<EatingStatusComponent>(), key));
    EXPECT_TRUE(key.empty());
    EXPECT_FALSE(ComponentIndexExtensions::GetComponentKey<EatingStatusComponent>());
    EXPECT_FALSE(ComponentIndexExtensions::GetComponentKey<IdComponent>());
    EXPECT_TRUE(ComponentIndexExtensions::GetComponentKey<UpgradeLevelComponent>());
    // Keyed and serializable are separate properties. SleepingStatusComponent has no row in the
    // table and still counts as serializable, while ReadyFactorComponent has the key
    // rp_ready_factor and does not.
    EXPECT_TRUE(ISerializableComponent<SleepingStatusComponent>);
    EXPECT_FALSE(ISerializableComponent<ReadyFactorComponent>);
}

// Collects the classes with a save key from the component lists of the entity classes E. The
// result is a set because one component can stand in several lists, as PositionComponent does for
// colonists, agents and bears.
template <class... E> std::set<TypeId> KeyedInLists() {
    // Filled by two nested folds, the outer over the entity classes and the inner over the
    // components of one list. The null pointer cast to each list type is there only to let the
    // lambda deduce Ts and is not dereferenced. Both branches of the conditional are void so that
    // their types match.
    std::set<TypeId> keyed;
    (
        [&]<class... Ts>(eng::ecs::ComponentList<Ts...>*) {
            ((HasComponentSerializeKey<Ts> ? (void)keyed.insert(TypeIdOf<Ts>()) : void()), ...);
        }(static_cast<typename E::Components*>(nullptr)),
        ...);
    return keyed;
}

// Compares the map with the component lists of the contexts rather than with AllKeys, so a keyed
// class missing from the map fails here even when the expected table lacks it too. A mapped class
// that stands in none of the lists fails as well.
TEST(ComponentSaveKeysTest, TheKeyMapMissesNoKeyedComponentOfAnyContext) {
    // The entity class of a new context has to be added to this list. Otherwise a keyed component
    // that exists only there would be in the map but not in this set.
    const std::set<TypeId> inLists =
        KeyedInLists<AgentEntity, AgentViewEntity, BearEntity, BedEntity, BuildingEntity, ColonistsEntity,
                     ColonistsAffectorsEntity, ColonistsStatsEntity, ColonistsStatusEntity, LocationEntity,
                     ResourceManufacturerEntity, ResourceProcessorEntity, ResourcesBufferEntity,
                     TaskRequestEntity, ThingEntity, UpgradeProcessorEntity>();
    // Holds classes only, so two keys mapped to one class would collapse into one element. That
    // case is left to the first test.
    std::set<TypeId> mapped;
    for (const auto& [key, component] : CustomAttributeBakedComponents::Elements())
        mapped.insert(component.type);
    EXPECT_EQ(inLists, mapped);
}

// An index counts within the context of one entity class, so one key can give different numbers:
// "position" is 14 for colonists, 9 for agents and 8 for bears. The answer is -1 for a component
// the entity lacks, for an unknown key and for a type that is no entity class.
TEST(ComponentSaveKeysTest, GetComponentIndexAnswersTheIndexInTheEntitysContextOrMinusOne) {
    struct Case {
        std::string_view key;
        TypeId entity;
        // Written as plain numbers, so a changed order of components in a context fails here. The
        // lookup constants would move along with such a change and hide it.
        int expected;
    };
    for (const Case& c : {
             Case{"upgrade_level", TypeIdOf<BuildingEntity>(), 30},
             Case{"power_count", TypeIdOf<BuildingEntity>(), 10},
             Case{"furnace_mode", TypeIdOf<BuildingEntity>(), 12},
             Case{"resource_count", TypeIdOf<ResourcesBufferEntity>(), 5},
             Case{"position", TypeIdOf<ColonistsEntity>(), 14}, Case{"position", TypeIdOf<AgentEntity>(), 9},
             Case{"position", TypeIdOf<BearEntity>(), 8}, Case{"linked_view_id", TypeIdOf<BearEntity>(), 11},
             Case{"location_time", TypeIdOf<LocationEntity>(), 2},
             Case{"colonists_satiety", TypeIdOf<ColonistsStatsEntity>(), 3},
             Case{"colonists_status_frozen", TypeIdOf<ColonistsStatusEntity>(), 3},
             Case{"rp_ready_factor", TypeIdOf<ResourceProcessorEntity>(), 7},
             Case{"resource_count", TypeIdOf<BuildingEntity>(), -1},
             Case{"colonists_satiety", TypeIdOf<ColonistsEntity>(), -1},
             Case{"upgrade_level", TypeIdOf<ColonistsEntity>(), -1},
             Case{"no_such_key", TypeIdOf<BuildingEntity>(), -1},
             Case{"upgrade_level", TypeIdOf<IdComponent>(), -1}, // not an entity class
         }) {
        SCOPED_TRACE(std::string(c.key));
        EXPECT_EQ(ComponentIndexExtensions::GetComponentIndex(c.key, c.entity), c.expected);
    }
    // The template form names the entity class as a type argument. "upgrade_level" has index 30 in
    // a building but no place in a colonist, hence the -1 in the second check.
    EXPECT_EQ(ComponentIndexExtensions::GetComponentIndex<ColonistsEntity>("linked_bed_key"),
              ColonistsComponentsLookup::LinkedBedKey);
    EXPECT_EQ(ComponentIndexExtensions::GetComponentIndex<ColonistsEntity>("upgrade_level"), -1);
    EXPECT_EQ(ComponentIndexExtensions_Cache::TotalComponentsList().size(), 16u);
}

// Bake takes the classes in the order given. PositionComponent claims "position" first, the second
// entry is dropped with an error, and "rotation" is still free for the third, so three inputs give
// two elements.
TEST(ComponentSaveKeysTest, ADuplicateKeyIsLoggedAndTheFirstClassKeepsIt) {
    // Created before Bake runs, so that the error logged there is captured.
    const eng::test::LogCapture log;
    using Keyed = CustomAttributeBakedComponents::KeyedClass;
    const std::vector<Keyed> classes = {
        Keyed{"position", EcsComponentType{TypeIdOf<PositionComponent>(), "PositionComponent", true}},
        Keyed{"position", EcsComponentType{TypeIdOf<RotationComponent>(), "RotationComponent", true}},
        Keyed{"rotation", EcsComponentType{TypeIdOf<RotationComponent>(), "RotationComponent", true}},
    };
    const auto elements = CustomAttributeBakedComponents::Bake(classes);
    EXPECT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements.at("position").type, TypeIdOf<PositionComponent>());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Duplicate Entity key position"));
    // One clash gives one error. RotationComponent losing "position" does not stop it from being
    // entered under "rotation" without a further message.
    EXPECT_EQ(log.Errors(), 1u);
}

// Compares JSON values instead of text, so spacing plays no part. The member names belong to the
// save format and their case counts: SatietyComponent writes "Value" and ReadyFactorComponent
// "Factor", where the other components with a field write "value".
TEST(ComponentSaveKeysTest, SavedComponentsWriteTheirFieldsUnderTheirJsonNames) {
    using eng::json::Json;
    const eng::json::Serializer serializer;
    struct Case {
        std::string name;
        Json written;
        Json expected;
    };
    // A component without fields writes an empty object, furnace mode 2 the bare number 2, and a
    // time its date and clock text with the omitted minutes as 00. Fractions such as 12.5, 0.5 and
    // 0.25 are exact in binary, so a float that was written equals the parsed number.
    const std::vector<Case> cases = {
        {"position", serializer.Write(PositionComponent{{1, 2, 3}}),
         Json::parse(R"({"value":{"x":1,"y":2,"z":3}})")},
        {"rotation", serializer.Write(RotationComponent{{0, 0, 0, 1}}),
         Json::parse(R"({"value":{"x":0,"y":0,"z":0,"w":1}})")},
        {"linked_view_id", serializer.Write(ViewIdComponent{"bear-2"}), Json::parse(R"({"value":"bear-2"})")},
        {"location_time", serializer.Write(CurrentTimeComponent{eng::DateTime(2023, 1, 1, 9)}),
         Json::parse(R"({"value":"2023-01-01T09:00:00"})")},
        {"power_count", serializer.Write(FreePowerCountComponent{3}), Json::parse(R"({"value":3})")},
        {"furnace_mode", serializer.Write(FurnaceBurnModeComponent{static_cast<FurnaceMode>(2)}),
         Json::parse(R"({"value":2})")},
        {"upgrade_level", serializer.Write(UpgradeLevelComponent{4}), Json::parse(R"({"value":4})")},
        {"upgrades_to_next_level", serializer.Write(UpgradesToNextLevelCountComponent{1}),
         Json::parse(R"({"value":1})")},
        {"resource_count", serializer.Write(ResourcesCountComponent{12.5}), Json::parse(R"({"value":12.5})")},
        {"linked_bed_key", serializer.Write(LinkedBedKeyComponent{"bed-1"}),
         Json::parse(R"({"value":"bed-1"})")},
        {"linked_manufacture_key", serializer.Write(LinkedResourceManufacturerKey{"saw-1"}),
         Json::parse(R"({"value":"saw-1"})")},
        {"colonists_satiety", serializer.Write(SatietyComponent{0.5f}), Json::parse(R"({"Value":0.5})")},
        {"colonists_status_frozen", serializer.Write(FrozenStatusComponent{}), Json::object()},
        {"rp_ready_factor", serializer.Write(ReadyFactorComponent{0.25f}), Json::parse(R"({"Factor":0.25})")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.name;

    // Reading goes by the JSON name, not the C++ one: "value" fills the field Index of
    // UpgradeLevelComponent.
    EXPECT_EQ(serializer.Read<UpgradeLevelComponent>(Json::parse(R"({"value":6})")).Index, 6);
    EXPECT_EQ(serializer.Read<SatietyComponent>(Json::parse(R"({"Value":0.75})")).Value, 0.75f);
    EXPECT_EQ(serializer.Read<LastEatTimeComponent>(Json::parse(R"({"value":"2023-01-02T10:30:00"})")).Value,
              eng::DateTime(2023, 1, 2, 10, 30));
}

namespace {
// A component class that takes its save key from the class it derives from.
struct DerivedUpgradeLevel : UpgradeLevelComponent {};
} // namespace

// The selector receives the attribute of the class and picks a value from it. A class without the
// attribute gives the default of the result type: an empty string for std::string, 0 for int.
TEST(ComponentSaveKeysTest, GetAttributeValueGivesTheSelectedValueOrTheDefault) {
    const auto key = [](const ComponentSerializeKeyAttribute& a) { return std::string(a.Key); };
    // The extra parentheses keep the macro from splitting the call at the commas between its
    // template arguments.
    EXPECT_EQ((ComponentIndexExtensions::GetAttributeValue<ComponentSerializeKeyAttribute, std::string,
                                                           UpgradeLevelComponent>(key)),
              UpgradeLevelComponent::SerializeKey);
    // DerivedUpgradeLevel declares no key of its own, so this value can come only from its base
    // class.
    EXPECT_EQ((CustomAttributeBakedComponents::GetAttributeValue<ComponentSerializeKeyAttribute, std::string,
                                                                 DerivedUpgradeLevel>(key)),
              UpgradeLevelComponent::SerializeKey)
        << "an inherited attribute counts";
    EXPECT_EQ((ComponentIndexExtensions::GetAttributeValue<ComponentSerializeKeyAttribute, std::string,
                                                           IdComponent>(key)),
              "");
    // The selector would answer 7, so the 0 shows that its result is not used for a class without
    // the attribute.
    EXPECT_EQ((CustomAttributeBakedComponents::GetAttributeValue<ComponentSerializeKeyAttribute, int,
                                                                 EatingStatusComponent>(
                  [](const ComponentSerializeKeyAttribute&) { return 7; })),
              0);
    // The inherited key satisfies this check although the baked map holds UpgradeLevelComponent,
    // not the derived class, under that key.
    EXPECT_TRUE(ComponentIndexExtensions::GetComponentKey<DerivedUpgradeLevel>());
}

} // namespace
} // namespace game
