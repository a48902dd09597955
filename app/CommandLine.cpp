/*
 * Turns argv into either a filled Options or the Exit code to return with. CLI11 runs an option's
 * validator on the raw text before converting it into the bound field, so the checks here decide
 * the wording of number errors. Rules that join several options run after the whole line has
 * parsed, and rely on absent options keeping their defaults.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace app {
namespace {

constexpr int UsageError = 2;

// Empty text counts as no number, which also makes a lone "-" fail in Count once its sign is cut
// off.
bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A whole number of 0 or more that fits T; the message says which of those it is not.
template <typename T> CLI::Validator Count(const char* what) {
    // CLI11 takes an empty result as acceptance and other text as the error. The lambda keeps only
    // the pointer, so `what` must outlive the parse; the callers pass literals.
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            if (!text.empty() && text.front() == '-' && AllDigits(text.substr(1)))
                return text + " is negative; " + what + " is a whole number of 0 or more";
            if (!AllDigits(text)) return "'" + text + "' is not a number";
            T value{};
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // With digits alone, range is what can still fail: 3000000000 is too large for the int
            // of --frames but fits the uint64_t of --seed.
            if (ec != std::errc() || end != text.data() + text.size()) return text + " is too large";
            return {};
        },
        "N");
}

CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The end check refuses trailing text: "0.5s" reads as 0.5 but stops at the "s".
            if (ec != std::errc() || end != text.data() + text.size())
                return "'" + text + "' is not a number";
            // Negated so that "nan", which from_chars accepts, is refused too: comparisons with
            // NaN are false.
            if (!(value > 0)) return text + " is not a number of seconds above 0";
            return {};
        },
        "SECONDS");
}

// CLI11 words its messages for a terminal of several lines; a run says what is wrong in one.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::variant<Options, Exit> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Thawline: merge, build and keep the furnace burning."};
    Options options;
    cli.add_flag("--headless", options.headless, "run without a window (needs --frames)");
    cli.add_option("--frames", options.frames, "number of frames to run (headless: required)")
        ->check(Count<int>("--frames"));
    cli.add_option("--data-dir", options.dataDir, "folder of the saved progress");
    cli.add_option("--dt", options.dt, "fixed frame time in seconds for runs of set frames")
        ->check(PositiveSeconds());
    cli.add_option("--seed", options.seed, "seed of the game's random draws (default: from the system)")
        ->check(Count<uint64_t>("--seed"));
    cli.add_option("--screenshot", options.screenshot, "PNG of the screen after --frames N (window)");
    cli.add_option("--tutorial-screenshots", options.tutorialScreenshots,
                   "folder of a numbered PNG of the screen at each tutorial step (window)");
    cli.add_option("--input", options.input, "replay the scripted actions of a JSON file");
    cli.add_option("--font", options.font, "TrueType font for the window's texts");
    cli.add_option("--scene", options.scene,
                   "load this scene in place of the game's bootstrap (board-sandbox)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first; exit() prints the help
        // and returns 0.
        return Exit{cli.exit(e)};
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "thawline: %s (thawline --help lists the options)\n", OneLine(e.what()).c_str());
        return Exit{UsageError};
    }
    const auto fail = [](const char* message) {
        std::fprintf(stderr, "thawline: %s\n", message);
        return Exit{UsageError};
    };
    // An absent --frames and an explicit --frames 0 both leave 0 here, so both are refused.
    if (options.headless && options.frames == 0)
        return fail("--headless needs --frames N (a run without a window has no other end)");
    if (options.screenshot && (options.headless || options.frames == 0))
        return fail(
            "--screenshot needs the window and --frames N (without a display: SDL_VIDEODRIVER=offscreen)");
    if (options.tutorialScreenshots && (options.headless || options.frames == 0))
        return fail("--tutorial-screenshots needs the window and --frames N (without a display: "
                    "SDL_VIDEODRIVER=offscreen)");
    return options;
}

} // namespace app
