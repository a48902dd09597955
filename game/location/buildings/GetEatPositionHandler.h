#pragma once
// Scene component: the place where a colonist stands to eat, given by a designer-set transform.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class GameObject;
}

namespace game {

class GetEatPositionHandler final : public eng::Component {
public:
    // The object whose transform marks the place; set by the scene's builder.
    eng::ObjectRef<eng::GameObject> target;

    // The world position of the target; the zero vector, with an error line, when it is not set
    // or was destroyed.
    [[nodiscard]] eng::Vector3 Position() const;
};

} // namespace game
