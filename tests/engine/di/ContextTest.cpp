/*
 * Checks how a context drives its container through the life of a scene: installers bind, services
 * are made, scene components are injected, then services are initialized, ticked and disposed.
 * Services and components append short lines to one shared Recorder, so a test can compare a whole
 * sequence of calls at once. Fixture::Load builds a scene and runs one frame, and tests run more
 * frames to bring on later events. Two tests at the end use a bare container to inject objects
 * made after loading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace test_ctx {

// Every service writes what happens to it here.
struct Recorder {
    std::vector<std::string> lines;
};

// Implements each role interface, but which calls arrive depends on the contracts it is bound
// under. A Service bound without IInitializable, for example, never writes an "init" line.
template <int N>
class Service final : public eng::di::IInitializable,
                      public eng::di::ITickable,
                      public eng::di::ILateTickable,
                      public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<Recorder>;
    explicit Service(std::shared_ptr<Recorder> recorder) : _recorder(std::move(recorder)) { Write("new"); }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void Dispose() override { Write("dispose"); }

private:
    // Puts the number before the event, so Service<2> writes "2:tick" and lines from several
    // services can be told apart in one list.
    void Write(const char* what) { _recorder->lines.push_back(std::to_string(N) + ":" + what); }
    std::shared_ptr<Recorder> _recorder;
};

// Made after the service it depends on.
class DependsOnThree final : public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<Recorder, Service<3>>;
    // The service pointer is not kept. Asking for it is enough to have Service<3> made first,
    // which is what the order tests need.
    DependsOnThree(std::shared_ptr<Recorder> recorder, std::shared_ptr<Service<3>>)
        : _recorder(std::move(recorder)) {
        _recorder->lines.push_back("needs3:new");
    }
    void Dispose() override { _recorder->lines.push_back("needs3:dispose"); }

private:
    std::shared_ptr<Recorder> _recorder;
};

// An installer component running a function.
class FunctionInstaller final : public eng::Component, public eng::di::Installer {
public:
    // Lets each test state its bindings in a lambda. Lambdas that capture by reference need the
    // test's locals to be alive when the context runs the installer.
    explicit FunctionInstaller(std::function<void(eng::di::Container&)> install)
        : _install(std::move(install)) {}
    void InstallBindings(eng::di::Container& container) override { _install(container); }

private:
    std::function<void(eng::di::Container&)> _install;
};

// A scene component with an injection method.
class Consumer final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<Recorder>;
    void Construct(std::shared_ptr<Recorder> recorder) {
        _recorder = std::move(recorder);
        _recorder->lines.push_back("consumer:construct");
    }
    [[nodiscard]] bool Injected() const { return _recorder != nullptr; }

protected:
    void Awake() override { Write("awake"); }
    void Start() override { Write("start"); }

private:
    // Without a recorder this writes nothing instead of following a null pointer. An "awake" line
    // in a result therefore proves that injection came before Awake.
    void Write(const char* what) {
        if (_recorder) _recorder->lines.push_back(std::string("consumer:") + what);
    }
    std::shared_ptr<Recorder> _recorder;
};

class IMissing {
public:
    virtual ~IMissing() = default;
};
// Its injection method asks for a contract that no test binds, so injecting it fails.
class Needy final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IMissing>;
    void Construct(std::shared_ptr<IMissing>) {}
};

// The installer itself as a disposable, as location installers do.
class SelfDisposingInstaller final : public eng::Component,
                                     public eng::di::Installer,
                                     public eng::rx::IDisposable {
public:
    // Takes the recorder directly, because this installer is the one that binds it and so cannot
    // get it by injection.
    explicit SelfDisposingInstaller(std::shared_ptr<Recorder> recorder) : _recorder(std::move(recorder)) {}
    void InstallBindings(eng::di::Container& c) override {
        c.BindInstance(_recorder);
        // Not marked NonLazy, yet it is made during the load: being bound as IDisposable is enough
        // to have it created.
        c.Bind<Service<1>>().As<eng::rx::IDisposable>().AsSingle();
        // Bound before the Service<3> it needs, so creation order (1, 3, needs3) differs from
        // binding order. That lets the disposal test tell which of the two is reversed.
        c.Bind<DependsOnThree>().As<eng::rx::IDisposable>().AsSingle().NonLazy();
        // AsSelf is needed beside the IDisposable contract, since DependsOnThree asks for this
        // class by its own type.
        c.Bind<Service<3>>().AsSelf().As<eng::rx::IDisposable>().AsSingle();
        c.BindInstance(*this).As<eng::rx::IDisposable>();
    }
    void Dispose() override { _recorder->lines.push_back("installer:dispose"); }

private:
    std::shared_ptr<Recorder> _recorder;
};

// Holds the recorder outside any scene, so its lines can still be read after the context and its
// services are gone.
struct Fixture : eng::test::SceneFixture {
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

    // Loads a scene whose first object carries a context with the installer, and returns it.
    eng::Scene* Load(const std::string& name, const std::function<void(eng::Scene&)>& build) {
        eng::test::ScopedScene scope(name, build);
        auto load = scenes.LoadSceneAsync(name);
        Frame();
        // A load that has not finished after the one frame gives null. Tests that go on to use the
        // scene check for that first.
        return load.IsCompleted() ? load.Result() : nullptr;
    }
};

// Puts a context and a function installer on one new root object. With autoRun false the context
// stays idle until someone calls Run. The returned reference lets a test add further installers,
// which run after this one.
eng::di::SceneContext& AddContext(eng::Scene& scene, std::function<void(eng::di::Container&)> install,
                                  bool autoRun = true) {
    eng::GameObject& root = scene.CreateRoot("SceneContext");
    auto& context = root.AddComponent<eng::di::SceneContext>();
    context.SetAutoRun(autoRun);
    context.AddInstaller(root.AddComponent<FunctionInstaller>(std::move(install)));
    return context;
}

} // namespace test_ctx

using namespace test_ctx;
using Lines = std::vector<std::string>;

TEST(ContextTest, RunCreatesEagerAndRoleServicesInBindingOrderInjectsTheSceneThenInitializes) {
    Fixture f;
    f.Load("Location", [&](eng::Scene& scene) {
        // This root comes before the context's own, yet its component must still be injected
        // before it wakes.
        scene.CreateRoot("Before the context").AddComponent<Consumer>();
        AddContext(scene, [&](eng::di::Container& c) {
            c.BindInstance(f.recorder);
            c.Bind<Service<1>>().As<eng::di::IInitializable>().AsSingle();
            c.Bind<Service<2>>().AsSingle(); // lazy, no role: never made
            c.Bind<Service<3>>().AsSingle().NonLazy();
            c.Bind<Service<4>>().As<eng::di::IInitializable>().AsSingle();
        });
    });
    // Services 1 and 4 are made for their IInitializable role and 3 because it is NonLazy.
    // Creation is finished before the scene is injected, and initialization before the components
    // wake. Service 3 gets no "init" because it was not bound under that role.
    EXPECT_EQ(f.recorder->lines, (Lines{"1:new", "3:new", "4:new", "consumer:construct", "1:init", "4:init",
                                        "consumer:awake", "consumer:start"}));
}

TEST(ContextTest, DestroyingTheContextObjectDisposesItsServicesInReverseCreationOrder) {
    Fixture f;
    eng::Scene* scene = f.Load("Location", [&](eng::Scene& s) {
        eng::GameObject& root = s.CreateRoot("SceneContext");
        auto& context = root.AddComponent<eng::di::SceneContext>();
        context.AddInstaller(root.AddComponent<SelfDisposingInstaller>(f.recorder));
    });
    ASSERT_NE(scene, nullptr);
    // Service 3 is made ahead of the class that needs it, although it was bound later.
    EXPECT_EQ(f.recorder->lines, (Lines{"1:new", "3:new", "needs3:new"}));
    f.recorder->lines.clear();

    eng::GameObject* contextObject = scene->RootObjects().front();
    eng::Destroy(contextObject);
    // Destroy only marks the object here; the teardown happens in the frame that follows.
    EXPECT_TRUE(f.recorder->lines.empty()) << "at the end of the frame";
    f.Frame();
    // Exactly the creation order reversed, with the installer, which was bound last, going first.
    EXPECT_EQ(f.recorder->lines, (Lines{"installer:dispose", "needs3:dispose", "3:dispose", "1:dispose"}));
}

TEST(ContextTest, TickablesTickEveryFrameInBindingOrderUntilTheContextGoes) {
    Fixture f;
    eng::Scene* scene = f.Load("Location", [&](eng::Scene& s) {
        AddContext(s, [&](eng::di::Container& c) {
            c.BindInstance(f.recorder);
            // Service 2 is bound before 1, so binding order cannot be mistaken for the order of
            // the numbers.
            c.Bind<Service<2>>().As<eng::di::ITickable>().AsSingle();
            c.Bind<Service<1>>().As<eng::di::ITickable, eng::di::ILateTickable>().AsSingle();
        });
    });
    ASSERT_NE(scene, nullptr);
    // The load has already run a frame, so its lines are dropped before counting.
    f.recorder->lines.clear();
    f.Frames(2);
    // In each of the two frames both services tick before any late tick. Only service 1 was bound
    // as ILateTickable, so 2 has no "late" line.
    EXPECT_EQ(f.recorder->lines, (Lines{"2:tick", "1:tick", "1:late", "2:tick", "1:tick", "1:late"}));

    eng::Destroy(scene->RootObjects().front());
    f.Frame(); // still ticks in the frame of the Destroy call
    f.recorder->lines.clear();
    f.Frames(2);
    EXPECT_TRUE(f.recorder->lines.empty());
}

TEST(ContextTest, AnInstallerResolvesWhileBindingFromTheParentAndFromEarlierInstallers) {
    Fixture f;
    eng::di::ProjectContext project;
    auto projectInstaller = std::make_shared<FunctionInstaller>([&](eng::di::Container& c) {
        c.BindInstance(f.recorder);
        c.Bind<Service<1>>().AsSingle();
    });
    project.AddInstaller(projectInstaller);
    // The project context must have run before the scene loads, because the scene's container
    // takes it as its parent and the second installer resolves from it at once.
    project.Run();

    std::shared_ptr<Service<1>> fromParent;
    std::shared_ptr<Service<2>> fromEarlier;
    f.Load("Location", [&](eng::Scene& s) {
        eng::di::SceneContext& context =
            AddContext(s, [](eng::di::Container& c) { c.Bind<Service<2>>().AsSingle(); });
        // Added after the installer from AddContext, so it runs second and finds Service<2>
        // already bound. Both resolves happen while the context is still installing.
        context.AddInstaller(context.gameObject().AddComponent<FunctionInstaller>([&](eng::di::Container& c) {
            fromParent = c.Resolve<Service<1>>();
            fromEarlier = c.Resolve<Service<2>>();
        }));
    });
    ASSERT_NE(fromParent, nullptr);
    // The same pointer shows that the child uses the parent's single instance instead of making
    // its own.
    EXPECT_EQ(fromParent, project.GetContainer()->Resolve<Service<1>>());
    EXPECT_NE(fromEarlier, nullptr);
}

TEST(ContextTest, ManualContextInjectsItsSceneOnlyWhenRunByHand) {
    Fixture f;
    eng::di::SceneContext* context = nullptr;
    Consumer* consumer = nullptr;
    f.Load("Bootstrap", [&](eng::Scene& s) {
        // The final false turns automatic running off, so loading and further frames leave the
        // context without a container.
        context = &AddContext(
            s, [&](eng::di::Container& c) { c.BindInstance(f.recorder); }, false);
        consumer = &s.CreateRoot("TB").AddComponent<Consumer>();
    });
    ASSERT_NE(consumer, nullptr);
    f.Frames(2);
    EXPECT_FALSE(context->HasRun());
    EXPECT_EQ(context->GetContainer(), nullptr);
    EXPECT_FALSE(consumer->Injected());

    context->Run();
    // A second Run changes nothing: the single "construct" line below would appear twice if the
    // scene were injected again.
    context->Run();
    EXPECT_TRUE(consumer->Injected());
    EXPECT_EQ(f.recorder->lines, (Lines{"consumer:construct"}));
}

TEST(ContextTest, MissingBindingOfASceneComponentIsLoggedWithTypeAndContext) {
    // Declared before the fixture, so it is capturing before the scene loads and is destroyed
    // after the fixture.
    eng::test::LogCapture log;
    Fixture f;
    f.Load("Broken", [&](eng::Scene& s) {
        AddContext(s, [](eng::di::Container&) {});
        s.CreateRoot("needy").AddComponent<Needy>();
    });
    // The failure is logged as an exception instead of escaping from Load. The context is named
    // "Broken" after its scene.
    EXPECT_TRUE(
        log.Has(eng::LogLevel::Exception,
                "Missing binding: 'test_ctx::IMissing', needed by 'test_ctx::Needy', in context 'Broken'"));
}

TEST(ContextTest, InjectRunsTheInjectionMethodOfAComponentAddedLater) {
    Fixture f;
    eng::di::Container c(nullptr, "test");
    c.BindInstance(f.recorder);
    eng::GameObject& object = f.Root("spawned");
    eng::Component& consumer = object.AddComponent<Consumer>();
    c.Inject(consumer); // through the base class: the component's own method runs
    EXPECT_TRUE(static_cast<Consumer&>(consumer).Injected());
    EXPECT_EQ(f.recorder->lines, (Lines{"consumer:construct"}));
}

TEST(ContextTest, ATemplateInjectedInsideABuildScopeIsInjectedBeforeItWakes) {
    Fixture f;
    eng::test::ScopedTemplate popup("ui/Popup", [](eng::GameObject& root) { root.AddComponent<Consumer>(); });
    eng::di::Container c(nullptr, "test");
    c.BindInstance(f.recorder);
    eng::GameObject& canvas = f.Root("canvas");
    {
        // Objects made while this scope is open do not wake yet, which leaves time to inject them.
        // Without it Awake could run before the recorder arrives and its line would be missing.
        eng::SceneManager::BuildScope scope(f.scenes);
        eng::GameObject* made = eng::Instantiate("ui/Popup", &canvas);
        ASSERT_NE(made, nullptr);
        c.InjectGameObject(*made);
    }
    f.Frame();
    EXPECT_EQ(f.recorder->lines, (Lines{"consumer:construct", "consumer:awake", "consumer:start"}));
}
