#pragma once
// How game code reports its typed events: to every network but D2D, or to the given mask.
#include "game/services/analytics/AnalyticsNetwork.h"
#include "game/services/analytics/EventBase.h"

namespace game {

class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;
    virtual void SendEvent(const EventBase& eventBase) = 0;
    virtual void SendEvent(AnalyticsNetwork network, const EventBase& eventBase) = 0;
};

} // namespace game
