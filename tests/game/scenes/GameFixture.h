#pragma once
// The whole game over memory storage and stand-in SDKs, with frames driven by hand.
#include <filesystem>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SdkCallSink.h"
#include "engine/sdk/StandInSdks.h"
#include "engine/storage/MemoryStorage.h"
#include "game/scenes/Game.h"
#include "game/services/analytics/AnalyticsService.h"
#include "tests/support/TestApp.h"

namespace game::test {

class GameFixture {
public:
    explicit GameFixture(std::filesystem::path contentRoot = eng::assets::AssetDatabase::DefaultContentRoot(),
                         std::shared_ptr<eng::MemoryStorage> memory = std::make_shared<eng::MemoryStorage>())
        : storage(std::move(memory)), scenes(t.app()) {
        AnalyticsService::ResetForTests();
        sdks = std::make_unique<eng::sdk::StandInSdks>(sink);
        GameEnvironment environment;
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

    std::shared_ptr<eng::MemoryStorage> storage;
    std::shared_ptr<eng::sdk::MemorySdkCallSink> sink = std::make_shared<eng::sdk::MemorySdkCallSink>();
    std::unique_ptr<eng::sdk::StandInSdks> sdks;
    eng::test::TestApp t;
    eng::SceneManager scenes;
    std::unique_ptr<Game> game;
};

} // namespace game::test
