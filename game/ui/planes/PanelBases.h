#pragma once
// The parts every HUD panel is built from.
//
//   IPlanesRootProvider / PlanesRootProvider   where panel views are made (its own object)
//   PanelsLinker / BasePanelLinker             make, initialise and register the scene's panels
//   UIWidget                                   a piece of a panel, given the model at every show
//   BasePanelView<TModel>                      hands its model to its widgets (Link / Unlink)
//   PrefabLoadHandler<TView>                   brings a panel's view from its template
//   AsyncPrefabLoadHandler<TView>              starts loading at construction; GetInstance waits
//                                              frame by frame while the load runs, then gives the
//                                              view, or none after a failed load
//   LazyPrefabLoadHandler<TView>               the same, loading on the first GetInstance
//                                              (LazyPrefabLoadHandler.h)
//   BasePanelController<TView, TConfig>        owns a panel's view loader and its debug holders
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/contracts/IPanelsLinker.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/gui/cameras/ICameraProvider.h"
#include "game/ui/planes/PanelModels.h"

namespace game {

class Button;

class IPlanesRootProvider {
public:
    virtual ~IPlanesRootProvider() = default;
    [[nodiscard]] virtual eng::GameObject* Root() const = 0;
};

// The planes' root: its canvas draws with the interface camera, so the panels sit on the
// interface camera like the popups (which sort above them).
class PlanesRootProvider final : public eng::Component, public IPlanesRootProvider {
public:
    using InjectMethod = eng::di::Deps<IUiCameraProvider>;
    void Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider);
    [[nodiscard]] eng::GameObject* Root() const override { return &gameObject(); }

    eng::ObjectRef<eng::Canvas> canvas; // scene data
};

class BasePanelLinker : public eng::Component {
public:
    virtual void Register() = 0;
};

class PanelsLinker final : public eng::Component, public IPanelsLinker {
public:
    // Every linker's Register, in list order; a linker that fails stops the ones after it.
    void Link() override;

    std::vector<eng::ObjectRef<BasePanelLinker>> panelLinkers; // scene data
};

class UIWidget : public eng::Component {
public:
    virtual void Initialize(const IPanelModel* config) = 0;
    virtual void Dispose() {}
};

template <typename TModel> class BasePanelView : public eng::Component, public IPanelView {
public:
    virtual void Link(const TModel& model) {
        for (const auto& widget : widgets)
            if (UIWidget* w = widget.Get()) w->Initialize(&model);
    }
    virtual void Unlink() {
        for (const auto& widget : widgets)
            if (UIWidget* w = widget.Get()) w->Dispose();
    }

    std::vector<eng::ObjectRef<UIWidget>> widgets; // template data
};

// Each present button, clicked, sends "open-building" with the building's key: the open building's
// context is left (its open handler toggles).
void BindCloseButtons(const std::vector<eng::ObjectRef<Button>>& buttons, const std::string& buildingId,
                      eng::rx::CompositeDisposable& group);

enum class LoadOperationStatus { None = 0, Succeeded = 1, Failed = 2, Processing = 3 };

template <typename TView> class PrefabLoadHandler {
public:
    virtual ~PrefabLoadHandler() = default;
    virtual eng::async::Task<TView*> GetInstance(eng::async::CancellationToken ct) = 0;
    virtual void Dispose() {}
};

// What a view loader knows of its load, shared with the flows that outlive a call.
template <typename TView> struct PrefabLoadState {
    using RootProvider = std::function<eng::GameObject*()>;
    using InjectAction = std::function<void(TView&)>;

    std::shared_ptr<eng::assets::AssetDatabase> assets;
    std::string guid;
    InjectAction injectAction;
    LoadOperationStatus status = LoadOperationStatus::None;
    eng::ObjectRef<eng::GameObject> instance;
    TView* view = nullptr;
    bool disposed = false;

    // Once: marks the loader disposed and gives the loaded view's object back.
    void Dispose() {
        if (disposed) return;
        disposed = true;
        if (instance.Get() && assets) assets->Release(instance.Get());
        instance = nullptr;
    }

    // The end of a load: a loader disposed meanwhile (or an abandoned call) gives the object
    // back and is idle again; otherwise the view is kept and injected. The view, or null.
    TView* Finish(eng::GameObject* object, bool abandoned) {
        if (disposed || abandoned) {
            status = LoadOperationStatus::None;
            if (object) assets->Release(object);
            return nullptr;
        }
        TView* found = object ? object->GetComponent<TView>() : nullptr;
        status = found ? LoadOperationStatus::Succeeded : LoadOperationStatus::Failed;
        instance = object;
        if (!found) return nullptr;
        view = found;
        if (injectAction) injectAction(*found);
        return found;
    }

    // Waits frame by frame while a load runs; the view, or none when it did not load.
    static eng::async::Task<TView*> Wait(std::shared_ptr<PrefabLoadState> state,
                                         eng::async::CancellationToken ct) {
        if (ct.IsCancellationRequested()) co_return nullptr;
        while (!state->view && state->status == LoadOperationStatus::Processing) {
            co_await eng::async::NextFrame();
            if (ct.IsCancellationRequested()) co_return nullptr;
        }
        co_return state->status == LoadOperationStatus::Succeeded && state->instance.Get() ? state->view
                                                                                           : nullptr;
    }
};

