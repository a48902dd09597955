#pragma once
// A helper that sends tutorial analytics straight to the analytics service and measures the time
// a tutorial has run (real time, from MarkStarted).
#include <functional>
#include <memory>
#include <string_view>

#include "game/services/analytics/IAnalyticsService.h"

namespace game {

class TutorialEventSender {
public:
    static constexpr const char* TimeKey = "time";

    // realTime: seconds of real time since the game started (the App's clock when none is given).
    explicit TutorialEventSender(std::shared_ptr<IAnalyticsService> analyticsService,
                                 std::function<double()> realTime = {});

    // The event to every network of the game (AnalyticsConstants::ActualNetworks).
    void Send(std::string_view key, AnalyticsParams properties);
    void MarkStarted();
    // Whole seconds of real time since MarkStarted, truncated toward zero.
    [[nodiscard]] int TutorialTime() const;
    // {"time": TutorialTime}
    [[nodiscard]] AnalyticsParams PlaytimeProperties() const;

private:
    float _startTutorialTime = 0;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::function<double()> _realTime;
};

} // namespace game
