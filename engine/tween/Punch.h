#pragma once
// A punch: a quick shake of a value around where it stands, fading out and ending exactly where it
// began (a card that jolts when tapped). The value first moves toward start + punch, then swings
// back and forth `vibrato` times while the swing shrinks to nothing. Elasticity (0..1) is how far
// each swing goes past the start on the far side: 0 never crosses it, 1 swings as far as forward.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/FloatTween.h"

namespace eng::tween {

// The share of the punch at a point of the tween (progress 0..1): 0 at both ends.
[[nodiscard]] float PunchShape(float progress, int vibrato, float elasticity);

// Scale punches read the start when the tween starts and play it through TweenManager::Current().
// The returned tween plays a linear 0..1 progress; its value is the start plus punch * PunchShape.
std::shared_ptr<FloatTween> PunchScale(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                       Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<FloatTween> PunchScale(std::function<float()> getter, std::function<void(float)> setter,
                                       float punch, float duration, int vibrato = 10, float elasticity = 1);

} // namespace eng::tween