template <typename TView> class AsyncPrefabLoadHandler final : public PrefabLoadHandler<TView> {
public:
    using State = PrefabLoadState<TView>;
    using RootProvider = typename State::RootProvider;
    using InjectAction = typename State::InjectAction;

    AsyncPrefabLoadHandler(std::shared_ptr<eng::assets::AssetDatabase> assets, std::string guid,
                           RootProvider rootProvider, InjectAction injectAction)
        : _state(std::make_shared<State>()) {
        _state->assets = std::move(assets);
        _state->guid = std::move(guid);
        _state->injectAction = std::move(injectAction);
        eng::async::Forget(StartLoad(_state, rootProvider ? rootProvider() : nullptr));
    }
    ~AsyncPrefabLoadHandler() override { Dispose(); }

    [[nodiscard]] LoadOperationStatus Status() const { return _state->status; }

    eng::async::Task<TView*> GetInstance(eng::async::CancellationToken ct) override {
        return State::Wait(_state, ct);
    }

    void Dispose() override { _state->Dispose(); }

private:
    static eng::async::Task<> StartLoad(std::shared_ptr<State> state, eng::GameObject* root) {
        state->status = LoadOperationStatus::Processing;
        if (!state->assets) {
            state->status = LoadOperationStatus::Failed;
            co_return;
        }
        auto load = state->assets->InstantiateAsync(state->guid, root);
        eng::GameObject* object = co_await load;
        state->Finish(object, false);
    }

    std::shared_ptr<State> _state;
};

namespace Planes_Debug {
// A debug option holder of a shown panel (handed to the debug console while the panel is shown).
class IDebugger {
public:
    virtual ~IDebugger() = default;
    virtual void AddToConsole() = 0;
    virtual void RemoveFromConsole() = 0;
};
} // namespace Planes_Debug

template <typename TView, typename TConfig> class BasePanelController : public IPanelController {
public:
    explicit BasePanelController(std::shared_ptr<IPlanesRootProvider> planesRootProvider)
        : _planesRootProvider(std::move(planesRootProvider)) {}
    ~BasePanelController() override = default;

    [[nodiscard]] virtual PrefabLoadHandler<TView>* Loader() const = 0;
    virtual void Initialize(const TConfig& config) = 0;
    virtual void Dispose() {}

    [[nodiscard]] eng::GameObject* Root() const {
        return _planesRootProvider ? _planesRootProvider->Root() : nullptr;
    }
    // The loaded view; none when loading failed.
    eng::async::Task<TView*> GetViewInstance() const {
        PrefabLoadHandler<TView>* loader = Loader();
        if (!loader) return eng::async::Task<TView*>::FromResult(nullptr);
        return loader->GetInstance({});
    }

    std::vector<std::shared_ptr<Planes_Debug::IDebugger>> Debuggers;

protected:
    // The shown panel's only holder (the one before is taken out of the console).
    void ShowDebugger(std::shared_ptr<Planes_Debug::IDebugger> debugger) {
        HideDebuggers();
        debugger->AddToConsole();
        Debuggers.push_back(std::move(debugger));
    }
    void HideDebuggers() {
        for (const auto& debugger : Debuggers)
            debugger->RemoveFromConsole();
        Debuggers.clear();
    }

    std::shared_ptr<IPlanesRootProvider> _planesRootProvider;
};

} // namespace game
