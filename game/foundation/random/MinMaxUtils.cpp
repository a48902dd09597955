/*
 * Interpolates within min/max ranges and draws random values from them. The Lerp overloads are
 * pure functions of range and factor, while the Random overloads advance the service passed in.
 * Vectors are handled one component at a time; colours and quaternions go to the engine's own
 * Lerp.
 */
#include "game/foundation/random/MinMaxUtils.h"

#include <algorithm>

namespace game::MinMaxUtils {
namespace {
// The factor is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 gives 25.
float L(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

float Lerp(const IMinMaxValue<float>& range, float factor) {
    return L(range.MinValue(), range.MaxValue(), factor);
}

eng::Vector2 Lerp(const IMinMaxValue<eng::Vector2>& range, float factor) {
    const auto a = range.MinValue();
    const auto b = range.MaxValue();
    return {L(a.x, b.x, factor), L(a.y, b.y, factor)};
}

eng::Vector3 Lerp(const IMinMaxValue<eng::Vector3>& range, float factor) {
    const auto a = range.MinValue();
    const auto b = range.MaxValue();
    return {L(a.x, b.x, factor), L(a.y, b.y, factor), L(a.z, b.z, factor)};
}

eng::Color Lerp(const IMinMaxValue<eng::Color>& range, float factor) {
    return eng::Color::Lerp(range.MinValue(), range.MaxValue(), factor);
}

eng::Quaternion Lerp(const IMinMaxValue<eng::Quaternion>& range, float factor) {
    return eng::Quaternion::Lerp(range.MinValue(), range.MaxValue(), factor);
}

float Random(const IMinMaxValue<float>& range, IRandomService& randomService) {
    return randomService.Random(range.MinValue(), range.MaxValue());
}

// The service excludes its upper bound, so one is added to make MaxValue reachable: a range of 1
// to 3 calls Random(1, 4) and can give 3.
int Random(const IMinMaxValue<int>& range, IRandomService& randomService) {
    return randomService.Random(range.MinValue(), range.MaxValue() + 1);
}

eng::Vector2 Random(const IMinMaxValue<eng::Vector2>& range, IRandomService& randomService) {
    const auto a = range.MinValue();
    const auto b = range.MaxValue();
    // One draw per axis, x before y; swapping them would change the vectors a given seed produces.
    const float x = randomService.Random(a.x, b.x);
    const float y = randomService.Random(a.y, b.y);
    return {x, y};
}

eng::Vector3 Random(const IMinMaxValue<eng::Vector3>& range, IRandomService& randomService) {
    const auto a = range.MinValue();
    const auto b = range.MaxValue();
    // Three separate draws give a point in the box between both corners, not on the line joining
    // them as Lerp does.
    const float x = randomService.Random(a.x, b.x);
    const float y = randomService.Random(a.y, b.y);
    const float z = randomService.Random(a.z, b.z);
    return {x, y, z};
}

} // namespace game::MinMaxUtils
