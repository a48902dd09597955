/*
 * Turns linear progress into eased progress with closed formulas. Evaluate settles the ends first,
 * so the formulas and helpers see only values strictly between 0 and 1; its first test is written
 * as a negation so that NaN also gives 0.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng::tween {
namespace {

float InOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    // The second half mirrors the first: u falls from 1 at the midpoint to 0 at the end, and both
    // halves meet at 0.5. For t = 0.75, u is 0.5 and the result 0.875.
    const float u = -2 * t + 2;
    return 1 - u * u / 2;
}

float InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float u = -2 * t + 2;
    return 1 - u * u * u / 2;
}

float OutBack(float t) {
    // The usual overshoot of about 10% before settling.
    constexpr float c1 = 1.70158f;
    // Being exactly one more than c1 makes the curve start at 0: at t = 0, u is -1 and the sum is
    // 1 - c3 + c1.
    constexpr float c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned so a finished tween lands exactly on its end value whatever the curve.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic:
        return InOutCubic(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutSine:
        // The cosine falls from 1 to -1 over the range, so this rises from 0 to 1 and passes 0.5
        // at the midpoint.
        return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    }
    // Reached only by a value that is no named enumerator, which then eases linearly.
    return t;
}

std::string_view ToString(Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutSine:
        return "InOutSine";
    }
    return "?";
}

} // namespace eng::tween
