#pragma once
// Which clock a time-based wait, operator or tween counts: scaled game time stops at time scale 0,
// unscaled (real) time does not.
namespace eng {

enum class TimeKind { Scaled, Unscaled };

} // namespace eng
