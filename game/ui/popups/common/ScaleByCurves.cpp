/*
 * Builds a tween that samples two curves on each update and writes the results as the target's
 * local scale.
 */
#include "game/ui/popups/common/ScaleByCurves.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

std::shared_ptr<eng::tween::FloatTween> LocalScaleByCurves(eng::Transform& target, eng::AnimationCurve xCurve,
                                                          eng::AnimationCurve yCurve, float duration) {
    // The tween may outlive the object, so it holds a reference that the setter tests before each
    // write.
    eng::ObjectRef<eng::GameObject> object(&target.gameObject());
    auto tween = eng::tween::To(
        [object, xCurve = std::move(xCurve), yCurve = std::move(yCurve)](float t) {
            if (!object) return;
            const float x = xCurve.Evaluate(t);
            object->transform().SetLocalScale({x, yCurve.Evaluate(t), x});
        },
        0.f, 1.f, duration);
    // Linear, so the curves alone shape the motion.
    tween->SetEase(eng::tween::Ease::Linear);
    return tween;
}

} // namespace game
