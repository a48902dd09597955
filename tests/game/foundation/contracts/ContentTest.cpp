// Loads every file of content/ as the type it names and checks that the first location's data
// holds together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "engine/render/RenderCodecs.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/ManufactureScheduleConfig.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The repository's content folder, found from the test program's folder.
std::filesystem::path ContentRoot() { return eng::assets::AssetDatabase::DefaultContentRoot(); }

using Loader = std::function<bool(eng::assets::AssetDatabase&, const std::string&)>;

// Hides the type T behind one function signature, so that loaders of different types fit in one
// map. The loaded object is dropped; only success is reported.
template <typename T> Loader LoaderOf() {
    return [](eng::assets::AssetDatabase& assets, const std::string& address) {
        return ConfigLoader::Load<T>(assets, address) != nullptr;
    };
}

// The same for engine types, which are loaded from the database directly and not through
// ConfigLoader.
template <typename T> Loader EngineLoaderOf() {
    return [](eng::assets::AssetDatabase& assets, const std::string& address) {
        return assets.Load<T>(address) != nullptr;
    };
}

// The asset types of the foundation by the name a content file gives in "$asset".
const std::map<std::string, Loader>& FoundationTypes() {
    // Built once and returned by reference. Callers compare find() from one call with end() from
    // another, which is valid only because both refer to this same map.
    static const std::map<std::string, Loader> types{
        {"LocationConfig", LoaderOf<LocationConfig>()},
        {"ResourcesBufferContainer", LoaderOf<ResourcesBufferContainer>()},
        {"LocationTimeConfigSO", LoaderOf<LocationTimeConfigSO>()},
        {"BuildingsConfig", LoaderOf<BuildingsConfig>()},
        {"LocationUiConfig", LoaderOf<LocationUiConfig>()},
        {"MainScheduleConfigSO", LoaderOf<MainScheduleConfigSO>()},
        {"FurnaceStateConfig", LoaderOf<FurnaceStateConfig>()},
        {"SimpleHostelConfig", LoaderOf<SimpleHostelConfig>()},
        {"SimpleManufactureConfig", LoaderOf<SimpleManufactureConfig>()},
        {"KitchenConfig", LoaderOf<KitchenConfig>()},
        {"TemperatureConfigSO", LoaderOf<TemperatureConfigSO>()},
        {"SimpleManufactureScheduleConfigSO", LoaderOf<SimpleManufactureScheduleConfigSO>()},
        {"ResourcesContainer", LoaderOf<ResourcesContainer>()},
        {"RewardIconsProvider", LoaderOf<RewardIconsProvider>()},
        {"StatusesContainer", LoaderOf<StatusesContainer>()},
        {"StatusConfig", LoaderOf<StatusConfig>()},
        {"LocationSceneSettings", LoaderOf<LocationSceneSettings>()},
        // The motion and effects the game's templates put on their objects.
        {"AnimatorController", EngineLoaderOf<eng::AnimatorController>()},
        {"ParticleEffect", EngineLoaderOf<eng::ParticleEffect>()},
    };
    return types;
}

// One content file as read from disk, without going through the asset database.
struct ContentFile {
    // The path below the content root, without extension and with forward slashes.
    std::string address;
    // Empty if the file does not parse, is not an object or has no string under "$asset".
    std::string type;
    // The parsed content, or a default value if parsing failed.
    eng::json::Json json;
};

// Files that do not parse are kept with an empty type instead of being skipped, so that the load
// test can report them by address.
std::vector<ContentFile> ContentFiles() {
    std::vector<ContentFile> files;
    // The order in which the directory is walked is unspecified, so no test may depend on the
    // order of the result.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentRoot())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // For example, location-1/LocationConfig.json under the root becomes
        // "location-1/LocationConfig", the form that Load expects.
        std::string address =
            std::filesystem::relative(entry.path(), ContentRoot()).replace_extension().generic_string();
        // The label list is no asset and names no type. An address has already lost its extension,
        // so the bare name is compared as well.
        if (address == eng::assets::AssetDatabase::LabelsFile || address == "labels") continue;
        std::ifstream stream(entry.path());
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function.
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        const auto json = eng::json::Deserialize<eng::json::Json>(text);
        std::string type;
        // The checks run from left to right and stop at the first that fails, so Value() is read
        // only after a successful parse and the key only once it is known to exist.
        if (json && json.Value().is_object() && json.Value().contains("$asset") &&
            json.Value()["$asset"].is_string())
            type = json.Value()["$asset"].get<std::string>();
        files.push_back({std::move(address), std::move(type), json ? json.Value() : eng::json::Json()});
    }
    return files;
}

} // namespace

