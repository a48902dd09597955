/*
 * Adds one second to a stored total on each tick and derives both the minute property and the
 * threshold event from the new total. The ticker's own count is ignored, because it begins again
 * with each ticker while the stored total goes on. The total is read back from the data manager on
 * every tick, not kept in a member.
 */
#include "game/services/analytics/application/IngameTimePassedHandler.h"

#include <algorithm>

#include "engine/json/Serializer.h"
#include "game/services/analytics/AnalyticsConstants.h"
#include "game/services/analytics/application/PlayTimeThresholds.h"

namespace game {

IngameTimePassedHandler::IngameTimePassedHandler(std::shared_ptr<IApplicationTimeSendable> ticker,
                                                 std::shared_ptr<IApplicationSessionHandler> sessionHandler,
                                                 std::shared_ptr<IAnalyticsService> analyticsService,
                                                 std::shared_ptr<IDataManager> data)
    : _sessionHandler(std::move(sessionHandler)), _analyticsService(std::move(analyticsService)),
      _data(std::move(data)) {
    // Returning here leaves _ticks empty, so this handler stays idle for its whole life.
    if (_data->GetInt(TotalSecondsKey, 0) >= maxMinutesSpend) return;
    _ticks = ticker->OnSecondPassed().Subscribe([this](int) { OnSecond(); });
}

void IngameTimePassedHandler::OnSecond() {
    const int total = _data->GetInt(TotalSecondsKey, 0) + 1;
    _data->SetInt(TotalSecondsKey, total, false);
    Check(total);
}

void IngameTimePassedHandler::Check(int totalSeconds) {
    // A total of 120 sends 2; 150 sends nothing.
    if (totalSeconds % 60 == 0)
        _analyticsService->SetProperty(AnalyticsConstants::ActualNetworks, PlaytimeGameProperty,
                                       totalSeconds / 60);
    // The match is exact, which is enough because the total grows by one per tick: 300 gives "5m",
    // 301 gives nothing.
    const auto label = ThresholdLabel(TotalPlayTimeThresholds, totalSeconds);
    if (!label) return;
    // A stored text that is not a JSON array of integers is logged by the data manager and read as
    // none sent; it is replaced by a readable one here.
    auto handled = _data->GetObject<std::vector<int>>(HandledTimersKey, {});
    // Prevents a second event should the stored total ever fall back and reach the same threshold
    // again.
    if (std::find(handled.begin(), handled.end(), totalSeconds) != handled.end()) return;
    handled.push_back(totalSeconds);
    _data->SetObject(HandledTimersKey, handled);
    auto params = std::make_shared<eng::sdk::ValueMap>();
    params->Set("session", _sessionHandler->SessionNumber().Value());
    params->Set("time", std::string(*label));
    _analyticsService->SendEvent(AnalyticsConstants::ActualNetworks, PlaytimeEvent, std::move(params));
}

} // namespace game
