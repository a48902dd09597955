#include "game/tutorials/board/ComponentTutorialHandler.h"

#include <functional>

namespace game {
namespace {

// One step of the stop: what it throws is one line, and the stop goes on.
void Attempt(const std::string& context, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        eng::Log::Exception(std::current_exception(), context);
    }
}

} // namespace

void ComponentTutorialHandlerBase::Construct(eng::di::Container& container) {
    _container = &container;
    _tutorialPassService = container.Resolve<ITutorialPassService>();
    _analyticsAdapter = container.Resolve<IAnalyticsAdapter>();
    _locationLinksProvider = container.TryResolve<ILocationLinksProvider>();
}

void ComponentTutorialHandlerBase::Start() {
    BeforeFlow();
    eng::async::Forget(RunFlow());
}

void ComponentTutorialHandlerBase::SendEvent(const EventBase& e) {
    if (_analyticsAdapter) _analyticsAdapter->SendEvent(e);
}

eng::async::Task<> ComponentTutorialHandlerBase::RunFlow() {
    const std::shared_ptr<bool> alive = AliveFlag();
    const std::string name = gameObject().Name();
    bool failed = false;
    try {
        co_await ShowTutorial();
    } catch (const eng::async::OperationCanceled& canceled) {
        // The handler's own stop cancels the flow's waits: that is no failure.
        if (!*alive || !_isHandledForceStop) {
            eng::Log::Exception(canceled, name);
            failed = true;
        }
    } catch (...) {
        eng::Log::Exception(std::current_exception(), name);
        failed = true;
    }
    // A failed tutorial does not stay on screen half done: it stops and runs again next time.
    if (failed && *alive) ForceStop();
}

eng::async::Task<> ComponentTutorialHandlerBase::OnForceStop() {
    if (_isHandledForceStop) co_return;
    _isHandledForceStop = true;
    const std::shared_ptr<bool> alive = AliveFlag();
    const std::string name = gameObject().Name();
    Attempt(name, [this] {
        _disposables.Clear();
        _disposables.Dispose();
    });
    // The flow's pending waits end here, with the view still in place.
    Attempt(name, [this] { _cancellationTokenSource.Cancel(); });
    Attempt(name, [this] { _disposable.Dispose(); });
    Attempt(name, [this] { OnStop(); });
    Attempt(name, [this] { _finishedTutorial.OnNext(this); });
    if (ComponentTutorialView* view = View()) {
        const eng::ObjectRef<ComponentTutorialView> held(view);
        try {
            auto hidden = view->Hide();
            co_await hidden;
        } catch (...) {
            eng::Log::Exception(std::current_exception(), name);
        }
        if (!*alive) co_return;
        if (ComponentTutorialView* still = held.Get()) eng::Destroy(&still->gameObject());
        ForgetView();
    }
    eng::Destroy(&gameObject());
}

} // namespace game
