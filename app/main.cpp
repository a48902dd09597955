// The thawline binary: parses the command line, composes the engine and runs the frame loop,
// headless for scripts and CI.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/SqliteStorage.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) { g_stopRequested = 1; }

struct Options {
    bool headless = false;
    int frames = 0;
    std::optional<std::string> dataDir;
    double dt = 1.0 / 60;
    std::optional<uint64_t> seed;
};

int RunHeadless(const Options& options) {
    const auto dataDir = eng::ResolveDataDir(options.dataDir);
    auto storage = std::make_shared<eng::SqliteStorage>(dataDir);
    eng::App app;
    auto flushOnQuit = app.QuitSignal().Connect([&storage] { storage->Save(); });

    int framesRun = 0;
    while (framesRun < options.frames && !g_stopRequested) {
        app.Step(options.dt);
        ++framesRun;
    }
    app.Quit();
    std::printf("thawline: %d frames run, %.2f s simulated, data dir %s\n", framesRun, app.Time().time,
                dataDir.string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Thawline: merge, build and keep the furnace burning."};
    Options options;
    cli.add_flag("--headless", options.headless, "run without a window");
    cli.add_option("--frames", options.frames, "number of frames to run (headless: required)")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "folder of the saved progress");
    cli.add_option("--dt", options.dt, "fixed frame time in seconds for headless runs")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "seed of the game's random draws");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (options.seed) {
        eng::Random::Shared().Seed(*options.seed);
        eng::Guid::SeedGenerator(*options.seed);
    }

    if (!options.headless) {
        std::fprintf(stderr, "thawline: the game window is not built yet; run with --headless --frames N\n");
        return 2;
    }
    try {
        return RunHeadless(options);
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "thawline");
        return 1;
    }
}
