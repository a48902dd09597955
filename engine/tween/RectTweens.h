#pragma once
// Tweens of interface rectangles: the anchored position by axis or whole, and an object's scale
// along two curves. Each tween plays at once (TweenManager::Current()) and has its rectangle or
// transform as its target, so TweenManager::Kill(target) stops it. With snapping the value is kept
// to whole numbers. A target destroyed while its tween plays is left alone.
//
//   RectTweens::TweenAnchoredX(card, 140, 0.2f)->SetEase(Ease::OutCubic);
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/tween/FloatTween.h"

namespace eng {
class RectTransform;
class Transform;
} // namespace eng

namespace eng::tween::RectTweens {

// The anchored x from where it is when the tween starts to endValue; y is kept.
std::shared_ptr<FloatTween> TweenAnchoredX(RectTransform& target, float endValue, float duration,
                                           bool snapping = false);
// The anchored y, x kept.
std::shared_ptr<FloatTween> TweenAnchoredY(RectTransform& target, float endValue, float duration,
                                           bool snapping = false);
// Both axes along a straight line.
std::shared_ptr<FloatTween> TweenAnchoredPosition(RectTransform& target, Vector2 endValue, float duration,
                                                  bool snapping = false);
// A linear progress t from 0 to 1 over the duration; each step sets the local scale to
// (xCurve(t), yCurve(t), xCurve(t)).
std::shared_ptr<FloatTween> TweenScaleByCurves(Transform& target, AnimationCurve xCurve,
                                               AnimationCurve yCurve, float duration, bool snapping = false);

} // namespace eng::tween::RectTweens
