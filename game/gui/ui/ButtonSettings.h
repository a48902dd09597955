#pragma once
// The press animation every button shares: the push-down and push-up curves (0..1 onto 0..1, 0 at
// rest, 1 at full press or full release), their durations and the scale reached at the bottom of
// the press.
#include "engine/render/AnimationCurve.h"

namespace game {

struct ButtonSettings {
    eng::AnimationCurve pushDownCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float pushDownDuration = 0.1f;
    eng::AnimationCurve pushUpCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float pushUpDuration = 0.1f;
    float scaleMultiplier = 0.92f;
};

} // namespace game
