// thawline-player: the game run as the thawline binary runs it headless (the same command line, the
// same session over the data folder), played by the chain player in place of a script. It is how the
// tests and scripts/measure-kills play a game on from whatever a kill left.
//
//   thawline-player [--until TUTORIAL] [--kill-after TEXT [--kill-delay SECONDS]] <thawline's options>
//
// With --until, the run ends two seconds after that tutorial is stored passed; exit 0 when it was,
// 3 when the frames ran out first (the last line says where the chain stood and what ran).
// With --kill-after, the process kills itself (SIGKILL: no exit save, as a crash or a phone that
// takes the game away) SECONDS of play (default 0) after the first gesture whose line holds TEXT.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/app/player/ChainPlayer.h"

namespace {

constexpr double AfterTheLast = 2.0;

std::vector<std::string> Passed(const eng::KeyValueStorage& storage) {
    const auto passed =
        nlohmann::json::parse(storage.GetString(game::TutorialProgress::Key, "[]"), nullptr, false);
    std::vector<std::string> ids;
    if (passed.is_array())
        for (const auto& id : passed)
            if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    for (const std::string& held : ids)
        if (held == id) return true;
    return false;
}

struct Kill {
    std::string after; // empty: none
    double delay = 0;
};

int Play(const app::Options& options, const std::string& until, const Kill& kill) {
    app::Session session(options);
    if (session.game && !session.game->StartupError().empty()) {
        std::fprintf(stderr, "thawline-player: the game's data cannot be used; the run ends\n");
        return 1;
    }
    eng::App& game = session.app;
    player::ChainPlayer player(game);
    int framesRun = 0;
    double reachedAt = -1;
    double killAt = -1;
    int gestures = 0;
    while (framesRun < options.frames) {
        game.Step(options.dt);
        ++framesRun;
        if (killAt >= 0 && game.Time().time >= killAt) {
            std::printf("thawline-player: killed at %.2f s\n", game.Time().time);
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
        player.Look();
        if (!kill.after.empty() && killAt < 0 && player.Gestures() != gestures &&
            player.LastLine().find(kill.after) != std::string::npos)
            killAt = game.Time().time + kill.delay;
        gestures = player.Gestures();
        if (until.empty()) continue;
        // A chain passed before the run still plays its start up to the settlement.
        const bool started = session.scenes.ActiveScene().Name() != game::Game::BootstrapSceneName;
        if (reachedAt < 0 && started && Holds(Passed(*session.storage), until)) reachedAt = game.Time().time;
        if (reachedAt >= 0 && game.Time().time - reachedAt >= AfterTheLast) break;
    }
    std::string running;
    for (const std::string& name : player::ChainPlayer::RunningTutorials())
        running += (running.empty() ? "" : " ") + name;
    const std::vector<std::string> passed = Passed(*session.storage);
    session.Leave();
    std::printf(
        "thawline-player: %d frames run, %.2f s simulated, scene %s, %d gestures, %zu tutorials passed "
        "(last %s), running [%s]\n",
        framesRun, game.Time().time, session.scenes.ActiveScene().Name().c_str(), player.Gestures(),
        passed.size(), passed.empty() ? "none" : passed.back().c_str(), running.c_str());
    if (!until.empty() && reachedAt < 0) {
        std::printf("thawline-player: %s was not reached\n", until.c_str());
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string until;
    Kill kill;
    std::vector<const char*> rest;
    for (int i = 0; i < argc; ++i) {
        const bool valued = i > 0 && i + 1 < argc;
        if (valued && std::strcmp(argv[i], "--until") == 0)
            until = argv[++i];
        else if (valued && std::strcmp(argv[i], "--kill-after") == 0)
            kill.after = argv[++i];
        else if (valued && std::strcmp(argv[i], "--kill-delay") == 0)
            kill.delay = std::atof(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    const auto parsed = app::ParseCommandLine(static_cast<int>(rest.size()), rest.data());
    if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
    try {
        return Play(std::get<app::Options>(parsed), until, kill);
    } catch (const app::StartupError& e) {
        if (*e.what()) std::fprintf(stderr, "thawline-player: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "thawline-player");
        return 1;
    }
}
