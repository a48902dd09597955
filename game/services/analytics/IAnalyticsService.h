#pragma once
// All analytics of the game pass through this service: events (a name and a parameter map) and
// user properties (a key and a value), each with the mask of the networks that get it. Nothing is
// sent before Start: what comes earlier is held and delivered at Start.
#include <string_view>

#include "engine/sdk/Value.h"
#include "game/services/analytics/AnalyticsNetwork.h"
#include "game/services/analytics/EventBase.h"

namespace game {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Start() = 0;
    // A null value is passed on as null.
    virtual void SetProperty(AnalyticsNetwork networks, std::string_view key, eng::sdk::Value value) = 0;
    // Null properties reach the networks as an empty map.
    virtual void SendEvent(AnalyticsNetwork networks, std::string_view key, AnalyticsParams properties) = 0;
};

} // namespace game
