/*
 * Forwards tutorial events to analytics and computes playtime from a clock function, which can be
 * passed in to replace the App's unscaled time.
 */
#include "game/tutorials/core/events/TutorialEventSender.h"

#include "engine/core/App.h"
#include "game/services/analytics/AnalyticsConstants.h"

namespace game {

TutorialEventSender::TutorialEventSender(std::shared_ptr<IAnalyticsService> analyticsService,
                                         std::function<double()> realTime)
    : _analyticsService(std::move(analyticsService)), _realTime(std::move(realTime)) {
    if (!_realTime) _realTime = [] { return eng::App::Current().Time().unscaledTime; };
}

void TutorialEventSender::Send(std::string_view key, AnalyticsParams properties) {
    _analyticsService->SendEvent(AnalyticsConstants::ActualNetworks, key, std::move(properties));
}

void TutorialEventSender::MarkStarted() { _startTutorialTime = static_cast<float>(_realTime()); }

// A start at 10.6 and a clock at 73.4 give 62.8, reported as 62. Until MarkStarted is called the
// start is 0, so the result is the clock's whole reading.
int TutorialEventSender::TutorialTime() const {
    return static_cast<int>(static_cast<float>(_realTime()) - _startTutorialTime);
}

AnalyticsParams TutorialEventSender::PlaytimeProperties() const {
    return std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{TimeKey, TutorialTime()}});
}

} // namespace game
