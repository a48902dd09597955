#pragma once
// Contexts build containers from installers and drive their lifecycle.
//
// Run(), once:
//   1. a container under the parent context's container
//   2. InstallBindings of each installer, in the order they were added
//   3. the eager (NonLazy) bindings and those with a role are created, in binding order
//   4. a scene context injects every component of its scene (inactive ones too)
//   5. Initialize() of the initialisables, in binding order
//   6. from the next tickable stage on: Tick()/LateTick() of the tickables every frame
// An exception from steps 2-4 (a missing binding...) leaves Run; the context stays run and
// half-built. Disposing the context disposes its container (disposables in reverse creation order).
//
// The chain is location scene -> bootstrap scene -> project: a scene context's parent is the one
// given with SetParent, else the project context alive at Run, else none.
//
//   // app start
//   eng::di::ProjectContext project;
//   project.AddInstaller(std::make_shared<ProjectInstaller>());
//   project.Run();
//
//   // a scene builder
//   eng::GameObject& root = scene.CreateRoot("SceneContext");
//   auto& context = root.AddComponent<eng::di::SceneContext>();
//   context.AddInstaller(root.AddComponent<LocationInstaller>());   // a component installer
//   context.SetParent(bootstrapContext);
//   // autoRun (the default): runs at its Awake, before the other components of the scene wake up;
//   // autoRun off: context.SetAutoRun(false), then context.Run() by hand (the bootstrap component).
//
// Add a scene context inside a scene or template builder (or a SceneManager::BuildScope): outside
// a build it wakes, and so runs, inside AddComponent, before any installer is added.
// Destroying the object that carries a scene context disposes its container.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace eng::di {

class Context {
public:
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Not owned (a component installer lives on the context's object or near it).
    void AddInstaller(Installer& installer);
    void AddInstaller(std::shared_ptr<Installer> installer);

    [[nodiscard]] bool HasRun() const { return _hasRun; }
    // Null until Run.
    [[nodiscard]] Container* GetContainer() const { return _container.get(); }
    void Dispose();

protected:
    Context() = default;
    void RunInternal(Container* parent, std::string name);
    // Step 4: what the context injects once its services exist.
    virtual void InjectTargets(Container& container) = 0;

private:
    struct Entry {
        Installer* installer;
        std::shared_ptr<Installer> owned;
    };
    std::vector<Entry> _installers;
    std::unique_ptr<Container> _container;
    Connection _tick;
    Connection _lateTick;
    bool _hasRun = false;
};

// The process-wide context at the top of the chain (popups and handlers created "with none" use it).
class ProjectContext final : public Context {
public:
    ProjectContext();
    ~ProjectContext() override;

    // The live project context (the most recently constructed one still alive), null when none.
    [[nodiscard]] static ProjectContext* Current();

    void Run();

protected:
    void InjectTargets(Container&) override {}

private:
    ProjectContext* _previous = nullptr;
};

class SceneContext final : public Component, public Context {
public:
    [[nodiscard]] bool AutoRun() const { return _autoRun; }
    void SetAutoRun(bool autoRun) { _autoRun = autoRun; }
    // The container to fall back on; set before Run.
    void SetParent(Container* parent) {
        _parent = parent;
        _parentSet = true;
    }
    void SetParent(const Context& parent) { SetParent(parent.GetContainer()); }

    // Runs once; later calls do nothing. The container is named after the scene.
    void Run();

    // Wakes before the rest of a scene built with it, so the scene is injected first.
    [[nodiscard]] int ExecutionOrder() const override { return -10000; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void InjectTargets(Container& container) override;

private:
    Container* _parent = nullptr;
    bool _parentSet = false;
    bool _autoRun = true;
};

} // namespace eng::di
