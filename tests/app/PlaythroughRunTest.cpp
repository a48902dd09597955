// The first hours played from a fresh install, headless on the real content: a script taps what a
// player taps (the privacy popup's accept, the pointed elements, the buttons of the popups) and
// the tutorials of the chain pass one after another as far as the script leads them: the first
// shelter tutorial whole, then the first merge the shelter's board tutorial leads.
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

TEST(PlaythroughRunTest, AFreshInstallPlaysTheFirstShelterTutorialThroughAndTheShelterBoardsFirstMerge) {
    TempDir dir;
    const auto run =
        RunThawline("--headless --frames 3840 --seed 3 --data-dir '" + (dir.path / "data").string() +
                    "' --input '" + std::string(THAWLINE_PLAYTHROUGH) + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    // Every tap of the script found its object on the screen.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    const auto passed = PassedTutorials(dir.path / "data");
    ASSERT_FALSE(passed.empty());
    EXPECT_EQ(passed.front(), "_InitialTutorial");

    const std::vector<std::string> firstShelter = {"start", "dorm1_plus_click", "dorm1_build_popup_click",
                                                   "quests_enter", "quest1_claim",
                                                   // The quest row's Go opens the shelter's board, where
                                                   // the merge tutorial leads the first merge.
                                                   "dorms_merge_1"};
    const auto steps = TutorialSteps(dir.path / "data");
    ASSERT_GE(steps.size(), firstShelter.size());
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + firstShelter.size()), firstShelter);
}
