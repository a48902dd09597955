#pragma once
// Put on a camera's object to let pointer events reach the box colliders that camera shows (on
// layers in both its culling mask and EventMask), when no interface graphic takes the hit first.
#include "engine/render/Layers.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsRaycaster : public Component {
public:
    [[nodiscard]] int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }

private:
    int _eventMask = LayerMask::Everything;
};

} // namespace eng
