#include <gtest/gtest.h>

#include <fstream>

#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "game/foundation/bootstrap/LocationSwitchHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

PrivacyPopupController* Popup(test::GameFixture& f) {
    eng::Scene* scene = f.scenes.GetSceneByName(Game::BootstrapSceneName);
    if (!scene) return nullptr;
    for (eng::GameObject* root : scene->RootObjects())
        if (auto* p = root->GetComponent<PrivacyPopupController>()) return p;
    return nullptr;
}

bool Sent(const test::GameFixture& f, const std::string& event) {
    for (const auto& call : f.sink->Calls())
        if (call.name == event) return true;
    return false;
}

} // namespace

TEST(BootstrapTest, FirstLaunchWaitsForThePrivacyAcceptanceThenLoadsTheLocation) {
    eng::test::LogCapture log;
    test::GameFixture f;
    f.game->Start();
    f.Frames(3);
    TB* tb = f.game->Bootstrap();
    ASSERT_NE(tb, nullptr);
    const int hash = f.storage->GetInt(TB::HashKey, 999999);
    EXPECT_GE(hash, TB::HashMin);
    EXPECT_LT(hash, TB::HashMaxExclusive);
    EXPECT_EQ(f.memory->FlushCount(), 1u);

    PrivacyPopupController* popup = Popup(f);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    f.Frames(30);
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 0);
    EXPECT_EQ(f.scenes.GetSceneByName("Location-1"), nullptr);
    EXPECT_FALSE(Sent(f, "application_launch"));

    popup->closeButton->Click();
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 1);
    f.memory->SimulateCrash();  // the acceptance was flushed at once
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 1);

    f.Frames(3);
    EXPECT_EQ(Popup(f), nullptr);
    EXPECT_TRUE(Sent(f, "launch_first_time"));
    EXPECT_TRUE(Sent(f, "application_launch"));

    // Load (a frame or two), 20 frames, then a one-second fade.
    f.Frames(25);
    ASSERT_NE(f.scenes.GetSceneByName("Location-1"), nullptr);
    EXPECT_EQ(tb->LastLocationScene(), f.scenes.GetSceneByName("Location-1"));
    EXPECT_EQ(&f.scenes.ActiveScene(), tb->LastLocationScene());
    EXPECT_TRUE(tb->overlayCanvas->gameObject().ActiveSelf());
    f.Frames(65);
    EXPECT_FALSE(tb->overlayCanvas->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(tb->overlayCanvas->Alpha(), 0);
    EXPECT_EQ(log.Errors(), 0u);

    // A later launch keeps the hash.
    const auto storage = f.storage;
    f.game.reset();
    test::GameFixture second(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
    second.game->Start();
    second.Frames(3);
    EXPECT_EQ(second.storage->GetInt(TB::HashKey, 999999), hash);
}

TEST(BootstrapTest, AnAcceptedPolicyNeverShowsThePopupButStillDestroysIt) {
    test::GameFixture f;
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    f.Frames(1);
    PrivacyPopupController* popup = Popup(f);
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    auto sub = popup->OnPopupStartShowing().Subscribe([&](IPopup*) { ++shown; });
    f.Frames(4);
    EXPECT_EQ(Popup(f), nullptr);
    EXPECT_EQ(shown, 0);
    f.Frames(90);
    EXPECT_NE(f.scenes.GetSceneByName("Location-1"), nullptr);
}

namespace {

// Content with two locations, each its own scene.
class TwoLocations {
public:
    TwoLocations() {
        root = std::filesystem::temp_directory_path() / ("thaw-bootstrap-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(eng::assets::AssetDatabase::DefaultContentRoot(), root,
                              std::filesystem::copy_options::recursive);
        std::ofstream(root / "common/LocationSceneSettings.json", std::ios::trunc) << R"({"$asset":"LocationSceneSettings",
            "locationAssociation":[{"locationKey":"location-1","sceneName":"Location-1"},
                                   {"locationKey":"location-2","sceneName":"Location-2"}],
            "defaultLocation":"location-1"})";
    }
    ~TwoLocations() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

} // namespace

TEST(BootstrapTest, ALaterLocationSwapsTheScenesBehindTheOverlay) {
    TwoLocations content;
    test::GameFixture f(content.root);
    int disposed = 0;
    eng::SceneRegistry::Register("Location-2", [](eng::Scene& scene) {
        scene.CreateRoot("LocationContext").AddComponent<eng::di::SceneContext>();
    });
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    f.Frames(100);
    TB* tb = f.game->Bootstrap();
    eng::Scene* first = f.scenes.GetSceneByName("Location-1");
    ASSERT_NE(first, nullptr);
    auto* firstContext = first->RootObjects().front()->GetComponent<eng::di::SceneContext>();
    auto sub = firstContext->gameObject().DestroyToken().Register([&] { ++disposed; });

    auto setter = tb->context->GetContainer()->Resolve<ILocationSetHandler>();
    setter->SetLocation("location-9");
    setter->SetLocation("location-1");
    f.Frames(10);
    EXPECT_EQ(disposed, 0);

    setter->SetLocation("location-2");
    f.Frames(1);
    EXPECT_TRUE(tb->overlayCanvas->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(tb->overlayCanvas->Alpha(), 1);
    EXPECT_EQ(disposed, 1);
    f.Frames(100);
    EXPECT_EQ(f.scenes.GetSceneByName("Location-1"), nullptr);
    ASSERT_NE(f.scenes.GetSceneByName("Location-2"), nullptr);
    EXPECT_EQ(tb->LastLocationScene(), f.scenes.GetSceneByName("Location-2"));
    EXPECT_FALSE(tb->overlayCanvas->gameObject().ActiveSelf());
    EXPECT_EQ(f.storage->GetString(LocationSwitchHandler::Key), "location-2");
    eng::SceneRegistry::Unregister("Location-2");
}
