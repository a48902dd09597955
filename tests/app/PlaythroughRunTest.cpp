// The first hours played from a fresh install, headless on the real content: a script taps what a
// player taps (the privacy popup's accept, the pointed elements, the buttons of the popups) and
// the tutorials of the chain pass one after another, in the chain's order, from the first shelter
// to the first expedition. The board's merges are drags between cells named by their path.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/SqliteStorage.h"
#include "tests/app/BinaryRun.h"

namespace {

using app::test::RunThawline;
using app::test::TempDir;

// The tutorial steps the product analytics received, in their order.
std::vector<std::string> TutorialSteps(const std::filesystem::path& dataDir) {
    std::vector<std::string> steps;
    std::ifstream file(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto call = nlohmann::json::parse(line, nullptr, false);
        if (call.is_discarded() || call.value("network", "") != "product-analytics" ||
            call.value("name", "") != "tutorial")
            continue;
        steps.push_back(call["params"].value("step", ""));
    }
    return steps;
}

std::vector<std::string> PassedTutorials(const std::filesystem::path& dataDir) {
    eng::SqliteStorage storage(dataDir);
    if (!storage.HasKey("_Passed_Tutorials_")) return {};
    return nlohmann::json::parse(storage.GetString("_Passed_Tutorials_")).get<std::vector<std::string>>();
}

} // namespace

// Simulated seconds per frame: the script's times are simulated seconds, and a coarse frame keeps
// the minutes of play short to run.
constexpr const char* FrameTime = "0.1";

TEST(PlaythroughRunTest, AFreshInstallPlaysTheWholeChainInItsOrder) {
    TempDir dir;
    const auto run =
        RunThawline("--headless --frames 7100 --dt " + std::string(FrameTime) + " --seed 3 --data-dir '" +
                    (dir.path / "data").string() + "' --input '" + std::string(THAWLINE_PLAYTHROUGH) + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    // Every tap of the script found its object on the screen.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    const std::vector<std::string> passedLinks = {
        "_InitialTutorial",       // the first shelter: built, its quest claimed
        "VN_T_1",                 // the shelter's board: merges, the generator, the first order
        "_UpgradeHostel",         // the shelter's upgrade
        "_ClaimAllQuests0",       // the quests it completed, claimed
        "_InitialTutorial1",      // the fireplace: the fire lit, an order's element looked up
        "_BuildSawmill",          // the sawmill built
        "BoardOpenTutorial",      // the sawmill's board: merges, the generator, the fireplace's order
        "_UpgradeFireplace",      // the fireplace's upgrade
        "_ClaimAllQuests-1",      // the quests claimed
        "VN_T_2",                 // from the sawmill quest's go to the sawmill's board and its order
        "_UpgradeSawmill",        // the sawmill's upgrade
        "_ClaimAllQuests1",       // the quests claimed
        "_BuildKitchen",          // from the kitchen quest's go to the kitchen built
        "_BuildHostel2",          // the second shelter built
        "_ClaimAllQuests2",       // the quests claimed
        "_DailyTaskTutorialTEMP", // the kitchen's board: merges and the kitchen's order
        "_UpgradeKitchen",        // the kitchen's upgrade
        "_ClaimAllQuests3",       // the quests claimed
        "_ExtraEnergy",           // the fireplace's strongest fire
        "_DailyTasksDescription", // the quests window's daily tasks tab
        "_FinishTutorial",        // the last speech
        // The expedition, sent from its popup. Its tutorial would also start once more than ten
        // quests had their reward collected; the chain collects seven before its last speech, so
        // it comes after it.
        "ExpeditionTutorial",
    };
    EXPECT_EQ(PassedTutorials(dir.path / "data"), passedLinks);

    const std::vector<std::string> steps = {
        "start", "dorm1_plus_click", "dorm1_build_popup_click", "quests_enter", "quest1_claim",
        // The quest row's Go opens the shelter's board, where the merge tutorial leads.
        "dorms_merge_1", "dorms_order_complete",
        // The shelter's upgrade, then the fireplace.
        "dorms_upgrade_click", "dorms_upgrade_popup_click", "fire_on",
        // The sawmill, its board, the fireplace's upgrade and the claim of the first star.
        "sawmill_plus_click", "sawmill_build_popup_click", "merge_1", "merge_2", "produce_item",
        "order_complete", "fire_upgrade_popup_click", "star1_received",
        // The sawmill's quest, its claim, the kitchen and the second shelter.
        "quest5_go", "quest5_claim", "quest6_go", "kitchen_plus_click", "kitchen_build_popup_click",
        "dorm2_plus_click", "quest6_claim",
        // The kitchen's board and the claim of the kitchen's quests.
        "kitchen_merge_1", "kitchen_merge_2", "quest8_claim",
        // The fireplace switched to its strongest fire, the daily tasks tab, the last speech.
        "extra_fire_click", "daily_click", "complete",
        // The expedition tutorial: its start, the expedition sent, its end.
        "start", "expedition_start", "complete"};
    EXPECT_EQ(TutorialSteps(dir.path / "data"), steps);
}
