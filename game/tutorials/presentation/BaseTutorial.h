#pragma once
// The base of the tutorial handlers: a component at the root of the handler template that the
// tutorial service instantiates. It gives the handler its view (the template at uiPrefab, made
// under the handler and injected by the handler's container), the stop every tutorial ends with,
// the searches for an open building panel and a shown popup, and the sending of step events. The
// flow itself (waits, the clock, input locks, limits, the pass mark) is the concrete handler's:
//
//   class BuildSawmill_TutorialHandler final
//       : public BaseTutorial<BuildTutorialView, MainTutorialStepCompleteEvent> {
//   protected:
//       void Start() override { eng::async::Forget(Flow()); }
//   private:
//       eng::async::Task<> Flow() {
//           co_await PrepareView();
//           UiHandler->ShowHint();
//           Disposables().Add(passService->MarkTutorialPassedDelayed(TutorialConstants::...));
//           ...
//           ForceStop();
//       }
//   };
//   TutorialHandlerTemplates::Register<BuildSawmill_TutorialHandler>("t_3", [](eng::GameObject&, auto& h) {
//       h.uiPrefab = TemplateReference("ui/tutorials/BuildTutorialView");
//   });
//
// A handler with services of its own declares its injection method with DepsWithContainer and
// calls BaseTutorial::Construct(container) first.
//
// The stop (ForceStop, also run when the handler's object is destroyed) runs once: the flow's
// disposables are released and its tokens cancelled, OnTutorialFinished publishes the handler,
// the view hides and is released, and the handler's object is destroyed. ForceStop returns before
// the view is hidden: nothing after it may rely on the view or the object.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/sdk/Value.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/ui/IShowedPopupsProvider.h"
#include "game/services/analytics/EventBase.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/tutorials/core/ITutorialHandler.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialViewLoad.h"

namespace game {

// One merge-hint step of a board tutorial.
struct HintTutorial {
    int CellFrom = 0;                 // board cell of the element to drag
    int CellTo = 0;                   // board cell of the target
    std::string Item;                 // the element expected in CellTo after the merge
    int UIHintPair = 0;               // index into the view's HintPairs
    std::string mergeElementEventKey; // the step sent when the merge is done
};

// A disposable that reports whether it has been disposed: the handle of a search.
class SearchHandle final : public eng::rx::IDisposable {
public:
    void Dispose() override { _disposed = true; }
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

private:
    bool _disposed = false;
};

// Owns a cancellation source and cancels it when disposed.
class CancellationDisposable final : public eng::rx::IDisposable {
public:
    [[nodiscard]] eng::async::CancellationToken Token() const { return _source.Token(); }
    void Dispose() override { _source.Dispose(); }

private:
    eng::async::CancellationTokenSource _source;
};

template <typename TTutorialView, typename TTutorialEvent>
class BaseTutorial : public eng::Component, public ITutorialHandler {
    static_assert(std::is_base_of_v<BaseUITutorial, TTutorialView>, "a tutorial view");
    static_assert(std::is_base_of_v<EventBase, TTutorialEvent>, "a tutorial step event");

public:
    static constexpr const char* SendEventLine = "[SendEvent]: ";

    // ---- template data ------------------------------------------------------------------------
    // The view's template, whose root carries a TTutorialView.
    TemplateReference uiPrefab;

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container) {
        _container = &container;
        _analyticsAdapter = container.Resolve<IAnalyticsAdapter>();
        _planesController = container.Resolve<IPlanesController>();
        _eventBusesProvider = container.Resolve<IEventBusesProvider>();
        _showedPopupsProvider = container.Resolve<IShowedPopupsProvider>();
    }

    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finishedTutorial.AsObservable();
    }
    void ForceStop() override { eng::async::Forget(OnForceStop()); }

    [[nodiscard]] bool IsStopping() const { return _isHandledForceStop; }

