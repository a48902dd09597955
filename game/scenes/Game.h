#pragma once
// The game as one object: the application-wide services on the project context, the registered
// scenes, and the bootstrap scene that starts everything.
//
//   game::Game game(app, scenes, environment);
//   game.Start();            // loads the bootstrap scene; TB takes over from there
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sdk/SdkSet.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/audio/SoundMixers.h"

namespace eng {
class SceneManager;
}

namespace game {

class TB;

// What the platform hands the game.
struct GameEnvironment {
    std::shared_ptr<eng::KeyValueStorage> storage;
    std::shared_ptr<eng::assets::AssetDatabase> assets;
    std::shared_ptr<eng::sdk::SdkSet> sdks;
    std::shared_ptr<AnalyticsSettings> analyticsSettings;
};

class Game {
public:
    static constexpr const char* BootstrapSceneName = "Bootstrap";

    Game(eng::SceneManager& scenes, GameEnvironment environment);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Checks the designer data the game needs, runs the project context and loads the bootstrap
    // scene (done on a later frame). When the data cannot be used the bootstrap scene only shows
    // StartupError() on its overlay.
    void Start();
    // Empty, or the first error line of the start-up check of the designer data.
    [[nodiscard]] const std::string& StartupError() const { return _startupError; }

    [[nodiscard]] eng::di::ProjectContext& Project() { return _project; }
    [[nodiscard]] const GameEnvironment& Environment() const { return _environment; }
    // The mixers every location and template plays through.
    [[nodiscard]] const SoundMixers& Mixers() const { return _mixers; }
    // The bootstrap component once its scene is loaded, else null.
    [[nodiscard]] TB* Bootstrap() const;

private:
    eng::SceneManager& _scenes;
    GameEnvironment _environment;
    SoundMixers _mixers = SoundMixers::Create();
    eng::di::ProjectContext _project;
    // The GUI manager's persistent object, made with the project context.
    eng::ObjectRef<eng::GameObject> _guiObject;
    std::string _startupError;
};

} // namespace game
