#pragma once
// The loaded scenes of one App and the lifecycle of every object in them.
//
//   eng::SceneManager scenes(app);                       // one per App; Current() finds it
//   eng::Scene* location = co_await scenes.LoadSceneAsync("Location1");
//   scenes.SetActiveScene(location);
//   co_await scenes.UnloadSceneAsync(location);
//
// Timing, as on a device: a load or unload asked for in frame N (or between frames N and N+1) is
// carried out in the SceneWork stage of frame N+1 at the earliest, and its task completes there
// (the awaiting flow resumes inside that stage). A loaded scene's objects wake up (Awake/OnEnable)
// when its builder returns and start (Start) in the same frame, before Update. Unloading destroys
// every object of the scene at once (OnDisable, OnDestroy, destroy tokens, disposables).
//
// The manager starts with one empty scene, "Untitled", which is active. Objects moved with
// DontDestroyOnLoad live in a separate persistent scene that is never unloaded, listed or active.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Signal.h"
#include "engine/scene/Lifecycle.h"

namespace eng {

class App;
class GameObject;
class Scene;

class SceneManager {
public:
    explicit SceneManager(App& app);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The live manager (the most recently constructed one still alive).
    [[nodiscard]] static SceneManager& Current();
    [[nodiscard]] static bool HasCurrent();

    // An empty scene, at once (tests and the app's first scene).
    Scene& CreateScene(std::string name);
    // Builds the scene registered under name, additively. An unknown name is an error line and a
    // task that completes with null at once.
    async::Task<Scene*> LoadSceneAsync(std::string name);
    // An unknown scene, the persistent scene or the last loaded scene is an error line and a task
    // that completes at once.
    async::Task<> UnloadSceneAsync(Scene* scene);

    // The first loaded scene with that name, null when none.
    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    [[nodiscard]] std::vector<Scene*> Scenes() const;
    [[nodiscard]] Scene& ActiveScene() const { return *_active; }
    // Where GameObject::Create puts new roots. False (and no change) for a scene not loaded here.
    bool SetActiveScene(Scene* scene);

    // Moves a root object (and its subtree) to the persistent scene. A child object is refused
    // with a warning.
    void DontDestroyOnLoad(GameObject& object);
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }

    [[nodiscard]] App& GetApp() const { return *_app; }
    [[nodiscard]] detail::Lifecycle& GetLifecycle() { return _lifecycle; }

    // Holds back Awake/OnEnable of every component created while it lives (the outermost scope
    // wins); they run, in creation order, when it ends. Scene and template builds use one; so
    // does code that must inject a new subtree before it wakes up.
    class BuildScope {
    public:
        explicit BuildScope(SceneManager& manager) : _lifecycle(&manager._lifecycle) {
            _lifecycle->BeginBuild();
        }
        ~BuildScope() { _lifecycle->EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        detail::Lifecycle* _lifecycle;
    };

private:
    struct Request {
        int64_t frame;
        std::string loadName;    // a load when set
        Scene* unload = nullptr; // an unload otherwise
        async::TaskCompletionSource<Scene*> loaded;
        async::TaskCompletionSource<> unloaded;
    };

    void RunSceneWork();
    void Load(Request& request);
    void Unload(Request& request);
    void DestroyScene(Scene& scene);
    [[nodiscard]] bool IsLoaded(const Scene* scene) const;

    App* _app;
    detail::Lifecycle _lifecycle;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<Request> _requests;
    Connection _sceneWork;
    SceneManager* _previous = nullptr;
};

} // namespace eng
