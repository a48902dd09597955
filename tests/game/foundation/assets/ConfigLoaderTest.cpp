/*
 * Checks that ConfigLoader::Load turns JSON files that name each other by address into one
 * connected tree of configuration objects. Each test writes its files into a temporary folder,
 * opens an AssetDatabase on it and loads from there, mostly starting at "loc/LocationConfig",
 * which leads to the buildings, the hostel and the icons. The failure tests overwrite or add
 * files, expect a null result and look for the error lines in the captured log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// A content folder of its own per test, removed afterwards.
class ContentFolder {
public:
    // Must run inside a test, because current_test_info is null outside one. Process id and test
    // name together keep test processes that run side by side out of each other's folders, and
    // remains of an earlier run are removed first.
    ContentFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                ("thaw-configs-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }
    // A copy would delete the folder in its destructor while the original still uses it.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // The address is a path below the root: "loc/Ui" becomes loc/Ui.json, so the folder loc has to
    // exist before the file is opened. Writing an address again replaces its text.
    void Write(const std::string& address, const std::string& text) const {
        const auto file = _root / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before a load reads it.
        std::ofstream(file) << text;
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Two buildings sharing a board, a third without one, both hostels naming one configuration.
void WriteLocation(const ContentFolder& content) {
    content.Write("loc/LocationConfig", R"({"locationId": "loc", "locationState": "loc/Buildings",
        "locationUiConfig": "loc/Ui", "mainScheduleConfig": "", "stars": [2, 5]})");
    content.Write("loc/Buildings", R"({"_buildings": [
        {"_id": "shelter-1", "_boardId": "hostel-board", "hostelConfig": "loc/Shelter"},
        {"_id": "shelter-2", "_boardId": "hostel-board", "hostelConfig": "loc/Shelter"},
        {"_id": "sawmill", "_boardId": "sawmill-board"}]})");
    content.Write("loc/Shelter", R"({"name": "Shelter", "upgradeStates": [{"upgradeStateInfo": "s0"}],
        "upgrades": [{"stateKey": "s0", "upgradePower": 3}]})");
    // The key is listed twice with different icons, so that a lookup shows which entry wins.
    content.Write("loc/Ui", R"({"icons": [{"key": "sawmill", "icon": "loc/icons/sawmill"},
        {"key": "sawmill", "icon": "loc/icons/other"}]})");
}

} // namespace

TEST(ConfigLoaderTest, ResolvesReferencesIntoOneSharedTree) {
    ContentFolder content;
    WriteLocation(content);
    eng::assets::AssetDatabase assets(content.Root());
    eng::test::LogCapture log;

    const auto config = ConfigLoader::Load<LocationConfig>(assets, "loc/LocationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(log.Errors(), 0u);
    ASSERT_NE(config->BuildingConfig(), nullptr);
    EXPECT_EQ(config->locationState.Address(), "loc/Buildings");
    EXPECT_EQ(config->MainScheduleConfig(), nullptr) << "a blank address is no reference";
    EXPECT_EQ(config->LocationTimeConfig(), nullptr) << "a member left out is no reference";
    const auto& buildings = config->BuildingConfig()->Buildings();
    ASSERT_EQ(buildings.size(), 3u);
    // Compares pointers, not contents: two equal copies of the shelter would fail here.
    EXPECT_EQ(buildings[0].HostelConfig(), buildings[1].HostelConfig()) << "one object per address";
    // The 3 is the upgradePower of the shelter file's single upgrade.
    EXPECT_EQ(buildings[0].HostelConfig()->GetLevelPower(0), 3);
    // A direct load from the database gives the very object that the tree points to, so loader and
    // database do not keep separate copies.
    EXPECT_EQ(assets.Load<SimpleHostelConfig>("loc/Shelter").get(), buildings[0].HostelConfig());
    EXPECT_EQ(config->Stars(), (std::vector<int>{2, 5}));
}

TEST(LocationConfigTest, BoardsNameEachBoardOnce) {
    ContentFolder content;
    WriteLocation(content);
    eng::assets::AssetDatabase assets(content.Root());
    const auto config = ConfigLoader::Load<LocationConfig>(assets, "loc/LocationConfig");
    ASSERT_NE(config, nullptr);
    // Three buildings give two names, because both shelters use "hostel-board". A default-made
    // configuration has no buildings to go through and must give an empty set.
    EXPECT_EQ(config->Boards(), (std::set<std::string>{"hostel-board", "sawmill-board"}));
    EXPECT_TRUE(LocationConfig{}.Boards().empty());
}

TEST(LocationUiConfigTest, TheFirstIconOfTheKeyOrNone) {
    ContentFolder content;
    WriteLocation(content);
    eng::assets::AssetDatabase assets(content.Root());
    const auto ui = ConfigLoader::Load<LocationConfig>(assets, "loc/LocationConfig")->LocationUiConfig();
    ASSERT_NE(ui, nullptr);
    std::string guid = "stale";
    EXPECT_TRUE(ui->TryGetLocationIcon("sawmill", guid));
    EXPECT_EQ(guid, "loc/icons/sawmill");
    // Keys are compared with their case, so "Sawmill" finds nothing. A miss also clears the
    // output, which still held the icon of the successful call.
    EXPECT_FALSE(ui->TryGetLocationIcon("Sawmill", guid));
    EXPECT_EQ(guid, "");
}

TEST(ConfigLoaderTest, AReferenceThatDoesNotLoadFailsTheReferringFilesWithErrorLines) {
    ContentFolder content;
    WriteLocation(content);
    // Puts text where a number belongs. The failure climbs from the shelter to the buildings and
    // on to the location, one error line each; the second building that names the shelter adds
    // none.
    content.Write("loc/Shelter", R"({"name": "Shelter", "upgrades": [{"upgradePower": "three"}]})");
    eng::assets::AssetDatabase assets(content.Root());
    eng::test::LogCapture log;

    EXPECT_EQ(ConfigLoader::Load<LocationConfig>(assets, "loc/LocationConfig"), nullptr);
    EXPECT_EQ(log.Errors(), 3u) << "the shelter, the buildings and the location";
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Shelter.json"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "upgrades[0].upgradePower"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "the referenced asset 'loc/Shelter' did not load"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "locationState"));
}

TEST(ConfigLoaderTest, MisusedReferencesAreErrorLinesNotCrashes) {
    ContentFolder content;
    WriteLocation(content);
    // A blank hostelConfig is no reference, so this file loads despite its folder's name.
    content.Write("cycle/A", R"({"_buildings": [{"_id": "a", "hostelConfig": ""}]})");
    // Names itself as its locationState, the shortest possible cycle.
    content.Write("cycle/Loc", R"({"locationState": "cycle/Loc"})");
    content.Write("bad/Ref", R"({"locationState": 12})");
    eng::assets::AssetDatabase assets(content.Root());
    eng::test::LogCapture log;

    // The type holds references, which the database alone does not resolve, so a direct load gives
    // null and an error line instead of a half-filled object.
    EXPECT_EQ(assets.Load<LocationConfig>("loc/LocationConfig"), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "can only be read through ConfigLoader::Load"));
    EXPECT_EQ(ConfigLoader::Load<LocationConfig>(assets, "cycle/Loc"), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "refers back to an asset being read"));
    EXPECT_EQ(ConfigLoader::Load<LocationConfig>(assets, "bad/Ref"), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "expected an asset address, found number"));
    EXPECT_EQ(ConfigLoader::Load<LocationConfig>(assets, "loc/Missing"), nullptr);
    // Shows that the failures before it do not spoil a later load of another file from the same
    // database.
    EXPECT_NE(ConfigLoader::Load<BuildingsConfig>(assets, "cycle/A"), nullptr);

    // A failed read leaves nothing behind: the next load through the loader works.
    EXPECT_NE(ConfigLoader::Load<LocationConfig>(assets, "loc/LocationConfig"), nullptr);
}
