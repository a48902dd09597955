#pragma once
// Play time within the current session: the property "playtime_session" every whole minute and
// the event "playtime_per_session" once per session for each threshold. A new session starts the
// count again from zero.
#include <memory>
#include <set>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/analytics/application/IApplicationSessionHandler.h"
#include "game/services/analytics/application/IApplicationTimeSendable.h"

namespace game {

class SessionTimePassedHandler final {
public:
    using Inject = eng::di::Deps<IApplicationTimeSendable, IApplicationSessionHandler, IAnalyticsService>;
    SessionTimePassedHandler(std::shared_ptr<IApplicationTimeSendable> ticker,
                             std::shared_ptr<IApplicationSessionHandler> sessionHandler,
                             std::shared_ptr<IAnalyticsService> analyticsService);

    [[nodiscard]] int TotalSecondsPassed() const { return _totalSecondsPassed; }

    static constexpr const char* PlaytimeSessionProperty = "playtime_session";
    static constexpr const char* PlaytimePerSessionEvent = "playtime_per_session";

private:
    void OnSecond();

    std::shared_ptr<IApplicationSessionHandler> _sessionHandler;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    int _totalSecondsPassed = 0;
    std::set<int> _handledTimers;
    eng::rx::Subscription _sessions;
    eng::rx::Subscription _ticks;
};

} // namespace game
