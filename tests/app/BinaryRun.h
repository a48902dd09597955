#pragma once
// Runs the thawline binary with a command line and collects its exit code and its output (stdout
// and stderr together, in the order written).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace app::test {

struct BinaryRun {
    int code = -1;  // -1 when a signal ended it
    int signal = 0; // the signal that ended it, 0 when it exited
    std::string output;

    [[nodiscard]] std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
};

// `environment` is put before the binary ("VAR=value ..."); arguments are passed to a shell as given.
// `runner`, when given, is a command that runs the binary (e.g. as another user).
inline BinaryRun RunBinary(const std::string& binary, const std::string& arguments,
                           const std::string& environment = {}, const std::string& runner = {}) {
    const std::string command = "exec env " + environment +
                                " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + runner + " '" + binary +
                                "' " + arguments + " 2>&1";
    BinaryRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

inline BinaryRun RunThawline(const std::string& arguments, const std::string& environment = {},
                             const std::string& runner = {}) {
    return RunBinary(THAWLINE_BINARY, arguments, environment, runner);
}

// A fresh folder, removed with the object.
struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "thawline-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

} // namespace app::test
