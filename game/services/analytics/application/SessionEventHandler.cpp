/*
 * Passes session numbers on to the analytics service after a short frame wait. Each number is
 * copied into a coroutine of its own, so a new number does not replace one that is still waiting.
 */
#include "game/services/analytics/application/SessionEventHandler.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "game/services/analytics/AnalyticsConstants.h"

namespace game {

SessionEventHandler::SessionEventHandler(std::shared_ptr<IApplicationSessionHandler> sessionHandler,
                                         std::shared_ptr<IAnalyticsService> analyticsService)
    : _sessionHandler(std::move(sessionHandler)), _analyticsService(std::move(analyticsService)) {}

SessionEventHandler::~SessionEventHandler() { _lifetime.Cancel(); }

void SessionEventHandler::Initialize() {
    // Subscribing delivers the current number at once, so its wait has already begun when
    // Initialize returns.
    _subscription = _sessionHandler->SessionNumber().Subscribe(
        [this](int number) { eng::async::Forget(SendSessionNumber(number, _lifetime.Token())); });
}

eng::async::Task<> SessionEventHandler::SendSessionNumber(int number, eng::async::CancellationToken token) {
    const bool waited = co_await eng::async::SuppressCancel(eng::async::Frames(2, token));
    // Cancelled by the destructor: return without using the members.
    if (!waited) co_return;
    _analyticsService->SetProperty(AnalyticsConstants::ActualNetworks, SessionNumberProperty, number);
}

} // namespace game
