#pragma once
// A value between MinValue and MaxValue (0..1 by default) that the interface shows as a filled
// bar; setting a different value raises ValueChanged with it.
#include <algorithm>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace eng {

class Slider : public Component {
public:
    [[nodiscard]] float Value() const { return _value; }
    // Clamped to the range.
    void SetValue(float value) {
        value = std::clamp(value, _min, _max);
        if (value == _value) return;
        _value = value;
        _valueChanged.Emit(_value);
    }
    [[nodiscard]] float MinValue() const { return _min; }
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetRange(float min, float max) {
        _min = min;
        _max = std::max(min, max);
        SetValue(_value);
    }
    [[nodiscard]] Signal<float>& ValueChanged() { return _valueChanged; }

private:
    float _value = 0;
    float _min = 0;
    float _max = 1;
    Signal<float> _valueChanged;
};

} // namespace eng
