#pragma once
// The flying camera's input from the two on-screen joysticks. A joystick whose object is not
// active in the scene gives nothing; pushing the view joystick up pitches the camera down.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/services/debug/ICameraMovementDataProvider.h"
#include "game/services/debug/Joystick.h"

namespace game {

class MovementProvider final : public ICameraMovementDataProvider {
public:
    MovementProvider(eng::ObjectRef<Joystick> viewJoystick, eng::ObjectRef<Joystick> movementJoystick)
        : _viewJoystick(viewJoystick), _movementJoystick(movementJoystick) {}

    [[nodiscard]] eng::Vector2 ViewDirectionFactors() const override {
        if (!IsShown(_viewJoystick)) return {};
        const eng::Vector2 direction = _viewJoystick->Direction();
        return {direction.x, -direction.y};
    }
    [[nodiscard]] eng::Vector2 MovementFactors() const override {
        return IsShown(_movementJoystick) ? _movementJoystick->Direction() : eng::Vector2{};
    }

private:
    [[nodiscard]] static bool IsShown(const eng::ObjectRef<Joystick>& joystick) {
        return joystick && joystick->gameObject().ActiveInHierarchy();
    }

    eng::ObjectRef<Joystick> _viewJoystick;
    eng::ObjectRef<Joystick> _movementJoystick;
};

} // namespace game
