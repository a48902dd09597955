#pragma once
// The D2D network: its SDK is not part of the game, so every report is dropped.
#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class DevToDevAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    void SetProperty(std::string_view, const eng::sdk::Value&) override {}
    void SendEvent(std::string_view, const AnalyticsParams&) override {}
};

} // namespace game
