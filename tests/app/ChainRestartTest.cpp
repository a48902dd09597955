// The tutorial chain killed inside each of its board tutorials and played on after a restart. The
// chain player (tests/app/player) plays the game from a fresh install and kills its own process
// (SIGKILL: no exit save) at an awkward moment of a board tutorial: right after a merge, with the
// hand on the generator or on the order card, as the order completes. A new process then plays on
// from whatever the store holds, reading the screen as a player does, and the chain reaches its
// last link: no restart leaves it standing.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/SqliteStorage.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;
using app::test::TempDir;

// The links of the first location's chain, in the order a player passes them.
const std::vector<std::string> Chain = {"_InitialTutorial",  "VN_T_1",
                                        "_UpgradeHostel",    "_ClaimAllQuests0",
                                        "_InitialTutorial1", "_BuildSawmill",
                                        "BoardOpenTutorial", "_UpgradeFireplace",
                                        "_ClaimAllQuests-1", "VN_T_2",
                                        "_UpgradeSawmill",   "_ClaimAllQuests1",
                                        "_BuildKitchen",     "_BuildHostel2",
                                        "_ClaimAllQuests2",  "_DailyTaskTutorialTEMP",
                                        "_UpgradeKitchen",   "_ClaimAllQuests3",
                                        "_ExtraEnergy",      "_DailyTasksDescription",
                                        "_FinishTutorial",   "ExpeditionTutorial"};
// Frames of a tenth of a second: the chain from a fresh install takes under 4 minutes of play.
constexpr int Frames = 6000;

app::test::BinaryRun Player(const fs::path& data, const std::string& arguments) {
    return app::test::RunBinary(THAWLINE_PLAYER, arguments + " --headless --frames " +
                                                     std::to_string(Frames) +
                                                     " --dt 0.1 --seed 3 --data-dir '" + data.string() + "'");
}

std::vector<std::string> Passed(const fs::path& data) {
    eng::SqliteStorage storage(data);
    const auto passed =
        nlohmann::json::parse(storage.GetString(game::TutorialProgress::Key, "[]"), nullptr, false);
    return passed.is_array() ? passed.get<std::vector<std::string>>() : std::vector<std::string>{};
}

struct KillPoint {
    std::string name;
    // The gesture after which the game is killed (a text of the player's line: the tutorials
    // running, in brackets, and what it does), and the seconds of play between the two.
    std::string after;
    double delay = 0;
    // The link the killed game had not passed yet.
    std::string notYet;
};

void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

class ChainRestartTest : public ::testing::TestWithParam<KillPoint> {};

TEST_P(ChainRestartTest, AfterAKillInsideABoardTutorialTheChainPlaysToItsEnd) {
    const KillPoint& point = GetParam();
    TempDir dir;
    const fs::path data = dir.path / "data";

    const app::test::BinaryRun killed =
        Player(data, "--kill-after '" + point.after + "' --kill-delay " + std::to_string(point.delay));
    ASSERT_EQ(killed.signal, SIGKILL) << "the gesture was not made: " << killed.output;
    const std::vector<std::string> atTheKill = Passed(data);
    EXPECT_EQ(std::find(atTheKill.begin(), atTheKill.end(), point.notYet), atTheKill.end())
        << point.notYet << " was passed before the kill";

    const app::test::BinaryRun restarted = Player(data, "--until ExpeditionTutorial");
    EXPECT_EQ(restarted.code, 0) << restarted.output;
    EXPECT_EQ(restarted.output.find("[error]"), std::string::npos) << restarted.output;
    EXPECT_EQ(Passed(data), Chain);
}

INSTANTIATE_TEST_SUITE_P(
    KillPoints, ChainRestartTest,
    ::testing::Values(
        // The shelter's first board tutorial.
        KillPoint{"VN_T_1_AfterTheFirstMerge", "[VN_T_1] drag along the merge hint", 1.0, "VN_T_1"},
        KillPoint{"VN_T_1_WithTheHandOnTheGenerator",
                  "[VN_T_1] tap where the hand points, on Planes/MergeTablePanel/Generate", 0, "VN_T_1"},
        // Its output is stored with the board, the step is not.
        KillPoint{"VN_T_1_AfterTheGeneratorsTap",
                  "[VN_T_1] tap where the hand points, on Planes/MergeTablePanel/Generate", 0.5, "VN_T_1"},
        KillPoint{"VN_T_1_WithTheHandOnTheOrderCard",
                  "[VN_T_1] tap where the hand points, on Planes/MergeTablePanel/Orders", 0, "VN_T_1"},
        KillPoint{"VN_T_1_AsTheOrderCompletes",
                  "[VN_T_1] tap where the hand points, on Planes/MergeTablePanel/Orders", 1.5,
                  "_UpgradeHostel"},
        // The sawmill's opening board tutorial.
        KillPoint{"BoardOpen_AfterTheFirstMerge", "board-open-tutorial] drag where the hand glides", 1.0,
                  "BoardOpenTutorial"},
        KillPoint{"BoardOpen_WithTheHandOnTheGenerator",
                  "board-open-tutorial] tap where the hand points, on Planes/MergeTablePanel/Generate", 0,
                  "BoardOpenTutorial"},
        KillPoint{"BoardOpen_WithTheOrderDone", "board-open-tutorial] the done order card", 0,
                  "BoardOpenTutorial"},
        // The sawmill's free merge: its quest's zone, then its order done with the hint on the card.
        KillPoint{"VN_T_2_AtItsQuest", "VN_T_2] tap the tutorial zone", 2.0, "VN_T_2"},
        KillPoint{"VN_T_2_WithTheOrderDoneOnTheCard", "VN_T_2] the done order card", 0, "VN_T_2"},
        KillPoint{"VN_T_2_AsTheOrderCompletes", "VN_T_2] the done order card", 0.7, "VN_T_2"},
        KillPoint{"VN_T_2_OnceTheOrderIsThrough", "VN_T_2] the done order card", 1.0, "_UpgradeSawmill"},
        // The kitchen's board tutorial.
        KillPoint{"Kitchen_AfterTheFirstMerge", "daily-task-tutorial] drag along the merge hint", 1.0,
                  "_DailyTaskTutorialTEMP"},
        KillPoint{"Kitchen_WithTheHandOnTheOrderCard",
                  "daily-task-tutorial] tap where the hand points, on Planes/MergeTablePanel/Orders", 0,
                  "_DailyTaskTutorialTEMP"},
        KillPoint{"Kitchen_AsTheOrderCompletes",
                  "daily-task-tutorial] tap where the hand points, on Planes/MergeTablePanel/Orders", 0.7,
                  "_DailyTaskTutorialTEMP"}),
    [](const ::testing::TestParamInfo<KillPoint>& kill) { return kill.param.name; });

// From a fresh install, with no kill, the player plays the whole chain.
TEST(ChainPlayerTest, PlaysTheChainFromAFreshInstall) {
    TempDir dir;
    const app::test::BinaryRun run = Player(dir.path / "data", "--until ExpeditionTutorial");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Passed(dir.path / "data"), Chain);
}

} // namespace