TEST(ContentTest, EveryFileLoadsAsTheTypeItNamesWithoutAnErrorLine) {
    // Created before the database, so that lines written while loading are caught for the check at
    // the end.
    eng::test::LogCapture log;
    eng::assets::AssetDatabase assets(ContentRoot());
    const std::vector<ContentFile> files = ContentFiles();
    // Without files the loop below would pass without having tested anything.
    ASSERT_FALSE(files.empty()) << "no content under " << ContentRoot();
    for (const ContentFile& file : files) {
        // Stops at the first such file, since without a type no loader can be chosen.
        ASSERT_FALSE(file.type.empty())
            << file.address << ".json is not a JSON object naming its \"$asset\" type "
            << "(see content/README.md)";
        const auto type = FoundationTypes().find(file.type);
        if (type == FoundationTypes().end()) continue; // another module's type: its own tests load it
        EXPECT_TRUE(type->second(assets, file.address)) << file.address << " as " << file.type;
    }
    // Every labelled address is a file.
    const std::filesystem::path labels = ContentRoot() / eng::assets::AssetDatabase::LabelsFile;
    // The label file is optional; without it this part is skipped.
    if (std::filesystem::exists(labels)) {
        std::ifstream stream(labels);
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        // Maps a label to the list of addresses that carry it.
        const auto read = eng::json::Deserialize<std::map<std::string, std::vector<std::string>>>(text);
        ASSERT_TRUE(read.Ok()) << labels << ": " << read.Error();
        for (const auto& [label, addresses] : read.Value())
            for (const std::string& address : addresses) {
                // The address gets back the extension that ContentFiles strips.
                EXPECT_TRUE(std::filesystem::exists(ContentRoot() / (address + ".json")))
                    << label << ": " << address;
            }
    }
    // A load may return an object and still have logged a problem, so a line at Error level or
    // above is a failure of its own.
    for (const auto& line : log.sink().Lines())
        if (line.level >= eng::LogLevel::Error) ADD_FAILURE() << line.text;
}

// Covers the three building config types; files of another type are passed over.
TEST(ContentTest, BuildingConfigurationsAreNamedAfterTheirFiles) {
    eng::assets::AssetDatabase assets(ContentRoot());
    for (const ContentFile& file : ContentFiles()) {
        // The last part of the address: "location-1/LocationConfig" would give "LocationConfig".
        const std::string stem = std::filesystem::path(file.address).filename().string();
        const BaseBuildingConfig* config = nullptr;
        // Shares ownership of the loaded config. The typed pointer c ends with its branch, and
        // config is only a raw pointer, so this keeps the object alive for the checks after the
        // branches.
        std::shared_ptr<const void> keep;
        if (file.type == "FurnaceStateConfig") {
            auto c = ConfigLoader::Load<FurnaceStateConfig>(assets, file.address);
            config = c.get();
            keep = c;
        } else if (file.type == "SimpleHostelConfig") {
            auto c = ConfigLoader::Load<SimpleHostelConfig>(assets, file.address);
            config = c.get();
            keep = c;
        } else if (file.type == "SimpleManufactureConfig") {
            auto c = ConfigLoader::Load<SimpleManufactureConfig>(assets, file.address);
            config = c.get();
            keep = c;
        } else {
            continue;
        }
        // A failed load ends the test here, before the null pointer could be read.
        ASSERT_NE(config, nullptr) << file.address;
        EXPECT_EQ(config->name, stem) << file.address << ": the error lines name the asset by \"name\"";
    }
}

