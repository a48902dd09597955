#pragma once
// The analytics services ("networks") a report can go to, one bit each; a report carries a mask.
#include <cstdint>
#include <string_view>

namespace game {

enum class AnalyticsNetwork : int32_t {
    None = 0,
    Firebase = 4,     // the crash-and-analytics SDK's event log
    Amplitude = 8,    // the product-analytics SDK
    Facebook = 16,    // the social SDK's app events
    Appsflyer = 32,   // the attribution SDK
    D2D = 64,         // nothing: its broadcaster drops every report
    Editor = 128,     // the engine's log
    AppMetrica = 256, // the metrics SDK
};

[[nodiscard]] constexpr AnalyticsNetwork operator|(AnalyticsNetwork a, AnalyticsNetwork b) {
    return static_cast<AnalyticsNetwork>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
[[nodiscard]] constexpr AnalyticsNetwork operator&(AnalyticsNetwork a, AnalyticsNetwork b) {
    return static_cast<AnalyticsNetwork>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// True when every bit of flag is set in mask (and flag names at least one bit).
[[nodiscard]] constexpr bool HasFlag(AnalyticsNetwork mask, AnalyticsNetwork flag) {
    return flag != AnalyticsNetwork::None && (mask & flag) == flag;
}

// The member's name for one bit ("Amplitude"), the number's text for any other mask.
[[nodiscard]] std::string_view NetworkName(AnalyticsNetwork network);

} // namespace game
