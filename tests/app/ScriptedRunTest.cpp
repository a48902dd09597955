// A headless run played by a script as a developer plays the window: the privacy popup accepted by
// a tap, the sawmill's board opened from the debug console or by a tap on the built sawmill, two
// equal elements merged by a drag.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/SqliteStorage.h"
#include "tests/app/BinaryRun.h"
#include "tests/support/TutorialPasses.h"

namespace {

using app::test::RunThawline;
using app::test::TempDir;

constexpr const char* SawmillBoardKey =
    "Location_Board_location-1_Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";

// How many elements of each id the saved sawmill board holds.
std::map<std::string, int> SavedElements(const std::filesystem::path& dataDir) {
    eng::SqliteStorage storage(dataDir);
    std::map<std::string, int> counts;
    if (!storage.HasKey(SawmillBoardKey)) return counts;
    const auto board = nlohmann::json::parse(storage.GetString(SawmillBoardKey));
    for (const auto& cell : board["BoardConfig"]["Cells"])
        if (cell.contains("Element") && cell["Element"].is_object())
            ++counts[cell["Element"]["ElementId"].get<std::string>()];
    return counts;
}

// A player who has accepted the privacy policy and built the sawmill.
void SeedBuiltSawmill(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    eng::SqliteStorage storage(dataDir);
    storage.SetInt("__pp_accept__", 1);
    storage.SetString(
        "__location__building__l:location-1",
        R"({"locationConfig":[],"buildingInfos":[{"buildingKey":"2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]",)"
        R"("isOpened":true,"buildingProcess":[{"Key":"upgrade_level","Value":"{\"value\":1}"}]}]})");
    storage.Save();
}

std::map<std::string, int> Play(const std::string& script, bool builtSawmill = false) {
    TempDir dir;
    if (builtSawmill) SeedBuiltSawmill(dir.path / "data");
    {
        // Past the tutorials, which would hold the settlement while they lead the player.
        std::filesystem::create_directories(dir.path / "data");
        eng::SqliteStorage storage(dir.path / "data");
        storage.SetString(game::test::PassedTutorialsKey, game::test::PastTheTutorials);
        storage.Save();
    }
    std::ofstream(dir.path / "script.json") << script;
    const auto run =
        RunThawline("--headless --frames 360 --seed 3 --data-dir '" + (dir.path / "data").string() +
                    "' --input '" + (dir.path / "script.json").string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    return SavedElements(dir.path / "data");
}

TEST(ScriptedRunTest, TheSawmillBoardOpensFromTheConsoleAndADragMergesTwoTwigsIntoTheSavedBoard) {
    const std::string opening = R"([{"at": 0.5, "tap": "PrivacyPopup/Panel/Accept"},
        {"at": 3.0, "console": ["Boards", "Open 2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]"]})";
    // The two level-1 twigs stand one above the other in the board's middle column.
    const auto before = Play(opening + "]");
    const auto after = Play(opening + R"(, {"at": 4.0, "drag": {"from": [537, 685], "to": [537, 811]}}])");
    ASSERT_TRUE(before.contains("KVL_sawmill_lumbert_1"));
    EXPECT_EQ(after.at("KVL_sawmill_lumbert_1"), before.at("KVL_sawmill_lumbert_1") - 2);
    EXPECT_EQ(after.at("KVL_sawmill_lumbert_2"), before.at("KVL_sawmill_lumbert_2") + 1);
}

TEST(ScriptedRunTest, ATapOnTheBuiltSawmillOpensItsBoardAndADragMergesTwoTwigs) {
    // The board shows under the framed sawmill, its twigs where the console's board shows them.
    const std::string open = R"([{"at": 3.0, "tap": [220, 680]})";
    const auto before = Play(open + "]", true);
    const auto after = Play(open + R"(, {"at": 4.0, "drag": {"from": [537, 685], "to": [537, 811]}}])", true);
    ASSERT_TRUE(before.contains("KVL_sawmill_lumbert_1"));
    EXPECT_EQ(after.at("KVL_sawmill_lumbert_1"), before.at("KVL_sawmill_lumbert_1") - 2);
    EXPECT_EQ(after.at("KVL_sawmill_lumbert_2"), before.at("KVL_sawmill_lumbert_2") + 1);
}

} // namespace
