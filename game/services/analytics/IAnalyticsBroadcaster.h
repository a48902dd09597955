#pragma once
// Turns the analytics service's reports into one network's SDK calls. The service calls it only
// after it has started, and never with a null map.
#include <string_view>

#include "engine/sdk/Value.h"
#include "game/services/analytics/EventBase.h"

namespace game {

class IAnalyticsBroadcaster {
public:
    virtual ~IAnalyticsBroadcaster() = default;
    virtual void SetProperty(std::string_view key, const eng::sdk::Value& property) = 0;
    virtual void SendEvent(std::string_view key, const AnalyticsParams& properties) = 0;
};

} // namespace game
