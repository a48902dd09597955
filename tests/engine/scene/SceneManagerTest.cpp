/*
 * Checks how scenes are loaded, unloaded and kept, and how templates are instantiated. ScopedScene
 * and ScopedTemplate supply a builder under a name, and the tests then ask for that name through
 * the scene manager or Instantiate. Scene requests are queued and carried out in a later frame, so
 * small coroutines await them and note the frame count at which they resume. Templates, in
 * contrast, are built inside the call. Bad names and throwing builders must end in a log entry and
 * a defined result, never in an exception that reaches the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using eng::test::Probe;
using eng::test::ScopedScene;
using eng::test::ScopedTemplate;
using Journal = std::vector<std::string>;

namespace {

// A frame of -1 means the load has not completed, which a null scene alone would not tell.
struct Loaded {
    eng::Scene* scene = nullptr;
    int64_t frame = -1;
};

// The name is taken by value, so the coroutine keeps its own copy across the wait; the manager and
// the record are pointers and must outlive the flow. The frame count is read on resuming, so it
// gives the frame of completion, not of the request.
eng::async::Task<> LoadAndRecord(eng::SceneManager* scenes, std::string name, Loaded* out) {
    eng::Scene* scene = co_await scenes->LoadSceneAsync(std::move(name));
    out->scene = scene;
    out->frame = eng::App::Current().Time().frameCount;
}

eng::async::Task<> UnloadAndRecord(eng::SceneManager* scenes, eng::Scene* scene, int64_t* frame) {
    co_await scenes->UnloadSceneAsync(scene);
    *frame = eng::App::Current().Time().frameCount;
}

struct Speed : eng::Component {
    float value = 0;
    // Keeps what Awake saw in value. With a builder that sets 2.5 it must read 2.5; 0 would mean
    // Awake ran too early, and -1 that it never ran.
    float seenAtAwake = -1;

protected:
    void Awake() override { seenAtAwake = value; }
};

} // namespace

TEST(SceneManagerTest, AdditiveLoadCompletesOnALaterFrameAndTheSceneStartsThatFrame) {
    eng::test::SceneFixture f;
    ScopedScene level("Level", [&](eng::Scene& scene) {
        eng::GameObject& root = scene.CreateRoot("Level root");
        root.AddComponent<Probe>(f.journal, "level");
        // Comes after AddComponent, yet "built" is expected ahead of "level:Awake": components in
        // a loading scene wake once the builder has returned.
        f.journal.push_back("built");
    });
    f.Frame();
    Loaded loaded;
    auto flow = LoadAndRecord(&f.scenes, "Level", &loaded);
    EXPECT_EQ(f.scenes.GetSceneByName("Level"), nullptr);
    EXPECT_TRUE(f.journal.empty());

    f.Frame();
    ASSERT_TRUE(flow.IsCompletedSuccessfully());
    // Requested after frame 1 and completed in frame 2. The scene also gets its Start and Updates
    // in that frame.
    EXPECT_EQ(loaded.frame, 2);
    ASSERT_NE(loaded.scene, nullptr);
    EXPECT_EQ(loaded.scene, f.scenes.GetSceneByName("Level"));
    EXPECT_EQ(loaded.scene->RootObjects().front()->Name(), "Level root");
    EXPECT_EQ(f.journal, (Journal{"built", "level:Awake", "level:OnEnable", "level:Start", "level:Update",
                                  "level:LateUpdate"}));
    EXPECT_EQ(&f.scenes.ActiveScene(), f.scenes.GetSceneByName("Untitled"))
        << "additive loads do not activate";
    EXPECT_TRUE(f.scenes.SetActiveScene(loaded.scene));
    EXPECT_EQ(&f.scenes.ActiveScene(), loaded.scene);
}

TEST(SceneManagerTest, UnloadDestroysTheSceneOnALaterFrame) {
    eng::test::SceneFixture f;
    ScopedScene level("Level", [&](eng::Scene& scene) {
        scene.CreateRoot("a").AddComponent<Probe>(f.journal, "a");
        scene.CreateRoot("b").CreateChild("c").AddComponent<Probe>(f.journal, "c");
    });
    Loaded loaded;
    auto load = LoadAndRecord(&f.scenes, "Level", &loaded);
    f.Frame();
    ASSERT_NE(loaded.scene, nullptr);
    // Makes the scene to be unloaded the active one, so the manager has to choose another.
    f.scenes.SetActiveScene(loaded.scene);
    eng::ObjectRef<Probe> probe = loaded.scene->RootObjects().front()->GetComponent<Probe>();
    f.journal.clear();

    int64_t unloadedAt = -1;
    auto unload = UnloadAndRecord(&f.scenes, loaded.scene, &unloadedAt);
    EXPECT_TRUE(f.journal.empty());
    EXPECT_NE(probe, nullptr);
    f.Frame();
    EXPECT_EQ(unloadedAt, 2);
    // There is no "a:Update", so the unload happens ahead of that frame's Updates. Roots go one
    // after another: "a" is finished before the tree holding "c" begins.
    EXPECT_EQ(f.journal, (Journal{"a:OnDisable", "a:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_TRUE(probe == nullptr);
    EXPECT_EQ(f.scenes.GetSceneByName("Level"), nullptr);
    EXPECT_EQ(&f.scenes.ActiveScene(), f.scenes.GetSceneByName("Untitled")) << "the active scene moved on";
}

TEST(SceneManagerTest, LoadAskedForDuringSceneWorkWaitsForTheNextFrame) {
    eng::test::SceneFixture f;
    ScopedScene first("First", [](eng::Scene&) {});
    ScopedScene second("Second", [](eng::Scene&) {});
    struct Chain {
        static eng::async::Task<> Run(eng::SceneManager* scenes, std::vector<int64_t>* frames) {
            co_await scenes->LoadSceneAsync("First");
            frames->push_back(eng::App::Current().Time().frameCount);
            // Runs as soon as the first load completes, while the manager is still doing that
            // frame's scene work. Serving it at once would give frames 1 and 1; the expected 1 and
            // 2 show that it waits.
            co_await scenes->LoadSceneAsync("Second");
            frames->push_back(eng::App::Current().Time().frameCount);
        }
    };
    std::vector<int64_t> frames;
    auto flow = Chain::Run(&f.scenes, &frames);
    f.Frames(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST(SceneManagerTest, DontDestroyOnLoadKeepsAnObjectAcrossUnloads) {
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    ScopedScene level("Level", [&](eng::Scene& scene) {
        eng::GameObject& keeper = scene.CreateRoot("keeper");
        keeper.AddComponent<Probe>(f.journal, "keeper");
        keeper.CreateChild("child");
    });
    Loaded loaded;
    auto load = LoadAndRecord(&f.scenes, "Level", &loaded);
    f.Frame();
    eng::GameObject* keeper = loaded.scene->RootObjects().front();
    // A child cannot be moved by itself: the call logs a warning and leaves the object where it
    // is. Moving the root below takes its children along.
    f.scenes.DontDestroyOnLoad(keeper->Child(0));
    EXPECT_EQ(log.Warnings(), 1u) << "only roots move";
    f.scenes.DontDestroyOnLoad(*keeper);
    EXPECT_EQ(&keeper->GetScene(), &f.scenes.PersistentScene());
    EXPECT_EQ(&keeper->Child(0).GetScene(), &f.scenes.PersistentScene());
    f.journal.clear();

    auto unload = f.scenes.UnloadSceneAsync(loaded.scene);
    f.Frame();
    EXPECT_TRUE(unload.IsCompleted());
    // No OnDisable and no second Awake: the move and the unload go unnoticed by the component.
    EXPECT_EQ(f.journal, (Journal{"keeper:Update", "keeper:LateUpdate"}));
}

TEST(SceneManagerTest, BadRequestsAreErrorLinesAndCompleteAtOnce) {
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    auto unknown = f.scenes.LoadSceneAsync("Nowhere");
    ASSERT_TRUE(unknown.IsCompletedSuccessfully());
    EXPECT_EQ(unknown.Result(), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "'Nowhere'"));

    EXPECT_TRUE(f.scenes.UnloadSceneAsync(&f.scenes.ActiveScene()).IsCompleted()) << "the last scene stays";
    EXPECT_TRUE(f.scenes.UnloadSceneAsync(&f.scenes.PersistentScene()).IsCompleted());
    EXPECT_TRUE(f.scenes.UnloadSceneAsync(nullptr).IsCompleted());
    // One error for each refused request: the unknown name, the last scene, the persistent scene
    // and null.
    EXPECT_EQ(log.Errors(), 4u);
    f.Frame();
    EXPECT_EQ(f.scenes.Scenes().size(), 1u);
}

TEST(SceneManagerTest, ThrowingBuilderIsLoggedAndTheSceneStillLoads) {
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    ScopedScene broken("Broken", [](eng::Scene& scene) {
        scene.CreateRoot("made before the fault");
        throw std::runtime_error("bad scene data");
    });
    auto load = f.scenes.LoadSceneAsync("Broken");
    f.Frame();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_NE(load.Result(), nullptr);
    // What the builder made before it threw is kept, unlike a template, whose half-built object is
    // dropped.
    EXPECT_EQ(load.Result()->RootCount(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "bad scene data"));
}

TEST(TemplateTest, InstantiateBuildsUnderTheParentAndWakesAfterTheBuilder) {
    eng::test::SceneFixture f;
    ScopedTemplate coin("ui/Coin", [](eng::GameObject& root) {
        root.AddComponent<Speed>().value = 2.5f;
        root.CreateChild("Icon").transform().SetLocalPosition({0, 1, 0});
    });
    eng::GameObject& panel = f.Root("panel");
    panel.transform().SetLocalPosition({10, 0, 0});
    eng::GameObject* made = eng::Instantiate("ui/Coin", &panel);
    ASSERT_NE(made, nullptr);
    // The name is the last part of the address "ui/Coin".
    EXPECT_EQ(made->Name(), "Coin");
    EXPECT_EQ(made->Parent(), &panel);
    EXPECT_EQ(made->GetComponent<Speed>()->seenAtAwake, 2.5f) << "fields are set before Awake";
    // The panel's 10 on x and the icon's local 1 on y add up, as the root lies at its parent's
    // origin.
    EXPECT_EQ(made->Child(0).transform().Position(), (eng::Vector3{10, 1, 0}));

    eng::GameObject* second = eng::Instantiate("ui/Coin");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), nullptr);
    // With no parent given, the object becomes a root of the active scene.
    EXPECT_EQ(&second->GetScene(), &f.scenes.ActiveScene());
}

TEST(TemplateTest, UnknownAddressOrThrowingBuilderGivesNullAndAnErrorLine) {
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    ScopedTemplate broken("fx/Broken", [&](eng::GameObject& root) {
        root.AddComponent<Probe>(f.journal, "half");
        throw std::runtime_error("missing sprite");
    });
    eng::GameObject& parent = f.Root("parent");
    EXPECT_EQ(eng::Instantiate("fx/Nothing", &parent), nullptr);
    EXPECT_EQ(eng::Instantiate("fx/Broken", &parent), nullptr);
    // Checked before any frame runs, so the failed object must already be detached from its parent
    // when Instantiate returns.
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_TRUE(f.journal.empty()) << "the half-built object never woke";
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "fx/Nothing"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "missing sprite"));
    f.Frame();
}
