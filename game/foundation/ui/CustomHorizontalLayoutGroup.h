#pragma once
// The interface's row layout: it places its children along the horizontal axis only (children
// keep their own vertical placement), and only active children count for its size and its
// spacing. Placement, every frame after the updates:
//
//   from paddingLeft, the active children side by side, spacing apart; with childControlWidth each
//   is given its preferred width (its layout element's, else its current width) plus its share of
//   the room left by flexibility (childForceExpandWidth makes every child flexible); room still
//   left moves the row by childAlignment. A child with a layout element that ignores layout is
//   left alone.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

namespace game {

class CustomHorizontalLayoutGroup : public eng::Component {
public:
    enum class Alignment { Left, Center, Right };

    // What the toolkit reports of one child.
    struct ChildWidths {
        bool active = true;
        float minWidth = 0;
        float preferredWidth = 0;
        float flexibleWidth = 0;
    };
    // What the row reports to the toolkit.
    struct Inputs {
        float minWidth = 0;
        float preferredWidth = 0;
        float flexibleWidth = 0;
    };

    // Over the active children: the smallest minimum width and the largest preferred and flexible
    // widths; the padding goes on both totals, and the spacing between active children on the
    // preferred one. A row without active children reports its padding and no flexibility.
    [[nodiscard]] Inputs CalculateLayoutInputHorizontal(const std::vector<ChildWidths>& children) const;
    // The same over the object's children.
    [[nodiscard]] Inputs CalculateLayoutInputHorizontal() const;
    // Places the active children along the row.
    void SetLayoutHorizontal();

    // ---- scene data ---------------------------------------------------------------------------
    float spacing = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    Alignment childAlignment = Alignment::Left;
    bool childControlWidth = false;
    bool childForceExpandWidth = false;

protected:
    void LateUpdate() override { SetLayoutHorizontal(); }

private:
    struct Child {
        eng::RectTransform* rect = nullptr;
        ChildWidths widths;
        float width = 0; // the child's current width
    };
    [[nodiscard]] std::vector<Child> LayoutChildren() const;
};

} // namespace game
