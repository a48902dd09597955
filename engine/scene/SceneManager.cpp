/*
 * Queues loads and unloads as stamped requests, which RunSceneWork carries out in the App's
 * SceneWork stage, while CreateScene and DontDestroyOnLoad act at once. A load builds its scene
 * inside a BuildScope; an unload empties the scene through the Lifecycle before freeing it. Each
 * request's task completes last, when the scene list is already up to date. One listed scene is
 * kept at all times until the destructor, so there is a scene for _active to point to.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"

namespace eng {
namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager(App& app)
    : _app(&app), _lifecycle(app), _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    _scenes.push_back(std::make_unique<Scene>(*this, "Untitled"));
    _active = _scenes.front().get();
    _sceneWork = app.AddHandler(Stage::SceneWork, [this] { RunSceneWork(); });
    // Managers can nest: the previous one is remembered and becomes current again when this one is
    // destroyed.
    _previous = g_current;
    g_current = this;
}

SceneManager::~SceneManager() {
    // The handler captures this, so it is cut off before anything it uses is torn down.
    _sceneWork.Disconnect();
    // Newest scene first, the persistent one last. The Scene objects are freed only after all
    // roots are gone, so destroy callbacks can still reach any scene.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        DestroyScene(**it);
    DestroyScene(*_persistent);
    _scenes.clear();
    _persistent.reset();
    if (g_current == this) g_current = _previous;
}

SceneManager& SceneManager::Current() {
    assert(g_current && "no SceneManager is alive");
    return *g_current;
}

bool SceneManager::HasCurrent() { return g_current != nullptr; }

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *_scenes.back();
}

async::Task<Scene*> SceneManager::LoadSceneAsync(std::string name) {
    if (!SceneRegistry::Has(name)) {
        Log::Error("Cannot load scene '{0}': no scene is registered under that name", name);
        return async::Task<Scene*>::FromResult(nullptr);
    }
    Request request{_app->Time().frameCount, std::move(name), nullptr, {}, {}};
    // Taken before the request is moved into the queue, since the local one is not used
    // afterwards.
    auto task = request.loaded.GetTask();
    _requests.push_back(std::move(request));
    return task;
}

async::Task<> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (scene && scene == _persistent.get()) {
        Log::Error("Cannot unload the DontDestroyOnLoad scene");
        return async::Task<>::Completed();
    }
    if (!IsLoaded(scene)) {
        Log::Error("Cannot unload a scene that is not loaded");
        return async::Task<>::Completed();
    }
    if (_scenes.size() == 1) {
        Log::Error("Cannot unload scene '{0}': it is the last loaded scene", scene->Name());
        return async::Task<>::Completed();
    }
    Request request{_app->Time().frameCount, {}, scene, {}, {}};
    auto task = request.unloaded.GetTask();
    _requests.push_back(std::move(request));
    return task;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::Scenes() const {
    std::vector<Scene*> out;
    out.reserve(_scenes.size());
    for (const auto& scene : _scenes)
        out.push_back(scene.get());
    return out;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!IsLoaded(scene)) return false;
    _active = scene;
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('{0}' has a parent)", object.Name());
        return;
    }
    if (&object.GetScene() == _persistent.get()) return;
    // While detached, the object is owned only by this local pointer. The whole subtree is pointed
    // at the persistent scene before that scene adopts the root.
    std::unique_ptr<GameObject> owned = object.DetachFromHolder();
    object.SetSceneRecursive(*_persistent);
    _persistent->AdoptRoot(std::move(owned));
}

bool SceneManager::IsLoaded(const Scene* scene) const {
    return scene &&
           std::any_of(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
}

void SceneManager::RunSceneWork() {
    // Requests made during this stage (by a flow resumed here) wait for the next frame.
    const int64_t frame = _app->Time().frameCount;
    // The requests are split into local lists first because completing a task can resume a flow
    // that adds to _requests, which would invalidate a loop over it. A request stamped 10 is not
    // due in a stage of frame 10 but is in frame 11; both lists keep the order of asking.
    std::vector<Request> due;
    std::vector<Request> later;
    for (Request& r : _requests)
        (r.frame < frame ? due : later).push_back(std::move(r));
    _requests = std::move(later);
    for (Request& r : due) {
        if (r.unload)
            Unload(r);
        else
            Load(r);
    }
}

void SceneManager::Load(Request& request) {
    // Looked up again because the name may have been unregistered since LoadSceneAsync checked it.
    const SceneBuilder* builder = SceneRegistry::Find(request.loadName);
    if (!builder) {
        Log::Error("Cannot load scene '{0}': it was unregistered before it loaded", request.loadName);
        request.loaded.TrySetResult(nullptr);
        return;
    }
    // Listed before it is built, so the builder can already find it by name or make it active.
    _scenes.push_back(std::make_unique<Scene>(*this, request.loadName));
    Scene* scene = _scenes.back().get();
    {
        // The inner block ends the scope before the task completes, so the awaiting flow sees
        // objects that are already awake, unless an outer scope is still open.
        BuildScope scope(*this);
        try {
            (*builder)(*scene);
        } catch (...) {
            // A throwing builder does not cancel the load: the scene stays listed with whatever
            // was made so far, and the task still returns it.
            Log::Exception(std::current_exception(), Format("Building scene '{0}'", request.loadName));
        }
    }
    request.loaded.TrySetResult(scene);
}

void SceneManager::Unload(Request& request) {
    Scene* scene = request.unload;
    // Checked again since earlier requests may have changed the list. With two scenes left and an
    // unload queued for each, the first is carried out and the second just completes, leaving its
    // scene loaded.
    if (!IsLoaded(scene) || _scenes.size() == 1) {
        request.unloaded.TrySetResult();
        return;
    }
    DestroyScene(*scene);
    // Searched for only now, because destroy callbacks may have added scenes and an iterator taken
    // earlier would be invalid.
    const auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
    if (it != _scenes.end()) {
        std::unique_ptr<Scene> owned = std::move(*it);
        _scenes.erase(it);
        if (_active == scene) _active = _scenes.front().get();
    }
    request.unloaded.TrySetResult();
}

void SceneManager::DestroyScene(Scene& scene) {
    // Roots made while others are being destroyed go too.
    while (!scene._roots.empty()) {
        // Taken afresh on each pass, as callbacks can add or remove roots.
        GameObject* front = scene._roots.front().get();
        _lifecycle.DestroyNow(*front);
        // Erases the root only if it is still in front, so that one already taken out of the list
        // does not cost the next root its place.
        if (!scene._roots.empty() && scene._roots.front().get() == front)
            scene._roots.erase(scene._roots.begin());
    }
}

} // namespace eng
