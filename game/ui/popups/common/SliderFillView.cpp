/*
 * Stretches a fill rectangle to match a slider by moving its right anchor whenever the value
 * changes.
 */
#include "game/ui/popups/common/SliderFillView.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

void SliderFillView::Bind(eng::Slider& slider, eng::RectTransform& fill) {
    _slider = &slider;
    _fill = &fill;
    _connection = slider.ValueChanged().Connect([this](float value) { Apply(value); });
    // Draws the current value at once, without waiting for a change.
    Apply(slider.Value());
}

void SliderFillView::Apply(float value) {
    if (!_slider || !_fill) return;
    const float range = _slider->MaxValue() - _slider->MinValue();
    // From 10 to 30, a value of 15 gives 0.25; an empty range gives 0 instead of dividing by zero.
    const float share = range > 0 ? std::clamp((value - _slider->MinValue()) / range, 0.0f, 1.0f) : 0.0f;
    _fill->SetAnchorMin({0, 0});
    _fill->SetAnchorMax({share, 1});
    _fill->SetSizeDelta({0, 0});
    _fill->SetAnchoredPosition({0, 0});
}

} // namespace game
