#pragma once
// A colour over t in 0..1: colour keys give red, green and blue, alpha keys give alpha, each
// sorted by time. Blend mode interpolates between neighbouring keys; Fixed mode takes the first key
// at or after t. Before the first key and after the last one the end keys hold. A new gradient is
// opaque white.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GradientColorKey {
    Color color; // its alpha is not used
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    [[nodiscard]] Color Evaluate(float t) const;

    // Empty lists read as one opaque white key.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    [[nodiscard]] const std::vector<GradientColorKey>& ColorKeys() const { return _colors; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphas; }
    [[nodiscard]] GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

private:
    std::vector<GradientColorKey> _colors;
    std::vector<GradientAlphaKey> _alphas;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace eng
