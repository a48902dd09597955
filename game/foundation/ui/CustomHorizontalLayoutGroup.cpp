#include "game/foundation/ui/CustomHorizontalLayoutGroup.h"

#include <algorithm>

namespace game {

CustomHorizontalLayoutGroup::Inputs
CustomHorizontalLayoutGroup::CalculateLayoutInputHorizontal(const std::vector<ChildWidths>& children) const {
    const float padding = paddingLeft + paddingRight;
    Inputs inputs{padding, padding, 0};
    int active = 0;
    float smallestMin = 0;
    float largestPreferred = 0;
    float largestFlexible = 0;
    for (const ChildWidths& child : children) {
        if (!child.active) continue;
        smallestMin = active == 0 ? child.minWidth : std::min(smallestMin, child.minWidth);
        // A preferred width below the minimum means the minimum.
        largestPreferred = std::max(largestPreferred, std::max(child.preferredWidth, child.minWidth));
        largestFlexible = std::max(largestFlexible, child.flexibleWidth);
        ++active;
    }
    if (active == 0) return inputs;
    inputs.minWidth += smallestMin;
    inputs.preferredWidth += largestPreferred + spacing * static_cast<float>(active - 1);
    inputs.flexibleWidth = largestFlexible;
    return inputs;
}

} // namespace game
