#pragma once
// A scene light. The game changes its colour and intensity over the day; the front end lights the
// world with it (what a lit camera draws of sprites and world-space canvases).
//
// A directional light reaches everything at its full colour times intensity, wherever it stands
// (a sun, a sky). A point light reaches what lies within Range of its object's position, fading
// to nothing at the edge.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    [[nodiscard]] LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    // A point light's reach in world units.
    [[nodiscard]] float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

private:
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1;
    float _range = 10;
};

} // namespace eng
