#pragma once
// The whole game over device storage (memory unless given) and stand-in SDKs, with frames driven by hand.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SdkCallSink.h"
#include "engine/sdk/StandInSdks.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/scenes/Game.h"
#include "game/services/analytics/AnalyticsService.h"
#include "tests/support/InputLockTestUtil.h"
#include "tests/support/TestApp.h"
#include "tests/support/TutorialPasses.h"

namespace game::test {

class GameFixture {
public:
    explicit GameFixture(
        std::filesystem::path contentRoot = eng::assets::AssetDatabase::DefaultContentRoot(),
        std::shared_ptr<eng::KeyValueStorage> device = std::make_shared<eng::MemoryStorage>())
        : storage(std::move(device)), memory(std::dynamic_pointer_cast<eng::MemoryStorage>(storage)),
          scenes(t.app()) {
        AnalyticsService::ResetForTests();
        // Each fixture is a new run of the game.
        InputEventSystemLockerTestAccess::ForgetRun();
        sdks = std::make_unique<eng::sdk::StandInSdks>(sink);
        GameEnvironment environment;
        // The tutorials lead a fresh install and hold the settlement still; the tests of other
        // parts start past them unless they ask for a fresh start (FreshTutorials) or set passes.
        if (!storage->HasKey(PassedTutorialsKey)) storage->SetString(PassedTutorialsKey, PastTheTutorials);
        environment.storage = storage;
        environment.assets = std::make_shared<eng::assets::AssetDatabase>(std::move(contentRoot));
        environment.sdks = std::make_shared<eng::sdk::SdkSet>(sdks->Set());
        environment.analyticsSettings = std::make_shared<AnalyticsSettings>();
        game = std::make_unique<Game>(scenes, std::move(environment));
    }
    ~GameFixture() {
        game.reset();
        AnalyticsService::ResetForTests();
    }

    void Frames(int n) { t.Frames(n); }

    // The device as a fresh install has it: no tutorial passed.
    void FreshTutorials() { storage->DeleteKey(PassedTutorialsKey); }

    // A start after the privacy policy was accepted, run until the location is loaded; the
    // location's container, or null when it did not load.
    eng::di::Container* StartOnLocation() {
        storage->SetInt(TB::PrivacyKey, 1);
        game->Start();
        Frames(100);
        return LocationContainer();
    }

    // The container of a loaded location scene's context, null while the scene is not loaded.
    [[nodiscard]] eng::di::Container* LocationContainer(const std::string& sceneName = "Location-1") const {
        eng::Scene* scene = scenes.GetSceneByName(sceneName);
        if (!scene) return nullptr;
        for (eng::GameObject* root : scene->RootObjects())
            if (auto* context = root->GetComponent<eng::di::SceneContext>()) return context->GetContainer();
        return nullptr;
    }

    std::shared_ptr<eng::KeyValueStorage> storage;
    // The same storage when it is a memory one (the default), else null.
    std::shared_ptr<eng::MemoryStorage> memory;
    std::shared_ptr<eng::sdk::MemorySdkCallSink> sink = std::make_shared<eng::sdk::MemorySdkCallSink>();
    std::unique_ptr<eng::sdk::StandInSdks> sdks;
    eng::test::TestApp t;
    eng::SceneManager scenes;
    std::unique_ptr<Game> game;
};

} // namespace game::test
