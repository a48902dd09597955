// A headless run in which the player taps the bear twice: each tap that the bear rewards gives one
// energy, once the reward overlay has shown it, and spends one of its daily gifts.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/SqliteStorage.h"
#include "tests/app/BinaryRun.h"
#include "tests/support/TutorialPasses.h"

namespace {

using app::test::RunThawline;
using app::test::TempDir;

double SavedEnergy(const std::filesystem::path& dataDir) {
    eng::SqliteStorage storage(dataDir);
    const auto buffers = nlohmann::json::parse(storage.GetString("__location__buffer__l:location-1"));
    for (const auto& buffer : buffers["bufferInfos"])
        if (buffer["bufferKey"] == "energy-buffer")
            for (const auto& component : buffer["bufferComponents"])
                if (component["Key"] == "resource_count")
                    return nlohmann::json::parse(component["Value"].get<std::string>())["value"]
                        .get<double>();
    return -1;
}

// Energy after a run with the given taps on the bear (seconds from the start).
std::pair<double, int> Play(const std::string& taps) {
    TempDir dir;
    const auto data = dir.path / "data";
    {
        std::filesystem::create_directories(data);
        eng::SqliteStorage storage(data);
        storage.SetInt("__pp_accept__", 1);
        // Past the tutorials, which would hold the settlement while they lead the player.
        storage.SetString(game::test::PassedTutorialsKey, game::test::PastTheTutorials);
        storage.Save();
    }
    std::ofstream(dir.path / "script.json") << taps;
    const auto run = RunThawline("--headless --frames 400 --dt 0.1 --seed 3 --data-dir '" + data.string() +
                                 "' --input '" + (dir.path / "script.json").string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    eng::SqliteStorage storage(data);
    const auto bear =
        nlohmann::json::parse(storage.HasKey("BearService") ? storage.GetString("BearService")
                                                            : std::string(R"({"AvailableEnergy":3})"));
    return {SavedEnergy(data), bear["AvailableEnergy"].get<int>()};
}

TEST(BearRunTest, EachRewardedTapOnTheBearGivesExactlyOneEnergy) {
    const auto untouched = Play("[]");
    const auto tapped =
        Play(R"([{"at": 20.0, "tap": "LocationPicture/Bear"}, {"at": 20.5, "tap": "LocationPicture/Bear"},
                                {"at": 30.0, "tap": "LocationPicture/Bear"}])");
    EXPECT_EQ(untouched.second, 3);
    // The second tap falls in the first one's 2 s of eating: two gifts.
    EXPECT_EQ(tapped.second, 1);
    EXPECT_DOUBLE_EQ(tapped.first, untouched.first + 2);
}

} // namespace
