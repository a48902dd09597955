#pragma once
// The lifecycle of the tutorial handlers that are components of their own template (the board
// opening, the expedition tutorial and the first-generation tutorials) rather than BaseTutorials.
//
//   class BoardOpen_TutorialHandler final : public ComponentTutorialHandler<BoardOpen_UITutorial> {
//   protected:
//       eng::async::Task<> ShowTutorial() override {
//           co_await LoadView();
//           auto wait = eng::async::Delay(1.0, eng::TimeKind::Scaled, Token());
//           co_await wait;
//           ...
//       }
//   };
//
// Start runs ShowTutorial inside one guard: an exception (a cancellation too) is one error line
// with the exception, then the whole stop runs, so a failed tutorial never leaves a locked or
// half-shown screen behind; it is not marked passed and runs again at the next start. A
// cancellation caused by the handler's own stop ends the flow quietly.
//
// The stop (ForceStop, also when the object is destroyed) runs once: the flow's disposables are
// cleared and disposed, its token is cancelled (every wait of a flow takes Token(), so a stopped
// flow never resumes on a destroyed view), OnTutorialFinished publishes the handler, the view hides
// and is released, and the handler's object is destroyed. A step of the stop that throws is one
// error line; the publication and the destruction still happen.
#include <exception>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/services/analytics/EventBase.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/tutorials/board/ComponentTutorialView.h"
#include "game/tutorials/core/ITutorialHandler.h"
#include "game/tutorials/presentation/TutorialViewLoad.h"

namespace game {

// The parts of the lifecycle that do not depend on the view's type.
class ComponentTutorialHandlerBase : public eng::Component, public ITutorialHandler {
public:
    // The view's template; its root carries the handler's view component.
    TemplateReference uiPrefab;

    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finishedTutorial.AsObservable();
    }
    void ForceStop() override { eng::async::Forget(OnForceStop()); }
    [[nodiscard]] bool IsStopping() const { return _isHandledForceStop; }

    // Takes the shared services from the container the handler was injected from; handlers with
    // services of their own call it from their injection method.
    void Construct(eng::di::Container& container);

    // The flow's token: cancelled by the stop.
    [[nodiscard]] eng::async::CancellationToken Token() const { return _cancellationTokenSource.Token(); }

protected:
    void Start() override;
    void OnDestroy() override { ForceStop(); }

    // Runs before the flow when the component starts (the stored step progress is read here).
    virtual void BeforeFlow() {}
    virtual eng::async::Task<> ShowTutorial() = 0;
    // Undoes what the flow puts on shared services (board restrictions, say): runs at the stop,
    // before the view is hidden.
    virtual void OnStop() {}

    void SendEvent(const EventBase& e);

    // The subscriptions and handles of the flow, released at the stop.
    [[nodiscard]] eng::rx::CompositeDisposable& Disposables() { return _disposables; }
    [[nodiscard]] eng::rx::CompositeDisposable& Disposable() { return _disposable; }
    [[nodiscard]] eng::di::Container* Container() const { return _container; }
    [[nodiscard]] const std::shared_ptr<ITutorialPassService>& TutorialPassService() const {
        return _tutorialPassService;
    }
    [[nodiscard]] const std::shared_ptr<ILocationLinksProvider>& LocationLinksProvider() const {
        return _locationLinksProvider;
    }

    // The live view component, as the base knows it; null before it is loaded and after the stop.
    [[nodiscard]] virtual ComponentTutorialView* View() const = 0;
    virtual void ForgetView() = 0;

private:
    eng::async::Task<> RunFlow();
    eng::async::Task<> OnForceStop();

    eng::rx::Subject<ITutorialHandler*> _finishedTutorial;
    eng::rx::CompositeDisposable _disposables;
    eng::rx::CompositeDisposable _disposable;
    eng::async::CancellationTokenSource _cancellationTokenSource;
    bool _isHandledForceStop = false;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
};

template <typename TView> class ComponentTutorialHandler : public ComponentTutorialHandlerBase {
    static_assert(std::is_base_of_v<ComponentTutorialView, TView>, "a component tutorial view");

public:
    // The live view; null until LoadView and again after the stop.
    eng::ObjectRef<TView> UiHandler;

protected:
    // Makes the view template under the handler (local space), injects the view with the handler's
    // container and shows it. A template that cannot be made, or whose root has no TView, fails the
    // flow.
    eng::async::Task<> LoadView() {
        TutorialViewLoad::Load(uiPrefab, gameObject(), Container(), UiHandler);
        co_return;
    }

    [[nodiscard]] ComponentTutorialView* View() const override { return UiHandler.Get(); }
    void ForgetView() override { UiHandler = nullptr; }
};

} // namespace game
