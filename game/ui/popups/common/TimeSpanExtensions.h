#pragma once
// The short duration texts of the popups and panels. Hours are whole hours in total, so a time of a
// day or more still reads right (26 h 5 min gives "26h 5m"); minutes and seconds are the span's
// components (0 to 59).
//
//   ToColonSmartFormat(TimeSpan::FromMinutes(135), "")   // "2h 15m"
//   ToColonSmartFormat(TimeSpan::FromSeconds(45), "")    // "45s"
//   ToColonSmartFormat(TimeSpan::Zero(), "0s")           // "0s": nothing left
#include <string>

#include "engine/core/TimeSpan.h"

namespace game::TimeSpanExtensions {

// "{0}h {1}m", "{0}h", "{0}m" or "{0}s", the largest units that are not zero; empty when the span
// is zero or negative.
[[nodiscard]] std::string ToColonSmartFormat(eng::TimeSpan span, const std::string& empty);
// Hours and minutes, two digits each at least: "02:05".
[[nodiscard]] std::string ToColonFormat(eng::TimeSpan span);
// "{0}h {1}m {2}s".
[[nodiscard]] std::string ToLongFormat(eng::TimeSpan span);
// "{0}h {1}m".
[[nodiscard]] std::string ToHourMinuteFormat(eng::TimeSpan span);
// "{0}s".
[[nodiscard]] std::string ToSecondFormat(eng::TimeSpan span);

} // namespace game::TimeSpanExtensions
