#pragma once
// An on-screen joystick of the debug controls: the direction it is pushed in, both axes in -1..1.
// A finger held on it pushes it from its centre towards the finger, fully at its edge (and beyond,
// while the finger drags on outside); letting go centres it. Tests may set it by hand. Its knob,
// when it has one, stands where it is pushed, at most its own half size inside the ring's edge.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Joystick final : public eng::Component,
                       public eng::IPointerDownHandler,
                       public eng::IDragHandler,
                       public eng::IPointerUpHandler {
public:
    [[nodiscard]] eng::Vector2 Direction() const { return _direction; }
    void SetDirection(eng::Vector2 direction);

    // Set on the template: the knob drawn over the ring.
    eng::ObjectRef<eng::RectTransform> knob;

    void OnPointerDown(eng::PointerEventData& data) override { PushTowards(data); }
    void OnDrag(eng::PointerEventData& data) override { PushTowards(data); }
    void OnPointerUp(eng::PointerEventData& data) override;

protected:
    void OnDisable() override { SetDirection({}); }

private:
    void PushTowards(const eng::PointerEventData& data);

    eng::Vector2 _direction;
};

} // namespace game
