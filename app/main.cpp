// The thawline binary: parses the command line, composes the engine and runs the frame loop, in
// the game window or headless for scripts and CI.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/frontend/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/InputReplay.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/JsonLinesSdkCallSink.h"
#include "engine/sdk/StandInSdks.h"
#include "game/board/wiring/BoardSandbox.h"
#include "game/scenes/Game.h"
#include "game/services/analytics/AnalyticsSettings.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) { g_stopRequested = 1; }

struct Options {
    bool headless = false;
    int frames = 0;
    std::optional<std::string> dataDir;
    double dt = 1.0 / 60;
    std::optional<uint64_t> seed;
    std::optional<std::string> screenshot;
    std::optional<std::string> input;
    std::optional<std::string> font;
    std::optional<std::string> scene;
};

// Null with an error line when the file cannot be used; an empty list when there is none.
std::optional<std::vector<eng::ReplayAction>> LoadReplay(const Options& options) {
    if (!options.input) return std::vector<eng::ReplayAction>{};
    return eng::InputReplay::Load(*options.input);
}

// Everything a run of the game holds, in the order it is made and the reverse order it goes.
struct Session {
    explicit Session(const Options& options)
        : dataDir(eng::ResolveDataDir(options.dataDir)), storage(std::make_shared<eng::SqliteStorage>(dataDir)),
          sink(std::make_shared<eng::sdk::JsonLinesSdkCallSink>(dataDir / "analytics.jsonl")), sdks(sink),
          scenes(app) {
        flushOnQuit = app.QuitSignal().Connect([this] { storage->Save(); });
        game::GameEnvironment environment;
        environment.storage = storage;
        environment.assets = std::make_shared<eng::assets::AssetDatabase>();
        environment.sdks = std::make_shared<eng::sdk::SdkSet>(sdks.Set());
        environment.analyticsSettings = std::make_shared<game::AnalyticsSettings>(game::AnalyticsSettings::Load(dataDir));
        if (options.scene) game::RegisterBoardSandbox(environment.storage, environment.assets);
        game = std::make_unique<game::Game>(scenes, std::move(environment));
        if (options.scene)
            eng::async::Forget(LoadScene(&scenes, *options.scene));
        else
            game->Start();
    }
    ~Session() { game::UnregisterBoardSandbox(); }

    // The player leaves the game: as a phone does with an application it closes, the game first
    // loses the focus and goes to the background (which saves the settlement), then quits.
    void Leave() {
        app.RaiseFocus(false);
        app.RaisePause(true);
        app.Quit();
        storage->Save(); // also when the run was quit before (a signal, the window's close)
    }

    // --scene: the named scene in place of the game's bootstrap.
    static eng::async::Task<> LoadScene(eng::SceneManager* manager, std::string name) {
        auto load = manager->LoadSceneAsync(std::move(name));
        eng::Scene* scene = co_await load;
        if (scene) manager->SetActiveScene(scene);
    }

    std::filesystem::path dataDir;
    std::shared_ptr<eng::SqliteStorage> storage;
    std::shared_ptr<eng::sdk::JsonLinesSdkCallSink> sink;
    eng::sdk::StandInSdks sdks;
    eng::App app;
    eng::Connection flushOnQuit;
    eng::SceneManager scenes;
    std::unique_ptr<game::Game> game;
};

int RunWindowed(const Options& options) {
    auto actions = LoadReplay(options);
    if (!actions) return 1;
    Session session(options);
    eng::App& app = session.app;
    eng::InputReplay replay(app, std::move(*actions));
    auto stopOnSignal = app.AddHandler(eng::Stage::Input, [&app] {
        if (g_stopRequested) app.Quit();
    });

    eng::frontend::WindowOptions window;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    window.font = options.font;
    // A run of a set number of frames is scripted: every frame is --dt long, as headless.
    window.fixedDt = options.frames > 0 ? options.dt : 0;
    const int code = eng::frontend::RunWindow(app, window);
    session.Leave();
    return code;
}

int RunHeadless(const Options& options) {
    auto actions = LoadReplay(options);
    if (!actions) return 1;
    Session session(options);
    eng::App& app = session.app;
    eng::InputReplay replay(app, std::move(*actions));

    int framesRun = 0;
    while (framesRun < options.frames && !g_stopRequested) {
        app.Step(options.dt);
        ++framesRun;
    }
    session.Leave();
    std::printf("thawline: %d frames run, %.2f s simulated, scene %s, data dir %s\n", framesRun, app.Time().time,
                session.scenes.ActiveScene().Name().c_str(), session.dataDir.string().c_str());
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
    cli.add_option("--screenshot", options.screenshot, "PNG of the screen after --frames N (window)");
    cli.add_option("--input", options.input, "replay the pointer actions of a JSON file");
    cli.add_option("--font", options.font, "TrueType font for the window's texts");
    cli.add_option("--scene", options.scene, "load this scene in place of the game's bootstrap (board-sandbox)");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (options.seed) {
        eng::Random::Shared().Seed(*options.seed);
        eng::Guid::SeedGenerator(*options.seed);
    }

    if (options.screenshot && (options.headless || options.frames == 0)) {
        std::fprintf(stderr, "thawline: --screenshot needs the window and --frames N (without a display: "
                             "SDL_VIDEODRIVER=offscreen)\n");
        return 2;
    }
    try {
        return options.headless ? RunHeadless(options) : RunWindowed(options);
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "thawline");
        return 1;
    }
}
