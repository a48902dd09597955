#pragma once
// An on-screen joystick of the debug controls: the direction it is pushed in, both axes in -1..1.
// The front end's pointer handling sets it; tests set it by hand.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Joystick final : public eng::Component {
public:
    [[nodiscard]] eng::Vector2 Direction() const { return _direction; }
    void SetDirection(eng::Vector2 direction) {
        _direction = {std::clamp(direction.x, -1.0f, 1.0f), std::clamp(direction.y, -1.0f, 1.0f)};
    }

private:
    eng::Vector2 _direction;
};

} // namespace game
