/*
 * Checks that the sink turns each recorded SDK call into one line of JSON in a file. The tests
 * write through a sink into a fresh directory, then read the file back as lines or look at the
 * captured log. Between them they cover appending across sinks, text that is not UTF-8, and a path
 * that cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/JsonLinesSdkCallSink.h"
#include "tests/support/LogCapture.h"

using namespace eng::sdk;

namespace {

// Must be created inside a running test, because the name is built from the current test's info.
// The name can repeat from run to run, so leftovers are removed first: the sink appends, and old
// lines would spoil the counts.
struct TempDir {
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("thaw-sdk-sink-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(JsonLinesSdkCallSinkTest, AppendsOneJsonObjectPerCall) {
    TempDir dir;
    const auto file = dir.path / JsonLinesSdkCallSink::FileName;
    {
        JsonLinesSdkCallSink sink(file);
        sink.Write({"product-analytics", "LogEvent", "launch_first_time", {{"platform", std::string("GP")}}});
    }
    {
        // A later session appends to what the first one wrote.
        JsonLinesSdkCallSink sink(file);
        sink.Write({"social", "ActivateApp", "", {}});
    }
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the whole text also pins the key order: network, call, name, params.
    EXPECT_EQ(
        lines[0],
        R"({"network":"product-analytics","call":"LogEvent","name":"launch_first_time","params":{"platform":"GP"}})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["call"], "ActivateApp");
    EXPECT_TRUE(second["params"].is_object());
}

TEST(JsonLinesSdkCallSinkTest, WritesTextThatIsNotUtf8WithReplacements) {
    TempDir dir;
    JsonLinesSdkCallSink sink(dir.path / "calls.jsonl");
    // The byte 0xff cannot occur in UTF-8, so a strict JSON dump would throw here.
    sink.Write({"attribution", "SendEvent", "e", {{"bad", std::string("a\xff")}}});
    // The sink is still open while the file is read, so a line must have reached the file by the
    // time Write returns.
    const auto lines = ReadLines(sink.Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(nlohmann::json::accept(lines[0]));
}

TEST(JsonLinesSdkCallSinkTest, AFileThatCannotBeOpenedIsOneErrorLine) {
    eng::test::LogCapture log;
    TempDir dir;
    // Nothing creates the parent directory, so the open fails. Two writes follow, yet the log may
    // hold just one error.
    JsonLinesSdkCallSink sink(dir.path / "missing-dir" / "calls.jsonl");
    sink.Write({"social", "ActivateApp", "", {}});
    sink.Write({"social", "ActivateApp", "", {}});
    EXPECT_FALSE(sink.IsOpen());
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "missing-dir"));
}
