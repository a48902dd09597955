/*
 * Places a transform between two others, reading both ends anew on each call so that ends which
 * move are followed.
 */
#include "game/location/buildings/ProceduralAnimatorTransformMover.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void ProceduralAnimatorTransformMover::OnDidApplyAnimationProperties() {
    if (!Enabled() || !from || !to) return;
    const eng::Vector3 a = from->Position();
    const eng::Vector3 b = to->Position();
    // With a.x 2, b.x 6 and xCurve giving 0.5, x is 2 + 4 * 0.5 = 4.
    const eng::Vector3 position{a.x + (b.x - a.x) * xCurve.Evaluate(factor),
                                a.y + (b.y - a.y) * yCurve.Evaluate(factor), a.z + (b.z - a.z) * factor};
    (affectedTransform ? *affectedTransform : transform()).SetPosition(position);
}

} // namespace game
