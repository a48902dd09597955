#pragma once
// A tween of an object's scale along two curves: a parameter t runs from 0 to 1 over the duration
// (linear), and the scale is (xCurve(t), yCurve(t), xCurve(t)). Put it into a sequence or let it play.
#include <memory>

#include "engine/render/AnimationCurve.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/FloatTween.h"

namespace eng {
class Transform;
}

namespace game {

[[nodiscard]] std::shared_ptr<eng::tween::FloatTween> LocalScaleByCurves(eng::Transform& target,
                                                                        eng::AnimationCurve xCurve,
                                                                        eng::AnimationCurve yCurve, float duration);

} // namespace game
