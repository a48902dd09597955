/*
 * Evaluates a gradient whose colour and alpha keys are two independent lists. SetKeys leaves both
 * lists sorted and non-empty, which Sample relies on for each lookup.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {
namespace {

// The value of keys (sorted by time, not empty) at t; Get reads a key's value, Mix blends two.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Mix mix) {
    // These two returns hold the end values outside the keys, and guarantee that the search below
    // finds a key with another one before it.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    const auto next =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    // Fixed mode takes the key ahead: with keys at 0, 0.5 and 1, t = 0.3 gives the value at 0.5.
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& prev = *(next - 1);
    const float span = next->time - prev.time;
    const float s = span > 0 ? (t - prev.time) / span : 1.0f;
    return mix(get(prev), get(*next), s);
}

} // namespace

Gradient::Gradient() : Gradient({}, {}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys.push_back({Color::White(), 0});
    if (alphaKeys.empty()) alphaKeys.push_back({1, 0});
    // Stable, so keys sharing a time keep the caller's order. Between the end keys, such a pair
    // makes a hard step: the first ends the blend before it, the last starts the one after.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    _colors = std::move(colorKeys);
    _alphas = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Color c = Sample<GradientColorKey, Color>(
        _colors, t, _mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float s) { return Color::Lerp(a, b, s); });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample<GradientAlphaKey, float>(
        _alphas, t, _mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
    return c;
}

} // namespace eng
