#pragma once
// Building art that animations drive:
// - ProceduralAnimatorTransformMover: an animated factor moves a transform from one point towards
//   another along two curves (x and y bend, z straight), each time an animation has written its
//   fields (OnDidApplyAnimationProperties) while it is enabled; factors outside 0..1 extrapolate.
// - VisualHandler: a marker of a building's visual part, with no behaviour of its own.
#include "engine/render/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Transform;
}

namespace game {

class ProceduralAnimatorTransformMover final : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::Transform* from = nullptr;
    eng::Transform* to = nullptr;
    eng::Transform* affectedTransform = nullptr; // empty: the component's own transform
    float factor = 0;
    eng::AnimationCurve xCurve;
    eng::AnimationCurve yCurve;

    void OnDidApplyAnimationProperties();
};

class VisualHandler final : public eng::Component {};

} // namespace game
