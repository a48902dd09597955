#pragma once
// An element's view on an open board, as the board controller and the create handler make it: a
// component of the element's view template (the board view's ElementBehaviour), initialised with
// the element it shows before the board view places it.
#include <memory>

#include "game/board/model/BoardElement.h"

namespace game {

class IElementView {
public:
    virtual ~IElementView() = default;
    // Keeps the element (its components are requested on the view in order).
    virtual void Init(std::shared_ptr<const BoardElementDto> config) = 0;
};

} // namespace game
