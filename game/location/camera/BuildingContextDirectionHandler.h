#pragma once
// Marks the angle from which the building camera looks at its building: this object's rotation.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class BuildingContextDirectionHandler final : public eng::Component {
public:
    // For scene tools: the world rotation from Euler angles in degrees.
    void ApplyWorldRotation(eng::Vector3 angles);
};

} // namespace game