protected:
    void OnDestroy() override { ForceStop(); }

    // Makes the view under the handler, injects it and shows it. A view that cannot be made fails
    // the task (and so the flow); UiHandler then stays as it was.
    eng::async::Task<> PrepareView() {
        TutorialViewLoad::Load(uiPrefab, gameObject(), _container, UiHandler);
        co_return;
    }

    // Destroys the view, when there is one.
    void ReleaseView() {
        if (TTutorialView* view = UiHandler.Get()) eng::Destroy(&view->gameObject());
        UiHandler = nullptr;
    }

    // Looks, now and then once per frame, for a registered panel whose view is a T that passes
    // check, and hands it to onComplete (once). Disposing the handle, or the handler's end, ends
    // the search.
    template <typename T>
    std::shared_ptr<eng::rx::IDisposable> FindBuildingContext(std::function<bool(T&)> check,
                                                              std::function<void(T&)> onComplete) {
        auto handle = std::make_shared<SearchHandle>();
        eng::async::Forget(
            SearchPanels<T>(handle, AliveFlag(), std::move(check), std::move(onComplete), _planesController));
        return handle;
    }

    // A shown popup of type T that passes check (null: any), now or each one shown later until
    // the subscription is disposed.
    template <typename T>
    [[nodiscard]] eng::rx::Subscription FindPopup(std::function<bool(T&)> check,
                                                  std::function<void(T&)> onFind) {
        if (!_showedPopupsProvider) return {};
        return _showedPopupsProvider->template GetPopup<T>(std::move(check), std::move(onFind));
    }

    void SendEvent(const TTutorialEvent& e) {
        const eng::sdk::Value* step = e.Params ? e.Params->Find("step") : nullptr;
        eng::Log::Warning(std::string(SendEventLine) + (step ? eng::sdk::TextForm(*step) : std::string()));
        if (_analyticsAdapter) _analyticsAdapter->SendEvent(e);
    }
    // Sent on every call: the key does not make it once-only.
    void SendSingleEvent(const TTutorialEvent& e, const std::string& /*key*/) { SendEvent(e); }

    eng::async::Task<> OnForceStop() {
        if (_isHandledForceStop) co_return;
        _isHandledForceStop = true;
        // The object may be destroyed while the view hides; nothing of it is touched after that.
        const std::shared_ptr<bool> alive = AliveFlag();
        // Disposed and cancelled for good: what the flow hands over later is released at once.
        _disposables.Dispose();
        _cancellationTokenSource.Cancel();
        _cancellationDisposables.Dispose();
        _finishedTutorial.OnNext(this);
        if (TTutorialView* view = UiHandler.Get()) {
            auto hidden = view->Hide();
            co_await hidden;
            if (!*alive) co_return;
            ReleaseView();
        }
        eng::Destroy(&gameObject());
    }

    [[nodiscard]] eng::di::Container* Container() const { return _container; }
    // The flow's subscriptions and handles, released at the stop.
    [[nodiscard]] eng::rx::CompositeDisposable& Disposables() { return _disposables; }
    [[nodiscard]] eng::async::CancellationTokenSource& CancellationTokenSource() {
        return _cancellationTokenSource;
    }
    [[nodiscard]] game::CancellationDisposable& CancellationDisposable() { return _cancellationDisposables; }
    [[nodiscard]] const std::shared_ptr<IShowedPopupsProvider>& ShowedPopupsProvider() const {
        return _showedPopupsProvider;
    }
    [[nodiscard]] const std::shared_ptr<IEventBusesProvider>& EventBusesProvider() const {
        return _eventBusesProvider;
    }

    // The view; null before PrepareView and after ReleaseView.
    eng::ObjectRef<TTutorialView> UiHandler;

private:
    template <typename T>
    static eng::async::Task<> SearchPanels(std::shared_ptr<SearchHandle> handle, std::shared_ptr<bool> alive,
                                           std::function<bool(T&)> check, std::function<void(T&)> onComplete,
                                           std::shared_ptr<IPlanesController> planes) {
        // A search outliving its handler ends too: its callback would reach a handler that is gone.
        while (!handle->IsDisposed() && *alive) {
            if (planes) {
                for (const auto& controller : planes->ActualControllers()) {
                    T* view = controller ? dynamic_cast<T*>(controller->View()) : nullptr;
                    if (!view || !check(*view)) continue;
                    if (onComplete) onComplete(*view);
                    co_return;
                }
            }
            co_await eng::async::NextFrame();
        }
    }

    eng::rx::Subject<ITutorialHandler*> _finishedTutorial;
    bool _isHandledForceStop = false;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    std::shared_ptr<IPlanesController> _planesController;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<IShowedPopupsProvider> _showedPopupsProvider;
    eng::di::Container* _container = nullptr;
    eng::rx::CompositeDisposable _disposables;
    game::CancellationDisposable _cancellationDisposables;
    eng::async::CancellationTokenSource _cancellationTokenSource;
};

} // namespace game
