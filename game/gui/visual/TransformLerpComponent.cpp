/*
 * Moves its object each frame along the straight line between two points, reading the end
 * transform anew so that a moving one is followed.
 */
#include "game/gui/visual/TransformLerpComponent.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace game {

void TransformLerpComponent::SetCurrentFromPosition(bool) { fromPosition = transform().Position(); }

void TransformLerpComponent::Update() {
    // `from` is required only when it supplies the start.
    if (!to || (!handleFromTransform && !from)) return;
    const eng::Vector3 start = handleFromTransform ? fromPosition : from->Position();
    transform().SetPosition(start + (to->Position() - start) * std::clamp(factor, 0.0f, 1.0f));
}

} // namespace game