// Loads the first location's root config afresh for each test. A failed assertion in SetUp keeps
// the test body from running, so the tests use the building config and the buffer container
// without checking them again.
class LocationOneTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = ConfigLoader::Load<LocationConfig>(assets, "location-1/LocationConfig");
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->BuildingConfig(), nullptr);
        ASSERT_NE(config->ResourcesBufferContainer(), nullptr);
    }

    // Builds a new set on each call, and needs the buffer container that SetUp has checked.
    [[nodiscard]] std::set<std::string> BufferKeys() const {
        std::set<std::string> keys;
        for (const auto& item : config->ResourcesBufferContainer()->items)
            keys.insert(item.key);
        return keys;
    }

    // Declared before config, so it is created first and destroyed last.
    eng::assets::AssetDatabase assets{ContentRoot()};
    std::shared_ptr<const LocationConfig> config;
};

TEST_F(LocationOneTest, HoldsTheBuffersAndBuildingsThatTheGameNames) {
    EXPECT_EQ(config->LocationId(), "location-1");
    for (const char* key : {"energy-buffer", "wood-buffer", "food-1-buffer"})
        EXPECT_TRUE(BufferKeys().contains(key)) << key;
    bool energy = false;
    // Key and resource must match in the same item; an energy buffer holding another resource does
    // not count.
    for (const auto& item : config->ResourcesBufferContainer()->items)
        energy = energy || (item.key == "energy-buffer" && item.resourceKey == "gr_energy.global");
    EXPECT_TRUE(energy) << "the energy buffer holds the energy resource";
    // A starting amount must go into a buffer that the location has.
    for (const auto& initial : config->InitialResourcesCount())
        EXPECT_TRUE(BufferKeys().contains(initial.bufferKey)) << initial.bufferKey;

    const BuildingsConfig& buildings = *config->BuildingConfig();
    std::set<std::string> ids;
    // insert reports false in second if the id is already there, which exposes a duplicate.
    for (const auto& building : buildings.Buildings())
        EXPECT_TRUE(ids.insert(building.BuildingId()).second) << "unique keys";
    for (const char* key :
         {"b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]",
          "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]",
          "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]", "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]"})
        EXPECT_TRUE(ids.contains(key)) << key;
    // The whole set is compared, so a second furnace would fail as well.
    EXPECT_EQ(buildings.Furnaces(),
              (std::set<std::string>{"b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]"}));
    EXPECT_EQ(buildings.HostelConfigs().Count(), 2u) << "two dormitories";
    EXPECT_TRUE(buildings.KitchenConfigs().Contains("b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]"));
    // The carousel must name exactly the buildings of the list. Turned into a set, its order and
    // any repeated entry are not checked.
    EXPECT_EQ(
        std::set<std::string>(buildings.BuildingsCarousel().begin(), buildings.BuildingsCarousel().end()),
        ids);
    std::string guid;
    // Only the presence of an icon is checked; guid just receives the result.
    for (const std::string& id : ids)
        EXPECT_TRUE(config->LocationUiConfig()->TryGetLocationIcon(id, guid)) << id;
}

TEST_F(LocationOneTest, EveryBuildingWithABoardIdHasABoardAsset) {
    // The board assets belong to the merge board; their ids are read from the files as they stand.
    std::set<std::string> boards;
    // The files are searched by type name as plain JSON, so this test needs no board type from the
    // other module.
    for (const ContentFile& file : ContentFiles())
        if (file.type == "BoardConfigScriptable" && file.json.contains("BoardId") &&
            file.json["BoardId"].is_string())
            boards.insert(file.json["BoardId"].get<std::string>());
    for (const std::string& board : config->Boards()) {
        // An empty id marks a building without a board.
        if (board.empty()) continue;
        EXPECT_TRUE(boards.contains(board)) << "no board asset with the BoardId " << board;
    }
}

