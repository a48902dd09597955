#pragma once
// The column layout of a popup's list: the active children, in sibling order, one below the other
// from paddingTop, spacing apart, every frame after the updates. A child's height is its layout
// element's preferred height when it has one (a negative height pulls the next child up, so a row
// collapsed to minus half the spacing takes no room), else its own height. Children keep their
// horizontal placement.
#include "engine/scene/Component.h"

namespace game {

class VerticalListLayout : public eng::Component {
public:
    // Places the children now.
    void SetLayoutVertical();

    // ---- scene data ---------------------------------------------------------------------------
    float spacing = 0;
    float paddingTop = 0;

protected:
    void LateUpdate() override { SetLayoutVertical(); }
};

} // namespace game
