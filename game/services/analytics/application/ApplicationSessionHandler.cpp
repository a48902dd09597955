#include "game/services/analytics/application/ApplicationSessionHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/rx/Sources.h"

namespace game {

ApplicationSessionHandler::ApplicationSessionHandler(std::shared_ptr<IDataManager> data,
                                                     std::shared_ptr<const eng::Clock> clock)
    : _data(std::move(data)), _clock(std::move(clock)) {
    // A stored number is outside input: a negative one counts as no session yet.
    _sessionNumber.SetValue(std::max(_data->GetInt(SessionNumberKey, 0), 0));
    _writer = _sessionNumber.Subscribe([this](int number) { _data->SetInt(SessionNumberKey, number, true); });
    StartNewSession();
    _pause = eng::rx::OnApplicationPause().Subscribe([this](bool paused) { OnPause(paused); });
}

void ApplicationSessionHandler::StartNewSession() {
    // The count stops at its largest value rather than wrapping to a negative one.
    const int current = _sessionNumber.Value();
    _sessionNumber.SetValue(current < std::numeric_limits<int>::max() ? current + 1 : current);
    eng::Log::Info(NewSessionPattern, _sessionNumber.Value());
}

void ApplicationSessionHandler::OnPause(bool paused) {
    const eng::DateTime now = _clock->Now();
    if (paused) {
        stopSessionTime = now;
        return;
    }
    if (!stopSessionTime) return;
    // Whole minutes, truncated toward zero (compared as a number: a clock jump may exceed an int).
    const double minutesAway = std::trunc((now - *stopSessionTime).TotalMinutes());
    stopSessionTime.reset();
    if (minutesAway > minutesToStartNewSession) StartNewSession();
}

} // namespace game
