#pragma once
// Making tweens that play: each helper creates the tween and adds it to TweenManager::Current(), so
// it starts at the coming Update (see TweenManager for the frame rule). Configure it through the
// returned pointer; keep the pointer only if you need to kill or await it.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/Sequence.h"

namespace eng::tween {

// A float from `from` to `to`, each value handed to the setter.
std::shared_ptr<FloatTween> To(std::function<void(float)> setter, float from, float to, float duration);
// A float from what the getter reads when the tween starts to endValue.
std::shared_ptr<FloatTween> To(std::function<float()> getter, std::function<void(float)> setter,
                               float endValue, float duration);
// A Vector3 from what the getter reads when the tween starts to endValue, along a straight line.
std::shared_ptr<FloatTween> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                               Vector3 endValue, float duration);

// An empty sequence, already playing: fill it in the same frame it is made.
std::shared_ptr<Sequence> MakeSequence();

} // namespace eng::tween
