/*
 * Builds a container from the added installers and connects its ticking to the current App until
 * Dispose. The Run methods only pick a parent container and a name; RunInternal does the work and
 * calls back into InjectTargets. Project contexts stack through g_project and _previous, and a
 * scene context with no parent set takes the container of the top one.
 */
#include "engine/di/Context.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng::di {
namespace {
ProjectContext* g_project = nullptr;
}

Context::~Context() { Dispose(); }

void Context::AddInstaller(Installer& installer) { _installers.push_back({&installer, nullptr}); }

void Context::AddInstaller(std::shared_ptr<Installer> installer) {
    if (!installer) return;
    Installer* raw = installer.get();
    _installers.push_back({raw, std::move(installer)});
}

void Context::RunInternal(Container* parent, std::string name) {
    if (_hasRun) return;
    // Set before the installers run, so a nested Run from one of them returns at once.
    _hasRun = true;
    _container = std::make_unique<Container>(parent, std::move(name));
    Container& container = *_container;
    for (const Entry& entry : _installers)
        entry.installer->InstallBindings(container);
    container.CreateEagerServices();
    InjectTargets(container);
    container.Initialize();
    if (!App::HasCurrent()) return;
    _tick = App::Current().AddHandler(Stage::UpdateTickables, [&container] { container.Tick(); });
    _lateTick = App::Current().AddHandler(Stage::LateUpdateTickables, [&container] { container.LateTick(); });
}

void Context::Dispose() {
    // The handlers hold a reference to the container, so they go before it is disposed.
    _tick.Disconnect();
    _lateTick.Disconnect();
    if (_container) _container->Dispose();
}

ProjectContext::ProjectContext() {
    _previous = g_project;
    g_project = this;
}

ProjectContext::~ProjectContext() {
    // Disposed here, ahead of the base destructor, so Current() still returns this context
    // meanwhile.
    Dispose();
    if (g_project == this) g_project = _previous;
}

ProjectContext* ProjectContext::Current() { return g_project; }

void ProjectContext::Run() { RunInternal(nullptr, "project"); }

void SceneContext::Run() {
    Container* parent = _parent;
    // A parent explicitly set to null means no parent, not the project fallback.
    if (!_parentSet) {
        const ProjectContext* project = ProjectContext::Current();
        parent = project ? project->GetContainer() : nullptr;
    }
    RunInternal(parent, gameObject().GetScene().Name());
}

void SceneContext::Awake() {
    if (_autoRun) Run();
}

void SceneContext::OnDestroy() { Dispose(); }

void SceneContext::InjectTargets(Container& container) {
    for (GameObject* root : gameObject().GetScene().RootObjects())
        container.InjectGameObject(*root);
}

} // namespace eng::di
