#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // The real content with a labels file whose board list is empty (the tests run from the
    // checkout's root; a compiler cache may hand the test a relative __FILE__).
    const std::filesystem::path content = std::filesystem::current_path() / "content";
    std::filesystem::copy(content, temp.path / "no-boards", std::filesystem::copy_options::recursive);
    {
        std::ifstream in(content / "labels.json");
        std::string labels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = labels.find("\"board_config\"");
        ASSERT_NE(at, std::string::npos);
        const size_t open = labels.find('[', at);
        labels.erase(open + 1, labels.find(']', open) - open - 1);
        std::ofstream(temp.path / "no-boards" / "labels.json") << labels;
    }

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
        {"--headless --frames 5" + data, "THAW_CONTENT_ROOT='" + dir + "/no-boards'",
         "labels.json: the label \"board_config\" lists no board"},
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

// A data file that is a FIFO, a folder or a link out of the data folder, or an --input that is a
// FIFO, ends the run before its first frame with one line naming it, rather than waiting for a
// writer or writing where the link points; the file the link points at is left as it was.
TEST(CommandLineTest, ADataFileOrInputThatIsNotARegularFileInTheFolderIsRefusedByName) {
    namespace fs = std::filesystem;
    TempDir temp;
    std::ofstream(temp.path / "outside.txt") << "keep";
    struct Case {
        std::string name;
        std::string kind; // "fifo", "folder", "link out", "dangling"
        std::string says;
    };
    const Case cases[] = {
        {"settings.json", "fifo", "settings.json is not a regular file"},
        {"progress.sqlite3", "fifo", "progress.sqlite3 is not a regular file"},
        {"analytics.jsonl", "fifo", "analytics.jsonl is not a regular file"},
        {"progress.sqlite3-wal", "folder", "progress.sqlite3-wal is not a regular file"},
        {"analytics.jsonl", "link out", "analytics.jsonl is a link out of the data folder"},
        {"progress.sqlite3", "dangling", "progress.sqlite3 is a link out of the data folder"},
        {"input", "fifo", "is not a regular file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " as " + c.kind);
        const fs::path data = temp.path / ("data-" + std::to_string(n++));
        fs::create_directories(data);
        const fs::path file = c.name == "input" ? temp.path / "input.json" : data / c.name;
        if (c.kind == "fifo") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        if (c.kind == "folder") fs::create_directories(file);
        if (c.kind == "link out") fs::create_symlink(temp.path / "outside.txt", file);
        if (c.kind == "dangling") fs::create_symlink(temp.path / "nowhere.sqlite3", file);
        const std::string input = c.name == "input" ? " --input '" + file.string() + "'" : "";
        const auto run =
            RunThawline("--headless --frames 5 --data-dir '" + data.string() + "'" + input, "", "timeout 20");
        SCOPED_TRACE(run.output);
        EXPECT_EQ(run.code, 1);
        ASSERT_EQ(run.Lines().size(), 1u);
        EXPECT_NE(run.Lines()[0].find(c.says), std::string::npos);
        if (c.name == "input") fs::remove(file);
    }
    EXPECT_EQ(Bytes(temp.path / "outside.txt"), "keep");
    EXPECT_FALSE(fs::exists(temp.path / "nowhere.sqlite3"));
}

// SIGTERM and SIGINT end a long headless run as its end would: the frame loop stops, the progress
// is saved and the summary line is written.
TEST(CommandLineTest, ASignalEndsTheRunAsItsEndDoes) {
    for (const char* signal : {"TERM", "INT"}) {
        SCOPED_TRACE(signal);
        TempDir data;
        const std::string command =
            "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(THAWLINE_BINARY) +
            "' --headless --frames 100000000 --data-dir '" + data.path.string() + "' > '" +
            (data.path / "out.txt").string() + "' 2>&1 & pid=$!; sleep 3; kill -" + signal +
            " $pid; for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; "
            "done; kill -KILL $pid 2>/dev/null && exit 9; wait $pid";
        const int status = std::system(command.c_str());
        const std::string out = Bytes(data.path / "out.txt");
        SCOPED_TRACE(out);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(out.find("frames run"), std::string::npos);
        eng::SqliteStorage storage(data.path);
        EXPECT_TRUE(storage.HasKey("__player_internal_hash__")) << "the progress was saved";
    }
}

} // namespace
