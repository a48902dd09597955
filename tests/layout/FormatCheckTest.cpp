// `make test` starts with scripts/format-check: a file that differs from .clang-format fails the run
// with its name and the command that fixes it; once fixed, the check passes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "tests/engine/storage/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int Status = -1;
    std::string Output;
};

CheckRun FormatCheck(const fs::path& file) {
    const std::string command =
        std::string("'") + THAW_SOURCE_DIR + "/scripts/format-check' '" + file.string() + "' 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.Output += buffer.data();
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(FormatCheckTest, AMisformattedFileFailsWithItsFixAndPassesOnceFixed) {
    eng::test::TempDir dir;
    // clang-format finds the style beside the file, as it does in the repository.
    fs::copy_file(fs::path(THAW_SOURCE_DIR) / ".clang-format", dir.Path() / ".clang-format");
    const fs::path file = dir.Path() / "Sample.cpp";

    eng::test::WriteFile(file, "int  Twice( int x ){return x*2;}\n");
    const CheckRun misformatted = FormatCheck(file);
    EXPECT_EQ(misformatted.Status, 1) << misformatted.Output;
    EXPECT_NE(misformatted.Output.find(file.string()), std::string::npos) << misformatted.Output;
    EXPECT_NE(misformatted.Output.find("make format"), std::string::npos) << misformatted.Output;

    eng::test::WriteFile(file, "int Twice(int x) { return x * 2; }\n");
    const CheckRun fixed = FormatCheck(file);
    EXPECT_EQ(fixed.Status, 0) << fixed.Output;
}

} // namespace
