#pragma once
// The thawline command line: what a run was asked to do, read and checked before anything starts.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
    bool headless = false;
    int frames = 0;
    std::optional<std::string> dataDir;
    double dt = 1.0 / 60;
    std::optional<uint64_t> seed;
    std::optional<std::string> screenshot;
    std::optional<std::string> tutorialScreenshots;
    std::optional<std::string> input;
    std::optional<std::string> font;
    std::optional<std::string> scene;
};

// The run ends before it starts: with this exit code, after the help text (0) or one error line.
struct Exit {
    int code = 0;
};

// Parses and checks the arguments. A bad command line prints ONE line on stderr, starting with
// "thawline: ", and gives exit code 2. Checks that need the machine (files, folders, scenes) are
// the session's, not the parser's.
[[nodiscard]] std::variant<Options, Exit> ParseCommandLine(int argc, const char* const* argv);

} // namespace app
