/*
 * Turns one-second ticks into play-time reports for the current session. A seconds counter and a
 * set of thresholds already reported are the shared state: the tick subscription advances them and
 * the session-number subscription resets both together.
 */
#include "game/services/analytics/application/SessionTimePassedHandler.h"

#include <string>

#include "game/services/analytics/AnalyticsConstants.h"
#include "game/services/analytics/application/PlayTimeThresholds.h"

namespace game {

SessionTimePassedHandler::SessionTimePassedHandler(std::shared_ptr<IApplicationTimeSendable> ticker,
                                                   std::shared_ptr<IApplicationSessionHandler> sessionHandler,
                                                   std::shared_ptr<IAnalyticsService> analyticsService)
    : _sessionHandler(std::move(sessionHandler)), _analyticsService(std::move(analyticsService)) {
    _sessions = _sessionHandler->SessionNumber().Subscribe([this](int) {
        _totalSecondsPassed = 0;
        _handledTimers.clear();
    });
    _ticks = ticker->OnSecondPassed().Subscribe([this](int) { OnSecond(); });
}

void SessionTimePassedHandler::OnSecond() {
    ++_totalSecondsPassed;
    const int seconds = _totalSecondsPassed;
    // Sent on whole minutes, as a minute count: second 120 sends 2, second 121 sends nothing.
    if (seconds % 60 == 0)
        _analyticsService->SetProperty(AnalyticsConstants::ActualNetworks, PlaytimeSessionProperty,
                                       seconds / 60);
    const auto label = ThresholdLabel(SessionPlayTimeThresholds, seconds);
    // The insert succeeds once per second value until the set is cleared, so a threshold is not
    // reported twice in a session.
    if (!label || !_handledTimers.insert(seconds).second) return;
    auto params = std::make_shared<eng::sdk::ValueMap>();
    params->Set("session", _sessionHandler->SessionNumber().Value());
    params->Set("time", std::string(*label));
    _analyticsService->SendEvent(AnalyticsConstants::ActualNetworks, PlaytimePerSessionEvent,
                                 std::move(params));
}

} // namespace game