TEST_F(LocationOneTest, EveryLevelOfEveryBuildingIsConfigured) {
    // Starts after SetUp has loaded the config, so it counts the errors of the lookups and not
    // those of that load.
    eng::test::LogCapture log;
    std::set<std::string> workers;
    std::set<std::string> buffersUsed;
    for (const auto& building : config->BuildingConfig()->Buildings()) {
        for (const BaseBuildingConfig* base : building.BaseConfigs()) {
            // Gathers the workers of the whole location, to be compared with the work queue at the
            // end.
            workers.insert(base->WorkerIds().begin(), base->WorkerIds().end());
            // A cast to a reference throws if the config lacks the interface, which fails the
            // test; there is no null to check for.
            const auto& levels = dynamic_cast<const ILevelBuildingConfig&>(*base);
            const auto& powers = dynamic_cast<const ILevelPowerConfig&>(*base);
            // 0 and -1 form an empty range, so if GetLevel left them alone the loop would not run.
            int minLevel = 0;
            int maxLevel = -1;
            levels.GetLevel(minLevel, maxLevel);
            EXPECT_EQ(minLevel, 0) << building.BuildingId();
            // The level that a building starts with must be one that is configured.
            EXPECT_GE(maxLevel, building.DefaultLevel()) << building.BuildingId();
            // A level whose key has no record gives LevelPowerNone, so this finds a state without
            // its upgrade record.
            for (int level = minLevel; level <= maxLevel; ++level)
                EXPECT_NE(powers.GetLevelPower(level), LevelPowerNone);
        }
        if (const FurnaceStateConfig* furnace = building.FurnaceStateConfig()) {
            int minLevel = 0;
            int maxLevel = -1;
            furnace->GetLevel(minLevel, maxLevel);
            for (int level = minLevel; level <= maxLevel; ++level) {
                // A furnace config may leave out a mode's recipe, but this location's furnaces
                // must have all three at each level.
                for (FurnaceMode mode : {FurnaceMode::None, FurnaceMode::Mode1, FurnaceMode::Mode2})
                    EXPECT_NE(furnace->ActualResourceProcessConfig(level, mode), nullptr);
                ASSERT_NE(furnace->ActualTemperatureConfig(level), nullptr) << "level " << level;
                // 1440 is 24 times 60, the minutes of a day, numbered 0 to 1439.
                for (int minute = 0; minute < 1440; ++minute) {
                    bool covered = false;
                    // Ranges may overlap; one that contains the minute is enough.
                    for (const auto& t : furnace->ActualTemperatureConfig(level)->temperatures)
                        covered = covered || t.IsInRange(static_cast<float>(minute));
                    // Stops at the first gap, so a missing range gives one message instead of one
                    // per minute.
                    ASSERT_TRUE(covered)
                        << "furnace level " << level << " has no temperature at minute " << minute;
                }
            }
        }
        // Notes the buffers that receive a product at any upgrade level; they are checked after
        // the loop, once all buildings have been seen.
        if (const SimpleManufactureConfig* manufacture = building.ManufactureConfig())
            for (const auto& upgrade : manufacture->upgrades)
                for (const auto& out : upgrade.state.outResource)
                    buffersUsed.insert(out.BufferKey);
    }
    for (const std::string& buffer : buffersUsed)
        EXPECT_TRUE(BufferKeys().contains(buffer)) << buffer;
    // A queued worker must belong to some building. A worker missing from the queue is not
    // reported.
    for (const std::string& worker : config->WorkQueue())
        EXPECT_TRUE(workers.contains(worker)) << worker;
    // Catches lookups that logged an error on the way, even if their answer passed the checks
    // above.
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(LocationOneTest, TheDayScheduleCoversEveryMinute) {
    // SetUp does not check these two, so the test does so before using them.
    ASSERT_NE(config->MainScheduleConfig(), nullptr);
    ASSERT_NE(config->LocationTimeConfig(), nullptr);
    EXPECT_GT(config->LocationTimeConfig()->DayDuration(), 0);
    for (int minute = 0; minute < 1440; ++minute) {
        bool covered = false;
        // A phase of type None does not count as cover, even if its range contains the minute.
        for (const auto& phase : config->MainScheduleConfig()->phases)
            covered = covered || (phase.IsInRange(static_cast<float>(minute)) &&
                                  phase.phase != MainSchedulePhaseTypes::None);
        ASSERT_TRUE(covered) << "no phase at minute " << minute;
    }
}
