#pragma once
// The play times (in seconds) at which the play-time events are sent, with the label sent as
// "time".
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace game {

struct PlayTimeThreshold {
    int seconds;
    const char* label;
};

// Total play time over all sessions.
inline constexpr std::array<PlayTimeThreshold, 16> TotalPlayTimeThresholds{{
    {60, "1m"},
    {300, "5m"},
    {600, "10m"},
    {900, "15m"},
    {1200, "20m"},
    {1800, "30m"},
    {2700, "45m"},
    {3600, "1h"},
    {5400, "1.5h"},
    {7200, "2h"},
    {10800, "3h"},
    {14400, "4h"},
    {21600, "6h"},
    {28800, "8h"},
    {36000, "10h"},
    {43200, "12h"},
}};

// Play time within one session: every whole minute up to ten, then as above.
inline constexpr std::array<PlayTimeThreshold, 23> SessionPlayTimeThresholds{{
    {60, "1m"},    {120, "2m"},   {180, "3m"},   {240, "4m"},    {300, "5m"},    {360, "6m"},
    {420, "7m"},   {480, "8m"},   {540, "9m"},   {600, "10m"},   {900, "15m"},   {1200, "20m"},
    {1800, "30m"}, {2700, "45m"}, {3600, "1h"},  {5400, "1.5h"}, {7200, "2h"},   {10800, "3h"},
    {14400, "4h"}, {21600, "6h"}, {28800, "8h"}, {36000, "10h"}, {43200, "12h"},
}};

// The label of the threshold at exactly this many seconds, if there is one.
[[nodiscard]] constexpr std::optional<std::string_view>
ThresholdLabel(std::span<const PlayTimeThreshold> thresholds, int seconds) {
    for (const PlayTimeThreshold& t : thresholds)
        if (t.seconds == seconds) return std::string_view(t.label);
    return std::nullopt;
}

} // namespace game
