/*
 * Runs the analytics start-up once, in two stages. The handlers are created first and may report
 * at once; the analytics service starts two frame waits later, and until then it holds what they
 * report. Nothing calls the handlers again after this, so they are kept as untyped shared pointers
 * whose only task is to keep them and their subscriptions alive.
 */
#include "game/services/analytics/application/ApplicationEventsService.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/services/analytics/application/GameLaunchHandler.h"
#include "game/services/analytics/application/IngameTimePassedHandler.h"
#include "game/services/analytics/application/SessionEventHandler.h"
#include "game/services/analytics/application/SessionTimePassedHandler.h"

namespace game {

ApplicationEventsService::ApplicationEventsService(std::shared_ptr<IAnalyticsService> analyticsService,
                                                   std::shared_ptr<IApplicationTimeSendable> ticker,
                                                   eng::di::Container* container)
    : _analyticsService(std::move(analyticsService)), _ticker(std::move(ticker)), _container(container) {}

// Ends a wait still running in StartAnalytics, which then returns without touching
// _analyticsService, a member of the object being destroyed.
ApplicationEventsService::~ApplicationEventsService() { _lifetime.Cancel(); }

void ApplicationEventsService::StartService() {
    if (_started) {
        eng::Log::Warning("ApplicationEventsService: StartService was called already; ignored");
        return;
    }
    // Set before any handler is created, so a call made from one of their constructors would be
    // turned away as well.
    _started = true;
    _ticker->StartListen();
    if (_container) {
        // The first of them creates the session handler, which starts a new session.
        _handlers.push_back(_container->Instantiate<IngameTimePassedHandler>());
        _handlers.push_back(_container->Instantiate<SessionTimePassedHandler>());
        auto sessionEvents = _container->Instantiate<SessionEventHandler>();
        // The constructor does not subscribe; without this call no session number would be
        // reported.
        sessionEvents->Initialize();
        _handlers.push_back(std::move(sessionEvents));
        _handlers.push_back(_container->Instantiate<GameLaunchHandler>());
    } else {
        eng::Log::Error(
            "ApplicationEventsService: no container; the launch, session and play-time handlers are "
            "not created");
    }
    // Reached without a container too: the analytics service still starts, only the handlers are
    // absent.
    eng::async::Forget(StartAnalytics(_lifetime.Token()));
}

eng::async::Task<> ApplicationEventsService::StartAnalytics(eng::async::CancellationToken token) {
    // The end of this frame, then the end of the next one.
    const bool thisFrame =
        co_await eng::async::SuppressCancel(eng::async::NextFrame(eng::Timing::LateUpdate, token));
    // False means that the wait was cancelled.
    if (!thisFrame) co_return;
    const bool nextFrame =
        co_await eng::async::SuppressCancel(eng::async::NextFrame(eng::Timing::LateUpdate, token));
    if (!nextFrame) co_return;
    _analyticsService->Start();
}

} // namespace game
