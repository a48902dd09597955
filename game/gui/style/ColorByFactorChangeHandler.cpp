/*
 * Follows a slider while enabled and moves a gradient to the look ConfigFor picks for its value.
 * OnEnable connects and applies the current value with force, which writes the look directly.
 * Later changes go through a tween tagged with this component, so that the next Apply can find and
 * kill it.
 */
#include "game/gui/style/ColorByFactorChangeHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGradient.h"

namespace game {
namespace {

// The engine's approximate float equality.
[[nodiscard]] bool Approximately(float a, float b) {
    // The tolerance is relative, with a tiny floor: 1 and 1.0000005 count as equal, and the floor
    // lets 0 equal 0, which the strict comparison would otherwise refuse.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}

} // namespace

void ColorByFactorChangeHandler::Awake() {
    if (!gradient) gradient = GetComponent<eng::UIGradient>();
}

void ColorByFactorChangeHandler::OnEnable() {
    eng::Slider* slider = referenceSlider.Get();
    if (!slider) return;
    _valueChanged = slider->ValueChanged().Connect([this](float value) { Apply(value, false); });
    Apply(slider->Value(), true);
}

void ColorByFactorChangeHandler::OnDisable() { _valueChanged.Disconnect(); }

const ColorByFactorChangeHandler::Config& ColorByFactorChangeHandler::ConfigFor(float value) const {
    // Tested first, so the low look wins even when maxFactor is 0. With hasCustomZeroFactor set
    // and limits 0.1 and 1, a value of 0.1 gives the low look, 0.5 the default and 1 the full one.
    if (hasCustomZeroFactor && value <= minFactor) return minFactorConfig;
    if (Approximately(maxFactor, 0) || value >= maxFactor) return maxFactorConfig;
    return defaultFactorConfig;
}

void ColorByFactorChangeHandler::Apply(float value, bool force) {
    // Comes before the forced path too, or a running tween would overwrite the values just set.
    if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(this, false);
    eng::UIGradient* target = gradient.Get();
    if (!target) return;
    const Config to = ConfigFor(value);
    if (force) {
        target->color1 = to.m_color1;
        target->color2 = to.m_color2;
        target->rotation = to.m_angle;
        target->offset = to.offset;
        return;
    }
    // Read from the gradient itself, so a change in mid-tween continues from the colours now
    // showing.
    const Config from{target->color1, target->color2, target->rotation, target->offset};
    eng::ObjectRef<eng::UIGradient> ref = target;
    eng::tween::To(
        [ref, from, to](float x) {
            eng::UIGradient* g = ref.Get();
            if (!g) return;
            x = std::clamp(x, 0.0f, 1.0f);
            g->color1 = eng::Color::Lerp(from.m_color1, to.m_color1, x);
            g->color2 = eng::Color::Lerp(from.m_color2, to.m_color2, x);
            // Plain interpolation, not the shorter way round: 350 to 10 passes 180 at the middle.
            g->rotation = from.m_angle + (to.m_angle - from.m_angle) * x;
            g->offset = from.offset + (to.offset - from.offset) * x;
        },
        0.0f, 1.0f, TweenDuration)
        ->SetEase(eng::tween::Ease::Linear)
        .SetTarget(this);
}

} // namespace game
