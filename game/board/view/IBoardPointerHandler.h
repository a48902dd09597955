#pragma once
// The touch surface of an open board: positions in the board camera's viewport (x and y from 0 to
// 1). The board input adapter on the interface image that shows the board calls these.
#include "engine/core/Math.h"

namespace game {

class IBoardPointerHandler {
public:
    virtual ~IBoardPointerHandler() = default;
    virtual void OnPointerDown(eng::Vector2 viewport) = 0;
    virtual void OnPointerMove(eng::Vector2 viewport) = 0;
    virtual void OnPointerUp(eng::Vector2 viewport) = 0;
    virtual void OnPointerClick(eng::Vector2 viewport) = 0;
};

} // namespace game
