#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/SqliteStorage.h"
#include "tests/app/BinaryRun.h"

namespace {

using app::test::RunThawline;
using app::test::TempDir;

TEST(CommandLineTest, EachBadCommandLineEndsBeforeAnyFrameWithOneLineSayingWhatIsWrong) {
    TempDir temp;
    const std::string dir = temp.path.string();
    std::ofstream(temp.path / "not-a-font.ttf") << "plain text";
    std::ofstream(temp.path / "a-file") << "x";
    std::filesystem::create_directories(temp.path / "broken-content");
    std::ofstream(temp.path / "broken-content" / "labels.json") << "{";
    const std::string data = " --data-dir '" + dir + "/data'";

    struct Case {
        std::string arguments;
        std::string environment;
        std::string says;
    };
    const Case cases[] = {
        {"--headless --frames 5 --scene nonexistent" + data, "", "no scene 'nonexistent'"},
        {"--headless" + data, "", "--headless needs --frames"},
        {"--headless --frames abc" + data, "", "'abc' is not a number"},
        {"--headless --frames 5 --seed -5" + data, "", "--seed: -5 is negative"},
        {"--headless --frames 5 --font '" + dir + "/not-a-font.ttf'" + data, "", "not a font"},
        {"--frames 5 --font '" + dir + "/not-a-font.ttf'" + data, "", "not a font"},
        {"--headless --frames 5 --font '" + dir + "/missing.ttf'" + data, "", "does not exist"},
        {"--headless --frames 5" + data, "THAW_CONTENT_ROOT='" + dir + "/no-content'", "no content folder"},
        {"--headless --frames 5" + data, "THAW_CONTENT_ROOT='" + dir + "/broken-content'",
         "common/LocationSceneSettings"},
        {"--headless --frames 5 --data-dir /proc", "", "/proc cannot be written"},
        {"--headless --frames 5 --data-dir '" + dir + "/a-file/sub'", "", "cannot create"},
        {"--headless --frames 5 --input '" + dir + "/missing.json'" + data, "", "missing.json"},
    };
    for (const Case& c : cases) {
        const auto run = RunThawline(c.arguments, c.environment);
        SCOPED_TRACE(c.arguments + "\n" + run.output);
        EXPECT_NE(run.code, 0);
        ASSERT_EQ(run.Lines().size(), 1u);
        EXPECT_NE(run.Lines()[0].find(c.says), std::string::npos);
    }
}

TEST(CommandLineTest, FreshDataFoldersGetTheirOwnPlayerIdUnlessTheSeedIsGiven) {
    const auto playerId = [](const std::string& extra) {
        TempDir data;
        const auto run = RunThawline("--headless --frames 10 --data-dir '" + data.path.string() + "' " + extra);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("Random seed"), std::string::npos) << run.output;
        eng::SqliteStorage storage(data.path);
        EXPECT_TRUE(storage.HasKey("__player_internal_hash__"));
        return storage.GetInt("__player_internal_hash__");
    };
    EXPECT_NE(playerId(""), playerId(""));
    EXPECT_EQ(playerId("--seed 7"), playerId("--seed 7"));
}

} // namespace
