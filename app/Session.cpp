#include "app/Session.h"

#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/frontend/FontLocator.h"
#include "engine/json/Serializer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/FrameCommit.h"
#include "game/board/wiring/BoardSandbox.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/services/analytics/AnalyticsSettings.h"

namespace app {
namespace {

namespace fs = std::filesystem;

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

// The content folder is there and its root data reads; the asset database names a faulty file.
std::shared_ptr<eng::assets::AssetDatabase> CheckedContent() {
    const fs::path root = eng::assets::AssetDatabase::DefaultContentRoot();
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        throw StartupError("no content folder at " + root.string() +
                           " (run the game from its build, or set THAW_CONTENT_ROOT to its content folder)");
    auto assets = std::make_shared<eng::assets::AssetDatabase>(root);
    // Each fault below is one error line of the asset database, naming the file.
    if (!game::ConfigLoader::Load<game::LocationSceneSettings>(*assets, game::LocationSceneSettings::Address))
        throw StartupError("");
    // A labels file that does not read has named itself; one that reads but lists no board says so here.
    if (assets->AddressesWithLabel("board_config").empty())
        throw StartupError((root / "labels.json").string() + ": the label \"board_config\" lists no board");
    return assets;
}

// The data folder exists (made when missing) and takes a new file. One that takes none but holds
// saved progress is played from: the storage loads it and says once that nothing will be saved.
fs::path CheckedDataDir(const Options& options) {
    fs::path dir;
    try {
        dir = eng::ResolveDataDir(options.dataDir);
    } catch (const std::runtime_error&) {
        throw StartupError(""); // the data dir's own error line says why
    }
    const std::string progress = eng::SqliteStorage::FileName;
    for (const std::string& name : {progress, progress + "-wal", progress + "-shm", progress + "-journal",
                                    std::string(eng::sdk::JsonLinesSdkCallSink::FileName),
                                    std::string(game::AnalyticsSettings::FileName)})
        if (const auto fault = eng::DataFileFault(dir, name)) throw StartupError(*fault + "; the run ends");
    const fs::path probe = dir / ".thawline-write-check";
    bool writable = false;
    {
        std::ofstream out(probe);
        writable = out && (out << "ok") && out.flush();
    }
    std::error_code ec;
    fs::remove(probe, ec);
    if (!writable && !fs::is_regular_file(dir / eng::SqliteStorage::FileName, ec))
        throw StartupError("the data folder " + dir.string() + " cannot be written (pass --data-dir DIR)");
    return dir;
}

// The folder of the tutorial steps' pictures exists (made when missing).
fs::path CheckedScreenshotFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        throw StartupError("the screenshot folder " + folder + " cannot be made");
    return folder;
}

std::vector<eng::ReplayAction> CheckedReplay(const Options& options) {
    if (!options.input) return {};
    std::error_code ec;
    if (fs::exists(*options.input, ec) && !fs::is_regular_file(*options.input, ec))
        throw StartupError("--input " + *options.input + " is not a regular file");
    auto actions = eng::InputReplay::Load(*options.input);
    if (!actions) throw StartupError(""); // the replay's error line names the file and the entry
    return std::move(*actions);
}

// --scene: the named scene in place of the game's bootstrap.
eng::async::Task<> LoadScene(eng::SceneManager* manager, std::string name) {
    auto load = manager->LoadSceneAsync(std::move(name));
    eng::Scene* scene = co_await load;
    if (scene) manager->SetActiveScene(scene);
}

} // namespace

std::string WindowFont(const Options& options) {
    const eng::frontend::FontLookup font = eng::frontend::LocateFont(options.font);
    if (!font.path) throw StartupError(font.error);
    if (auto error = eng::frontend::CheckFontOpens(*font.path)) throw StartupError(*error);
    return *font.path;
}

Session::Session(const Options& options) {
    if (options.headless && options.font) (void)WindowFont(options);
    auto assets = CheckedContent();
    std::vector<eng::ReplayAction> actions = CheckedReplay(options);
    dataDir = CheckedDataDir(options);
    const std::optional<fs::path> shotFolder =
        options.tutorialScreenshots ? std::optional(CheckedScreenshotFolder(*options.tutorialScreenshots))
                                    : std::nullopt;

    _seed = options.seed ? *options.seed : EntropySeed();
    eng::Random::Shared().Seed(_seed);
    eng::Guid::SeedGenerator(_seed);

    storage = std::make_shared<eng::SqliteStorage>(dataDir);
    sink = std::make_shared<eng::sdk::JsonLinesSdkCallSink>(dataDir / "analytics.jsonl");
    if (shotFolder)
        tutorialScreenshots = std::make_shared<TutorialScreenshots>(
            *shotFolder, sink, [this] { return app.Time().unscaledTime; });
    sdks = tutorialScreenshots ? std::make_unique<eng::sdk::StandInSdks>(tutorialScreenshots)
                               : std::make_unique<eng::sdk::StandInSdks>(sink);
    flushOnQuit = app.QuitSignal().Connect([this] { storage->Save(); });
    commitChanges = eng::CommitChanges(app, storage);
    glyphs = assets->Load<eng::frontend::SpriteGlyphs>(eng::frontend::SpriteGlyphs::Address);
    game::GameEnvironment environment;
    environment.storage = storage;
    environment.assets = assets;
    environment.sdks = std::make_shared<eng::sdk::SdkSet>(sdks->Set());
    environment.analyticsSettings =
        std::make_shared<game::AnalyticsSettings>(game::AnalyticsSettings::Load(dataDir));
    if (options.scene) {
        game::RegisterBoardSandbox(environment.storage, environment.assets);
        _sandbox = true;
    }
    game = std::make_unique<game::Game>(scenes, std::move(environment));
    if (options.scene && !eng::SceneRegistry::Has(*options.scene)) {
        std::string known;
        for (const std::string& name : eng::SceneRegistry::Names())
            if (name != game::Game::BootstrapSceneName) known += (known.empty() ? "" : ", ") + name;
        game.reset();
        game::UnregisterBoardSandbox();
        _sandbox = false;
        throw StartupError("there is no scene '" + *options.scene + "' (scenes: " + known + ")");
    }
    eng::Log::Info("Random seed {0} (--seed {0} repeats this run's draws)", _seed);
    if (options.scene)
        eng::async::Forget(LoadScene(&scenes, *options.scene));
    else
        game->Start();
    replay = std::make_unique<eng::InputReplay>(app, std::move(actions));
    if (tutorialScreenshots)
        replay->SetPictureTaker([shots = tutorialScreenshots](const std::string& name) { shots->Ask(name); });
}

Session::~Session() {
    replay.reset();
    game.reset();
    if (_sandbox) game::UnregisterBoardSandbox();
}

void Session::Leave() {
    app.RaiseFocus(false);
    app.RaisePause(true);
    app.Quit();
    storage->Save(); // also when the run was quit before (a signal, the window's close)
}

} // namespace app
