#pragma once
// Recolours a two-colour gradient after a slider's value: the low look at or below minFactor (when
// hasCustomZeroFactor is set), the full look at or above maxFactor (or always when maxFactor is 0),
// the default look between. Enabling applies the slider's value at once; each change of the value
// then tweens the gradient to its look over 0.5 s of game time, from wherever it stands.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Slider;
class UIGradient;
} // namespace eng

namespace game {

class ColorByFactorChangeHandler final : public eng::Component {
public:
    static constexpr float TweenDuration = 0.5f;

    struct Config {
        eng::Color m_color1 = eng::Color::White();
        eng::Color m_color2 = eng::Color::White();
        float m_angle = 0;
        float offset = 0;
    };

    // The look for a slider value.
    [[nodiscard]] const Config& ConfigFor(float value) const;
    void Apply(float value, bool force);

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::Slider> referenceSlider;
    eng::ObjectRef<eng::UIGradient> gradient; // the object's own gradient when empty at creation
    bool hasCustomZeroFactor = false;
    float minFactor = 0.1f;
    Config minFactorConfig;
    Config defaultFactorConfig;
    float maxFactor = 1;
    Config maxFactorConfig;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Connection _valueChanged;
};

} // namespace game
