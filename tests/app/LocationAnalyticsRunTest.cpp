// A headless run on the first location: the location's analytics reach analytics.jsonl, where
// the player is and the location's level once its save has loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/BinaryRun.h"

namespace {

using app::test::RunThawline;
using app::test::TempDir;

// The product analytics' calls of the run, as "call name value".
std::vector<std::string> ProductCalls(const std::filesystem::path& dataDir) {
    std::vector<std::string> calls;
    std::ifstream file(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto call = nlohmann::json::parse(line, nullptr, false);
        if (call.is_discarded() || call.value("network", "") != "product-analytics") continue;
        const auto value = call["params"].contains("value") ? call["params"]["value"].dump() : std::string();
        calls.push_back(call.value("call", "") + " " + call.value("name", "") + " " + value);
    }
    return calls;
}

} // namespace

TEST(LocationAnalyticsRunTest, TheLocationAndItsLevelReachTheAnalyticsFile) {
    TempDir dir;
    std::ofstream(dir.path / "script.json") << R"([{"at": 0.5, "tap": "PrivacyPopup/Panel/Accept"}])";
    const auto run =
        RunThawline("--headless --frames 360 --seed 3 --data-dir '" + (dir.path / "data").string() +
                    "' --input '" + (dir.path / "script.json").string() + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    const auto calls = ProductCalls(dir.path / "data");
    const auto location =
        std::find(calls.begin(), calls.end(), R"(SetUserPropertyString location "location-1")");
    const auto level = std::find(calls.begin(), calls.end(), "SetUserPropertyInt location_level 0");
    ASSERT_NE(location, calls.end());
    ASSERT_NE(level, calls.end());
    EXPECT_LT(location, level);
}
