#include "game/services/analytics/application/ApplicationSessionHandler.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/rx/Sources.h"

namespace game {

ApplicationSessionHandler::ApplicationSessionHandler(std::shared_ptr<IDataManager> data)
    : _data(std::move(data)) {
    _sessionNumber.SetValue(_data->GetInt(SessionNumberKey, 0));
    _writer = _sessionNumber.Subscribe([this](int number) { _data->SetInt(SessionNumberKey, number, true); });
    StartNewSession();
    _pause = eng::rx::OnApplicationPause().Subscribe([this](bool paused) { OnPause(paused); });
}

void ApplicationSessionHandler::StartNewSession() {
    _sessionNumber.SetValue(_sessionNumber.Value() + 1);
    eng::Log::Info(NewSessionPattern, _sessionNumber.Value());
}

void ApplicationSessionHandler::OnPause(bool paused) {
    const eng::DateTime now = eng::App::Current().GetClock().Now();
    if (paused) {
        stopSessionTime = now;
        return;
    }
    if (!stopSessionTime) return;
    // Whole minutes, truncated toward zero.
    const int minutesAway = static_cast<int>((now - *stopSessionTime).TotalMinutes());
    stopSessionTime.reset();
    if (minutesAway > minutesToStartNewSession) StartNewSession();
}

} // namespace game
