#pragma once
// Total play time over all sessions: one stored second per tick
// ("IngameTimePassedHandler_TotalSecondsPassed", not flushed), the property "playtime_game" every
// whole minute and the event "playtime" once per device for each threshold
// ("IngameTimePassedHandler_HandledTimers" holds those sent, as a JSON array). A device whose
// stored total has reached 4,320,000 seconds counts nothing more.
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/data/IDataManager.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/analytics/application/IApplicationSessionHandler.h"
#include "game/services/analytics/application/IApplicationTimeSendable.h"

namespace game {

class IngameTimePassedHandler final {
public:
    using Inject =
        eng::di::Deps<IApplicationTimeSendable, IApplicationSessionHandler, IAnalyticsService, IDataManager>;
    IngameTimePassedHandler(std::shared_ptr<IApplicationTimeSendable> ticker,
                            std::shared_ptr<IApplicationSessionHandler> sessionHandler,
                            std::shared_ptr<IAnalyticsService> analyticsService,
                            std::shared_ptr<IDataManager> data);

    static constexpr const char* TotalSecondsKey = "IngameTimePassedHandler_TotalSecondsPassed";
    static constexpr const char* HandledTimersKey = "IngameTimePassedHandler_HandledTimers";
    static constexpr const char* PlaytimeGameProperty = "playtime_game";
    static constexpr const char* PlaytimeEvent = "playtime";
    // Compared with the total in seconds (50 days of play), whatever its name says.
    static constexpr int maxMinutesSpend = 4'320'000;

private:
    void OnSecond();
    void Check(int totalSeconds);

    std::shared_ptr<IApplicationSessionHandler> _sessionHandler;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<IDataManager> _data;
    eng::rx::Subscription _ticks;
};

} // namespace game
