#pragma once
// Easing curves: each maps the linear progress of a tween (0..1) to the eased progress. Every curve
// gives exactly 0 at 0 and exactly 1 at 1; OutBack overshoots past 1 on the way.
#include <string_view>

namespace eng::tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InOutSine };

// The easing a value tween gets when nobody sets one. Kept in this one place so it can be changed.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress outside 0..1 is clamped first.
[[nodiscard]] float Evaluate(Ease ease, float t);

[[nodiscard]] std::string_view ToString(Ease ease);

} // namespace eng::tween
