#pragma once
// A value between MinValue and MaxValue (0..1 by default) that the interface shows as a filled
// bar: the fill rectangle, when set, spans its parent from the left edge to the value's share;
// setting a different value raises ValueChanged with it.
#include <algorithm>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Slider : public Component {
public:
    [[nodiscard]] float Value() const { return _value; }
    // Clamped to the range.
    void SetValue(float value) {
        value = std::clamp(value, _min, _max);
        if (value == _value) return;
        _value = value;
        UpdateFill();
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
    void SetFillRect(RectTransform* fill) {
        _fill = fill;
        UpdateFill();
    }

private:
    void UpdateFill() {
        RectTransform* fill = _fill.Get();
        if (!fill) return;
        const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({share, fill->AnchorMax().y});
    }

    ObjectRef<RectTransform> _fill;
    float _value = 0;
    float _min = 0;
    float _max = 1;
    Signal<float> _valueChanged;
};

} // namespace eng
