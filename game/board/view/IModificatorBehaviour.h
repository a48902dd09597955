#pragma once
// An overlay that the element components controller puts over a blocked or hidden element.
#include "engine/core/Math.h"

namespace game {

class IModificatorBehaviour {
public:
    virtual ~IModificatorBehaviour() = default;
    virtual void PlayDestroyAnimation() = 0;
    virtual void Hide() = 0;
    // The overlay's sprite draws at sortingOrder, its direct children's sprites one below; all get size.
    virtual void Initialize(int sortingOrder, eng::Vector2 size) = 0;
    virtual void Show() = 0;
};

} // namespace game
