#include "game/scenes/Game.h"

#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "game/board/model/GemInstaller.h"
#include "game/board/model/ZelInstaller.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/data/DataMangerInstaller.h"
#include "game/foundation/events/EventBusInstaller.h"
#include "game/foundation/features/AvailableFeaturesInstaller.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "game/foundation/time/DeltaTimeProvider.h"
#include "game/gui/cameras/SingleCameraInstaller.h"
#include "game/gui/manager/GuiManagerInstaller.h"
#include "game/scenes/GuiComposition.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/StartupContent.h"
#include "game/services/analytics/AnalyticsModuleInstaller.h"
#include "game/services/audio/SoundConfigInstaller.h"

namespace game {
namespace {

// The platform's services, handed to the game as instances.
class EnvironmentInstaller final : public eng::di::Installer {
public:
    explicit EnvironmentInstaller(const GameEnvironment& environment) : _environment(environment) {}
    void InstallBindings(eng::di::Container& container) override {
        container.BindInstance(_environment.storage);
        container.BindInstance(_environment.assets);
        container.BindInstance(_environment.sdks);
        container.BindInstance(_environment.analyticsSettings);
    }

private:
    const GameEnvironment& _environment;
};

// What the running application gives every context: the device's wall clock, the frame time (and
// the scaled delta time provider over it) and the run's random generator (the one a given seed repeats). The
// game reads them only through these; a location scene binds its own delta time provider, clock and random
// service over them.
class RunInstaller final : public eng::di::Installer {
public:
    explicit RunInstaller(eng::App& app) : _app(app) {}
    void InstallBindings(eng::di::Container& container) override {
        container.BindInstance(std::shared_ptr<const eng::Clock>(_app.ClockPtr()));
        // The App outlives the game: the frame time is handed out without being owned.
        container.BindInstance(
            std::shared_ptr<const eng::FrameTime>(std::shared_ptr<const eng::FrameTime>(), &_app.Time()));
        container.Bind<DeltaTimeProvider>()
            .As<IDeltaTimeProvider, IDeterminatedDeltaTimeProvider>()
            .AsSingle();
        container.BindInstance(std::make_shared<GeneratorRandomService>(eng::Random::Shared()))
            .As<IRandomService>();
    }

private:
    eng::App& _app;
};

class AnalyticsInstaller final : public eng::di::Installer {
public:
    void InstallBindings(eng::di::Container& container) override {
        AnalyticsModuleInstaller::Install(container);
    }
};

eng::async::Task<> LoadBootstrap(eng::SceneManager* scenes) {
    auto load = scenes->LoadSceneAsync(Game::BootstrapSceneName);
    eng::Scene* scene = co_await load;
    if (scene) scenes->SetActiveScene(scene);
}

} // namespace

Game::Game(eng::SceneManager& scenes, GameEnvironment environment)
    : _scenes(scenes), _environment(std::move(environment)) {
    RegisterScenes(*this);
}

Game::~Game() {
    // The GUI manager is disposed by its container, then its object goes.
    _project.Dispose();
    if (_guiObject) eng::Destroy(_guiObject.Get());
    UnregisterScenes();
}

void Game::Start() {
    _startupError = StartupContent::Check(*_environment.assets);
    _project.AddInstaller(std::make_shared<EnvironmentInstaller>(_environment));
    _project.AddInstaller(std::make_shared<RunInstaller>(_scenes.GetApp()));
    _project.AddInstaller(std::make_shared<EventBusInstaller>());
    _project.AddInstaller(std::make_shared<DataMangerInstaller>());
    _project.AddInstaller(std::make_shared<AvailableFeaturesInstaller>());
    // The sound and music switches outlast every location; the location scene's mixers follow them.
    _project.AddInstaller(std::make_shared<SoundConfigInstaller>());
    _project.AddInstaller(std::make_shared<AnalyticsInstaller>());
    _project.AddInstaller(std::make_shared<ZelInstaller>());
    _project.AddInstaller(std::make_shared<GemInstaller>());
    _project.AddInstaller(std::make_shared<SingleCameraInstaller>());
    std::shared_ptr<GuiManagerInstaller> gui =
        BuildGuiManager(_scenes.PersistentScene(), *_environment.assets);
    _guiObject = &gui->guiManager->gameObject();
    _project.AddInstaller(std::move(gui));
    _project.Run();
    eng::async::Forget(LoadBootstrap(&_scenes));
}

TB* Game::Bootstrap() const {
    eng::Scene* scene = _scenes.GetSceneByName(BootstrapSceneName);
    if (!scene) return nullptr;
    for (eng::GameObject* root : scene->RootObjects())
        if (TB* tb = root->GetComponent<TB>()) return tb;
    return nullptr;
}

} // namespace game
