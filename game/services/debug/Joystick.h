#pragma once
// An on-screen joystick of the debug controls: the direction it is pushed in, both axes in -1..1.
// A finger held on it pushes it from its centre towards the finger, fully at its edge (and beyond,
// while the finger drags on outside); letting go centres it. Tests may set it by hand.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class Joystick final : public eng::Component,
                       public eng::IPointerDownHandler,
                       public eng::IDragHandler,
                       public eng::IPointerUpHandler {
public:
    [[nodiscard]] eng::Vector2 Direction() const { return _direction; }
    void SetDirection(eng::Vector2 direction) {
        _direction = {std::clamp(direction.x, -1.0f, 1.0f), std::clamp(direction.y, -1.0f, 1.0f)};
    }

    void OnPointerDown(eng::PointerEventData& data) override { PushTowards(data); }
    void OnDrag(eng::PointerEventData& data) override { PushTowards(data); }
    void OnPointerUp(eng::PointerEventData& data) override;

protected:
    void OnDisable() override { _direction = {}; }

private:
    void PushTowards(const eng::PointerEventData& data);

    eng::Vector2 _direction;
};

} // namespace game
