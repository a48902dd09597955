#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
        {"--headless --frames 5 --tutorial-screenshots '" + dir + "/shots'" + data, "", "needs the window"},
        {"--tutorial-screenshots '" + dir + "/shots'" + data, "", "needs the window and --frames N"},
        {"--frames 5 --tutorial-screenshots '" + dir + "/a-file/shots'" + data, "", "cannot be made"},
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
        const auto run =
            RunThawline("--headless --frames 10 --data-dir '" + data.path.string() + "' " + extra);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("Random seed"), std::string::npos) << run.output;
        eng::SqliteStorage storage(data.path);
        EXPECT_TRUE(storage.HasKey("__player_internal_hash__"));
        return storage.GetInt("__player_internal_hash__");
    };
    EXPECT_NE(playerId(""), playerId(""));
    EXPECT_EQ(playerId("--seed 7"), playerId("--seed 7"));
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CommandLineTest, AReadOnlyDataFolderIsPlayedFromItsProgressAndSaysOnceThatNothingIsSaved) {
    namespace fs = std::filesystem;
    TempDir temp;
    const fs::path data = temp.path / "data";
    std::ofstream(temp.path / "accept.json") << R"([{"at": 0.5, "tap": "PrivacyPopup/Panel/Accept"}])";
    const std::string dataDir = " --data-dir '" + data.string() + "'";
    const auto first = RunThawline("--headless --frames 240 --seed 3" + dataDir + " --input '" +
                                   (temp.path / "accept.json").string() + "'");
    ASSERT_EQ(first.code, 0) << first.output;
    const fs::path file = data / eng::SqliteStorage::FileName;
    const std::string saved = Bytes(file);

    // Root writes anywhere: the run is then made as the user nobody, for whom the folder (0755) and
    // the file (0644) are read-only; any other user loses the write permissions.
    const bool root = ::geteuid() == 0;
    if (root && ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP()
            << "the tests run as root and /usr/bin/setpriv, to run the game as another user, is missing";
    // A checkout below a folder that only root may enter (mktemp -d makes 0700 folders) keeps the
    // game and its content out of nobody's reach; the run would prove nothing about the data folder.
    const std::string asNobody = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups";
    if (root && std::system((asNobody + " test -x '" + std::string(THAWLINE_BINARY) + "' -a -r '" +
                             (fs::current_path() / "content" / "labels.json").string() + "'")
                                .c_str()) != 0)
        GTEST_SKIP() << "the game or its content lies in a folder the user nobody cannot enter";
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(temp.path, readOnly | exec | fs::perms::owner_write);
    fs::permissions(data, readOnly | exec);
    for (const auto& entry : fs::directory_iterator(data))
        fs::permissions(entry.path(), readOnly);
    const auto run = RunThawline("--headless --frames 300 --seed 3" + dataDir, "", root ? asNobody : "");
    fs::permissions(data, fs::perms::owner_all);

    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.code, 0);
    // The privacy choice was read from the stored progress: the location opens without the tap.
    EXPECT_NE(run.output.find("scene Location-1"), std::string::npos);
    size_t said = 0;
    for (const std::string& line : run.Lines())
        said += line.find("Storage:") != std::string::npos;
    EXPECT_EQ(said, 1u);
    EXPECT_NE(run.output.find("nothing of this run will be saved"), std::string::npos);
    EXPECT_EQ(Bytes(file), saved);
}

} // namespace
