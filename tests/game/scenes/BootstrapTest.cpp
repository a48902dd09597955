/*
 * Starts the game over a test fixture, steps it frame by frame, and checks the way from launch to
 * a shown location and from one location to the next. Each test prepares the stored privacy flag
 * or the content directory before the start, because the start-up sequence reads them. After that
 * a test only steps frames, clicks the popup or sets a location key, and reads the results from
 * the scene list, the storage and the overlay canvas. Frames are the only clock here, so the frame
 * counts in the checks follow the waits and the fade of the bootstrap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/bootstrap/LocationSwitchHandler.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Looks only at the root objects of the bootstrap scene. Null means either that the scene is not
// there or that no root carries the popup, so the tests first see the popup and only then read a
// null as its destruction.
PrivacyPopupController* Popup(test::GameFixture& f) {
    eng::Scene* scene = f.scenes.GetSceneByName(Game::BootstrapSceneName);
    if (!scene) return nullptr;
    for (eng::GameObject* root : scene->RootObjects())
        if (auto* p = root->GetComponent<PrivacyPopupController>()) return p;
    return nullptr;
}

// Compares whole names against all calls the sink holds, so false means that the event has not
// been sent up to this frame.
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
    f.memory->SimulateCrash(); // the hash was flushed at once
    // If the hash had not reached the flushed state, the crash would drop the key and this read
    // would give the fallback instead of the value read before.
    EXPECT_EQ(f.storage->GetInt(TB::HashKey, 999999), hash);

    PrivacyPopupController* popup = Popup(f);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    // Nobody touches the popup for 30 frames. Neither the stored flag nor the location load nor
    // the launch event may come from waiting alone.
    f.Frames(30);
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 0);
    EXPECT_EQ(f.scenes.GetSceneByName("Location-1"), nullptr);
    EXPECT_FALSE(Sent(f, "application_launch"));

    // The time of the last click is shared by all buttons and outlives a game, so a click in an
    // earlier test could make the debounce swallow this one.
    Button::SetLastClickTime(Button::NeverClicked);
    popup->closeButton->ProcessClick();
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 0) << "the popup fades out first";
    // The flag is still 0 right after the click and is written once the popup has faded out, which
    // these 15 frames cover.
    f.Frames(15);
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 1);
    f.memory->SimulateCrash(); // the acceptance was flushed at once
    EXPECT_EQ(f.storage->GetInt(TB::PrivacyKey, 0), 1);

    f.Frames(3);
    EXPECT_EQ(Popup(f), nullptr);
    EXPECT_TRUE(Sent(f, "launch_first_time"));
    EXPECT_TRUE(Sent(f, "application_launch"));

    // Load (a frame or two), 20 frames, then a one-second fade.
    f.Frames(25);
    // The scene is loaded and active by now, but the overlay still covers it: the fade comes after
    // the 20 frames of waiting.
    ASSERT_NE(f.scenes.GetSceneByName("Location-1"), nullptr);
    EXPECT_EQ(tb->LastLocationScene(), f.scenes.GetSceneByName("Location-1"));
    EXPECT_EQ(&f.scenes.ActiveScene(), tb->LastLocationScene());
    EXPECT_TRUE(tb->overlayCanvas->gameObject().ActiveSelf());
    // At 60 frames a second the one-second fade takes about 60 frames, so 65 reach its end
    // whatever part of it has already run.
    f.Frames(65);
    EXPECT_FALSE(tb->overlayCanvas->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(tb->overlayCanvas->Alpha(), 0);
    EXPECT_EQ(log.Errors(), 0u);

    // A later launch keeps the hash.
    const auto storage = f.storage;
    // The first game is gone before the second one starts over the same storage, so the two never
    // run side by side.
    f.game.reset();
    test::GameFixture second(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
    second.game->Start();
    second.Frames(3);
    EXPECT_EQ(second.storage->GetInt(TB::HashKey, 999999), hash);
}

TEST(BootstrapTest, AnAcceptedPolicyNeverShowsThePopupButStillDestroysIt) {
    test::GameFixture f;
    // Set before the start, since a missing flag would send the start-up down the path that waits
    // for the click.
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    f.Frames(1);
    PrivacyPopupController* popup = Popup(f);
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    // The popup still exists after the first frame, which gives the test the chance to listen
    // before the frames in which it is destroyed.
    auto sub = popup->OnPopupStartShowing().Subscribe([&](IPopup*) { ++shown; });
    f.Frames(4);
    EXPECT_EQ(Popup(f), nullptr);
    EXPECT_EQ(shown, 0);
    f.Frames(90);
    EXPECT_NE(f.scenes.GetSceneByName("Location-1"), nullptr);
}

namespace {

// The real content with other location scene settings.
class SceneSettingsContent {
public:
    // Copies the whole content to a directory named after the process and replaces one settings
    // file in it. The name is the same for each instance of a process, so only one may live at a
    // time. Clearing the directory first removes what an aborted run with the same process id left
    // behind.
    explicit SceneSettingsContent(const std::string& settings) {
        root = std::filesystem::temp_directory_path() / ("thaw-bootstrap-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(eng::assets::AssetDatabase::DefaultContentRoot(), root,
                              std::filesystem::copy_options::recursive);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a fixture can read the file.
        std::ofstream(root / "common/LocationSceneSettings.json", std::ios::trunc) << settings;
    }
    // Declare the content before the fixture that reads it. Locals are destroyed in reverse order,
    // so the game then goes before its files do.
    ~SceneSettingsContent() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

// Content with two locations, each its own scene.
class TwoLocations : public SceneSettingsContent {
public:
    TwoLocations()
        : SceneSettingsContent(R"({"$asset":"LocationSceneSettings",
            "locationAssociation":[{"locationKey":"location-1","sceneName":"Location-1"},
                                   {"locationKey":"location-2","sceneName":"Location-2"}],
            "defaultLocation":"location-1"})") {}
};

} // namespace

TEST(BootstrapTest, ALaterLocationSwapsTheScenesBehindTheOverlay) {
    TwoLocations content;
    test::GameFixture f(content.root);
    int disposed = 0;
    // The second location is a bare scene with one root that carries a scene context. It is
    // registered before the game starts and taken out again at the end, because the registry is
    // not part of the fixture.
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
    // Neither request may start a swap: location-9 has no entry in the settings and location-1 is
    // the one already shown.
    setter->SetLocation("location-9");
    setter->SetLocation("location-1");
    f.Frames(10);
    EXPECT_EQ(disposed, 0);

    setter->SetLocation("location-2");
    // One frame is enough for the opaque overlay and the end of the old context. The scenes
    // themselves are swapped later, behind the overlay.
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

TEST(BootstrapTest, ALocationSwapWaitsFiveFramesBeforeTheUnloadAndTwentyAfterTheLoad) {
    TwoLocations content;
    test::GameFixture f(content.root);
    eng::test::ScopedScene second("Location-2", [](eng::Scene& scene) {
        scene.CreateRoot("LocationContext").AddComponent<eng::di::SceneContext>();
    });
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    f.Frames(100);
    TB* tb = f.game->Bootstrap();
    ASSERT_NE(f.scenes.GetSceneByName("Location-1"), nullptr);

    // Frame by frame from the switch: when the old context goes, the old scene goes, the new scene
    // is there and the new scene is the active one.
    tb->context->GetContainer()->Resolve<ILocationSetHandler>()->SetLocation("location-2");
    // -1 means not seen yet. Each variable takes the first frame in which its condition holds and
    // is then left alone.
    int contextGone = -1, unloaded = -1, loaded = -1, active = -1;
    eng::Scene* first = f.scenes.GetSceneByName("Location-1");
    // The reference compares equal to null once the object is destroyed, where a raw pointer would
    // dangle.
    eng::ObjectRef<eng::GameObject> firstContext(first->RootObjects().front());
    for (int frame = 1; frame <= 60 && active < 0; ++frame) {
        f.Frames(1);
        if (contextGone < 0 && firstContext == nullptr) contextGone = frame;
        if (unloaded < 0 && !f.scenes.GetSceneByName("Location-1")) unloaded = frame;
        eng::Scene* next = f.scenes.GetSceneByName("Location-2");
        if (loaded < 0 && next) loaded = frame;
        if (active < 0 && next && &f.scenes.ActiveScene() == next) active = frame;
    }
    // These stop the test before it computes with a -1. The load needs no check of its own: the
    // new scene can only be active when it is found, and the same pass has then set its load
    // frame.
    ASSERT_GT(contextGone, 0);
    ASSERT_GT(active, 0);
    // The waits count the frames' update pumps, the first being that of the frame the wait starts
    // in. The switch comes between frames: the old context goes at the end of frame 1, the five
    // frames are 1 to 5, and the unload started in frame 5 is done in frame 6.
    EXPECT_EQ(contextGone, 1);
    EXPECT_EQ(unloaded, 5 + 1);
    // The load completes before the update pump of its frame: the twenty frames are that frame
    // and the nineteen after it.
    EXPECT_EQ(active - loaded, 20 - 1);
    EXPECT_TRUE(tb->overlayCanvas->gameObject().ActiveSelf()) << "the fade starts then";
}

TEST(BootstrapTest, ALocationThatCannotLoadStaysBehindTheOverlayWithAnError) {
    struct Case {
        const char* name;
        const char* settings;
        const char* errorLine;
    };
    const Case cases[] = {
        {"a scene that is not there",
         R"({"$asset":"LocationSceneSettings",
             "locationAssociation":[{"locationKey":"location-1","sceneName":"Location-404"}],
             "defaultLocation":"location-1"})",
         "the scene 'Location-404'"},
        {"a key without a scene",
         R"({"$asset":"LocationSceneSettings",
             "locationAssociation":[{"locationKey":"location-1","sceneName":"Location-1"}],
             "defaultLocation":"location-9"})",
         "'defaultLocation' names no entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSettingsContent content(c.settings);
        eng::test::LogCapture log;
        test::GameFixture f(content.root);
        f.storage->SetInt(TB::PrivacyKey, 1);
        f.game->Start();
        // Longer than a normal load, wait and fade together, so an overlay that is still opaque is
        // there to stay and not just late.
        f.Frames(120);
        TB* tb = f.game->Bootstrap();
        ASSERT_NE(tb, nullptr);
        EXPECT_EQ(tb->LastLocationScene(), nullptr);
        EXPECT_TRUE(tb->overlayCanvas->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(tb->overlayCanvas->Alpha(), 1) << "not faded out over nothing";
        ASSERT_TRUE(tb->overlayErrorText->gameObject().ActiveSelf());
        // The start-up check of the designer data finds it before any load: its line is the text.
        EXPECT_EQ(tb->overlayErrorText->GetText(), f.game->StartupError());
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.errorLine));
    }
}

TEST(BootstrapTest, LocationLoadsRunOneAtATimeAndTheLastKeyWins) {
    // Keys asked for while a load runs: each is asked `frames` frames after the one before.
    struct Request {
        int frames;
        const char* key;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        const char* endScene;
        int contextsDestroyed; // location contexts destroyed on the way (one per finished swap)
    };
    // The destroyed contexts follow from the finished swaps. Going back to location-1 destroys the
    // first context and then that of location-2, which makes 2. In the last case the final key is
    // the one already loading, so there is a single swap and only the first context goes.
    const Case cases[] = {
        {"back early in the load", {{0, "location-2"}, {3, "location-1"}}, "Location-1", 2},
        {"back late in the load", {{0, "location-2"}, {12, "location-1"}}, "Location-1", 2},
        {"back and forth: the loading key again is dropped",
         {{0, "location-2"}, {3, "location-1"}, {2, "location-2"}},
         "Location-2",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::LogCapture log;
        test::GameFixture f;
        ASSERT_NE(f.StartOnLocation(), nullptr);
        TB* tb = f.game->Bootstrap();
        auto setter = tb->context->GetContainer()->Resolve<ILocationSetHandler>();
        // Every location context that comes up is watched until it goes.
        int destroyed = 0;
        // Remembers the watched contexts, so that polling after each frame does not register a
        // second callback on the same object and count its end twice.
        std::vector<eng::ObjectRef<eng::GameObject>> seen;
        std::vector<eng::async::CancellationRegistration> watches;
        auto watch = [&] {
            for (eng::Scene* scene : f.scenes.Scenes()) {
                // With a start position of 0, rfind only matches at the beginning, so this is a
                // test for the prefix.
                if (scene->Name().rfind("Location-", 0) != 0) continue;
                for (eng::GameObject* root : scene->RootObjects()) {
                    if (!root->GetComponent<eng::di::SceneContext>()) continue;
                    if (std::any_of(seen.begin(), seen.end(), [&](const auto& ref) { return ref == root; }))
                        continue;
                    seen.emplace_back(root);
                    watches.push_back(root->DestroyToken().Register([&] { ++destroyed; }));
                }
            }
        };
        for (const Request& r : c.requests) {
            for (int frame = 0; frame < r.frames; ++frame) {
                f.Frames(1);
                watch();
            }
            // Needed for a request after 0 frames, where the loop above does not run. Without it
            // the first context would go in the next frame before it was ever watched, and the
            // count would be one short.
            watch();
            setter->SetLocation(r.key);
        }
        // Leaves room for two complete swaps, each with its waits, its load and its fade.
        for (int frame = 0; frame < 400; ++frame) {
            f.Frames(1);
            watch();
        }
        int locationScenes = 0;
        for (eng::Scene* scene : f.scenes.Scenes())
            if (scene->Name().rfind("Location-", 0) == 0) ++locationScenes;
        EXPECT_EQ(locationScenes, 1);
        ASSERT_NE(f.scenes.GetSceneByName(c.endScene), nullptr);
        EXPECT_NE(f.LocationContainer(c.endScene), nullptr);
        EXPECT_EQ(tb->LastLocationScene(), f.scenes.GetSceneByName(c.endScene));
        EXPECT_EQ(&f.scenes.ActiveScene(), tb->LastLocationScene());
        EXPECT_FALSE(tb->overlayCanvas->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(tb->overlayCanvas->Alpha(), 0);
        EXPECT_EQ(destroyed, c.contextsDestroyed);
        EXPECT_EQ(log.Errors(), 0u);
    }
}
