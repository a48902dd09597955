#pragma once
// The sizing rule of the interface's custom row layout, as plain logic: it works along the
// horizontal axis only (children keep their own vertical placement), and only active children
// count for its size and its spacing. The interface layer wraps it in the toolkit's layout group
// component, whose placement along the axis it keeps.
#include <vector>

namespace game {

class CustomHorizontalLayoutGroup {
public:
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

    float spacing = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
};

} // namespace game
