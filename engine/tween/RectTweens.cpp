/*
 * Builds tweens that write to a rectangle or transform through a getter and setter pair handed to
 * To(). The lambdas hold an ObjectRef and test it on every call, so a step that comes after the
 * object is gone does nothing. The two single-axis functions share TweenAxis, and Snap rounds what
 * the setters write, not the progress of the tween.
 */
#include "engine/tween/RectTweens.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace eng::tween::RectTweens {
namespace {

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float value, bool snapping) { return snapping ? std::round(value) : value; }

// One axis of the anchored position (0 = x, 1 = y), the other kept.
std::shared_ptr<FloatTween> TweenAxis(RectTransform& target, int axis, float endValue, float duration,
                                      bool snapping) {
    ObjectRef<RectTransform> rect(&target);
    auto tween = To(
        [rect, axis] {
            if (!rect) return 0.f;
            const Vector2 position = rect->AnchoredPosition();
            return axis == 0 ? position.x : position.y;
        },
        [rect, axis, snapping](float value) {
            if (!rect) return;
            // The position is read afresh on each step and just one axis replaced, so an x tween
            // and a y tween can run on the same rectangle without undoing each other.
            Vector2 position = rect->AnchoredPosition();
            (axis == 0 ? position.x : position.y) = Snap(value, snapping);
            rect->SetAnchoredPosition(position);
        },
        endValue, duration);
    // The target is kept as a bare address for lookups; whether the rectangle still exists is told
    // by the ObjectRef alone.
    tween->SetTarget(&target);
    return tween;
}

} // namespace

std::shared_ptr<FloatTween> TweenAnchoredX(RectTransform& target, float endValue, float duration,
                                           bool snapping) {
    return TweenAxis(target, 0, endValue, duration, snapping);
}

std::shared_ptr<FloatTween> TweenAnchoredY(RectTransform& target, float endValue, float duration,
                                           bool snapping) {
    return TweenAxis(target, 1, endValue, duration, snapping);
}

std::shared_ptr<FloatTween> TweenAnchoredPosition(RectTransform& target, Vector2 endValue, float duration,
                                                  bool snapping) {
    ObjectRef<RectTransform> rect(&target);
    auto tween = To(
        [rect]() -> Vector3 {
            // The position travels as a Vector3 with z at 0, and the setter drops z again.
            if (!rect) return {};
            const Vector2 position = rect->AnchoredPosition();
            return {position.x, position.y, 0};
        },
        [rect, snapping](Vector3 value) {
            if (rect) rect->SetAnchoredPosition({Snap(value.x, snapping), Snap(value.y, snapping)});
        },
        Vector3{endValue.x, endValue.y, 0}, duration);
    tween->SetTarget(&target);
    return tween;
}

std::shared_ptr<FloatTween> TweenScaleByCurves(Transform& target, AnimationCurve xCurve,
                                               AnimationCurve yCurve, float duration, bool snapping) {
    ObjectRef<GameObject> object(&target.gameObject());
    auto tween = To(
        [object, xCurve = std::move(xCurve), yCurve = std::move(yCurve), snapping](float t) {
            if (!object) return;
            // The x curve also drives z. Snapping rounds the scale itself, so 0.4 becomes 0 and
            // hides the object along that axis.
            const float x = Snap(xCurve.Evaluate(t), snapping);
            object->transform().SetLocalScale({x, Snap(yCurve.Evaluate(t), snapping), x});
        },
        0.f, 1.f, duration);
    // Linear progress leaves the timing to the curves. The target is the Transform, not the
    // GameObject held above, so a kill by target needs the Transform's address.
    tween->SetEase(Ease::Linear).SetTarget(&target);
    return tween;
}

} // namespace eng::tween::RectTweens
