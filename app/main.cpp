// The thawline binary: reads the command line, composes a run of the game and runs its frames, in
// the game window or headless for scripts and CI.
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/frontend/Window.h"
#include "engine/scene/Scene.h"

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

// The first signal ends the run as a close does (the frame loop stops, the progress is saved); a
// second one, should the first not be taken, ends the process at once.
void OnStopSignal(int signal) {
    g_stopRequested = 1;
    std::signal(signal, SIG_DFL);
}

int RunWindowed(const app::Options& options) {
    eng::frontend::WindowOptions window;
    window.font = app::WindowFont(options);
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    // A run of a set number of frames is scripted: every frame is --dt long, as headless.
    window.fixedDt = options.frames > 0 ? options.dt : 0;
    app::Session session(options);
    window.glyphs = session.glyphs;
    if (const auto shots = session.tutorialScreenshots)
        window.frameScreenshot = [shots] { return shots->Due(); };
    eng::App& game = session.app;
    auto stopOnSignal = game.AddHandler(eng::Stage::Input, [&game] {
        if (g_stopRequested) game.Quit();
    });
    // A played window sounds; a scripted run of set frames (screenshots, the playthrough) is mute.
    std::optional<eng::AudioOutput> sound;
    if (options.frames == 0) sound.emplace(game);
    const int code = eng::frontend::RunWindow(game, window);
    session.Leave();
    // The window showed why the game could not start; the run still ends as failed.
    return !session.game || session.game->StartupError().empty() ? code : 1;
}

int RunHeadless(const app::Options& options) {
    app::Session session(options);
    if (session.game && !session.game->StartupError().empty()) {
        std::fprintf(stderr, "thawline: the game's data cannot be used; the run ends\n");
        return 1;
    }
    eng::App& game = session.app;
    int framesRun = 0;
    while (framesRun < options.frames && !g_stopRequested) {
        game.Step(options.dt);
        ++framesRun;
    }
    session.Leave();
    std::printf("thawline: %d frames run, %.2f s simulated, scene %s, data dir %s\n", framesRun,
                game.Time().time, session.scenes.ActiveScene().Name().c_str(),
                session.dataDir.string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseCommandLine(argc, argv);
    if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
    const app::Options& options = std::get<app::Options>(parsed);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    try {
        return options.headless ? RunHeadless(options) : RunWindowed(options);
    } catch (const app::StartupError& e) {
        if (*e.what()) std::fprintf(stderr, "thawline: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "thawline");
        return 1;
    }
}
