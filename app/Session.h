#pragma once
// One run of the game: the checks a command line must pass before any frame, then everything the
// run holds, made in order and torn down in reverse (the app's frame loop, the device storage, the
// SDK sinks, the scenes and the game, or the scene named by --scene in place of the bootstrap).
//
//   app::Session session(options);   // throws StartupError: nothing was started
//   session.app.Step(dt); ...
//   session.Leave();
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TutorialScreenshots.h"
#include "engine/core/App.h"
#include "engine/core/Signal.h"
#include "engine/frontend/SpriteGlyphs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/JsonLinesSdkCallSink.h"
#include "engine/sdk/StandInSdks.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/InputReplay.h"
#include "game/scenes/Game.h"

namespace app {

// A run that cannot start. The message is one line for the player ("" when the line was already
// written to the log by the part that found the fault).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Session {
public:
    // Checks the run's files, folders and scene, seeds the random draws, then composes the game.
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The player leaves the game: as a phone does with an application it closes, the game first
    // loses the focus and goes to the background (which saves the settlement), then quits.
    void Leave();

    // The seed of this run's random draws (--seed, else taken from the system's entropy).
    [[nodiscard]] uint64_t Seed() const { return _seed; }

    std::filesystem::path dataDir;
    std::shared_ptr<eng::SqliteStorage> storage;
    std::shared_ptr<eng::sdk::JsonLinesSdkCallSink> sink;
    std::unique_ptr<eng::sdk::StandInSdks> sdks;
    eng::App app;
    // --tutorial-screenshots: the pictures due at the tutorial steps; null otherwise.
    std::shared_ptr<TutorialScreenshots> tutorialScreenshots;
    eng::Connection flushOnQuit;
    eng::Connection commitChanges;
    eng::SceneManager scenes{app};
    std::unique_ptr<game::Game> game;
    std::unique_ptr<eng::InputReplay> replay;
    // The sprites' pictures for the window; null when the content has none (labelled boxes).
    std::shared_ptr<const eng::frontend::SpriteGlyphs> glyphs;

private:
    uint64_t _seed = 0;
    bool _sandbox = false;
};

// The font the window draws with, checked to open; StartupError when there is none.
[[nodiscard]] std::string WindowFont(const Options& options);

} // namespace app
