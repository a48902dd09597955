// The cost of one frame in the game window under SDL's software renderer, offscreen, at the
// window's default size: building the frame's draw list from the scenes, painting it and
// presenting it. Each frame is drawn whole (as when something on it moved); an unchanged frame is
// not drawn at all. The game runs as the binary runs it, on a fresh data folder.
//
//   PrivacyPopup   the first start: the privacy popup over the bootstrap overlay
//   Board          the board sandbox with the sawmill's board opened: its cells, frost and elements
//   Location       location-1 after the privacy policy was accepted, with its buildings drawn
//
// Goal: 8 ms or less for each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Session.h"
#include "engine/frontend/Window.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SqliteStorage.h"

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60;

struct Scenario {
    std::optional<std::string> scene;
    bool privacyAccepted = false;
    int warmUpFrames = 0;
    std::string input; // a script played during the warm-up
};

fs::path FreshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "thawline-frame-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void RunScenario(benchmark::State& state, const Scenario& scenario) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const fs::path dataDir = FreshDataDir();
    if (scenario.privacyAccepted) {
        eng::SqliteStorage storage(dataDir);
        storage.SetInt("__pp_accept__", 1);
        storage.Save();
    }
    app::Options options;
    options.dataDir = dataDir.string();
    options.scene = scenario.scene;
    options.seed = 1;
    if (!scenario.input.empty()) {
        options.input = (dataDir / "input.json").string();
        std::ofstream(*options.input) << scenario.input;
    }
    {
        app::Session session(options);
        eng::frontend::WindowOptions windowOptions;
        windowOptions.frames = 1;
        windowOptions.fixedDt = FrameSeconds;
        windowOptions.glyphs = session.glyphs;
        windowOptions.softwareRenderer = true;
        eng::frontend::GameWindow window(session.app, windowOptions);
        if (window.Open() != 0) {
            state.SkipWithError("no offscreen window");
            return;
        }
        for (int i = 0; i < scenario.warmUpFrames; ++i)
            session.app.Step(FrameSeconds);
        state.SetLabel(session.scenes.ActiveScene().Name());
        for (auto _ : state)
            window.Draw(true);
        session.Leave();
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
}

void PrivacyPopup(benchmark::State& state) { RunScenario(state, {std::nullopt, false, 60, ""}); }
void Board(benchmark::State& state) {
    RunScenario(state, {"board-sandbox", false, 90, R"([{"at": 0.5, "tap": "Sawmill"}])"});
}
void Location(benchmark::State& state) { RunScenario(state, {std::nullopt, true, 240, ""}); }

BENCHMARK(PrivacyPopup)->Unit(benchmark::kMillisecond);
BENCHMARK(Board)->Unit(benchmark::kMillisecond);
BENCHMARK(Location)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
