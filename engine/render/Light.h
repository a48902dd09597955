#pragma once
// A scene light. The game changes its colour and intensity over the day; the front end does not
// light anything.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Light : public Component {
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    Color _color = Color::White();
    float _intensity = 1;
};

} // namespace eng
