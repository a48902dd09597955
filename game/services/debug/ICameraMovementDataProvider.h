#pragma once
// The look and move input of the flying camera, both axes in -1..1.
#include "engine/core/Math.h"

namespace game {

class ICameraMovementDataProvider {
public:
    virtual ~ICameraMovementDataProvider() = default;
    // x turns about the world's up axis, y pitches about the camera's right axis (degrees per frame
    // at full input, times the look sensitivity).
    [[nodiscard]] virtual eng::Vector2 ViewDirectionFactors() const = 0;
    // x moves sideways, y forward.
    [[nodiscard]] virtual eng::Vector2 MovementFactors() const = 0;
};

} // namespace game
