#pragma once
// The Editor network: every report as an info line of the engine's log (a development trace).
//
//   <color="BLUE">Sent Property</color> playtime_game:1
//   <color="RED">Sent Event</color>
//   Event key : playtime
//   session: 1
//   time: 1m
//
// A float parameter is written with thousands separators and at most five decimals, without
// forced digits (1234.5 as "1,234.5", 0.5 as ".5"); a null value as "null".
#include <string>
#include <string_view>

#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class EditorAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    void SetProperty(std::string_view key, const eng::sdk::Value& property) override;
    void SendEvent(std::string_view key, const AnalyticsParams& properties) override;

    // The "#,###.#####" rendering of a float (invariant culture).
    [[nodiscard]] static std::string FormatFloat(float value);
};

} // namespace game
