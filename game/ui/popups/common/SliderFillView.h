#pragma once
// Draws a slider as a filled bar: the fill's rectangle spans the slider's share of its parent from
// the left.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Slider;
} // namespace eng

namespace game {

class SliderFillView final : public eng::Component {
public:
    // Set on the template; the fill follows the slider from then on.
    void Bind(eng::Slider& slider, eng::RectTransform& fill);

private:
    void Apply(float value);

    eng::Slider* _slider = nullptr;
    eng::RectTransform* _fill = nullptr;
    eng::Connection _connection;
};

} // namespace game
