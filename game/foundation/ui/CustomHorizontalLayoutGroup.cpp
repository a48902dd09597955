/*
 * Measures and places a row of children along x. LayoutChildren gathers the widths of each child
 * from its rect and layout element; the measuring overloads fold them into what the row reports,
 * and SetLayoutHorizontal uses the same list to size and position the active children.
 */
#include "game/foundation/ui/CustomHorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

// For example, padding 5 + 5, spacing 10 and two active children with minimum and preferred widths
// 20/50 and 30/80 give a minimum of 10 + 20 = 30 and a preferred width of 10 + 80 + 10 = 100.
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
        // The first active child sets the starting value; comparing it with the initial 0 would
        // hold the result at 0.
        smallestMin = active == 0 ? child.minWidth : std::min(smallestMin, child.minWidth);
        // A preferred width below the minimum means the minimum.
        largestPreferred = std::max(largestPreferred, std::max(child.preferredWidth, child.minWidth));
        largestFlexible = std::max(largestFlexible, child.flexibleWidth);
        ++active;
    }
    // Returns before the spacing term, which would be negative with no active child.
    if (active == 0) return inputs;
    inputs.minWidth += smallestMin;
    inputs.preferredWidth += largestPreferred + spacing * static_cast<float>(active - 1);
    inputs.flexibleWidth = largestFlexible;
    return inputs;
}

std::vector<CustomHorizontalLayoutGroup::Child> CustomHorizontalLayoutGroup::LayoutChildren() const {
    std::vector<Child> children;
    for (eng::GameObject* object : gameObject().Children()) {
        auto* rect = object->GetComponent<eng::RectTransform>();
        const auto* element = object->GetComponent<eng::LayoutElement>();
        // A disabled layout element counts as absent, so its ignore flag and its widths have no
        // effect.
        if (!rect || (element && element->IsActiveAndEnabled() && element->IgnoreLayout())) continue;
        const bool useElement = element && element->IsActiveAndEnabled();
        ChildWidths widths;
        const float width = rect->Size().x;
        // Inactive children stay in the list, only flagged; each caller leaves them out itself.
        widths.active = object->ActiveInHierarchy();
        // A negative width in the element means not set: minimum and flexible fall back to 0,
        // preferred to the current width.
        widths.minWidth = useElement && element->MinWidth() >= 0 ? element->MinWidth() : 0;
        widths.preferredWidth =
            useElement && element->PreferredWidth() >= 0 ? element->PreferredWidth() : width;
        widths.flexibleWidth = useElement && element->FlexibleWidth() >= 0 ? element->FlexibleWidth() : 0;
        if (childForceExpandWidth) widths.flexibleWidth = std::max(widths.flexibleWidth, 1.0f);
        children.push_back({rect, widths, width});
    }
    return children;
}

CustomHorizontalLayoutGroup::Inputs CustomHorizontalLayoutGroup::CalculateLayoutInputHorizontal() const {
    std::vector<ChildWidths> widths;
    for (const Child& child : LayoutChildren())
        widths.push_back(child.widths);
    return CalculateLayoutInputHorizontal(widths);
}

void CustomHorizontalLayoutGroup::SetLayoutHorizontal() {
    auto* own = GetComponent<eng::RectTransform>();
    if (!own) return;
    std::vector<Child> children = LayoutChildren();
    std::erase_if(children, [](const Child& c) { return !c.widths.active; });
    if (children.empty()) return;

    std::vector<float> sizes;
    // The size is unsigned, so the empty row has to return before 1 is taken from it.
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexible = 0;
    for (const Child& child : children) {
        const float size =
            childControlWidth ? std::max(child.widths.preferredWidth, child.widths.minWidth) : child.width;
        sizes.push_back(size);
        used += size;
        flexible += child.widths.flexibleWidth;
    }
    float room = own->Size().x - paddingLeft - paddingRight - used;
    if (childControlWidth && room > 0 && flexible > 0) {
        // Shares the room by flexibility: room 60 with flexible widths 1 and 2 adds 20 and 40.
        // That uses it up, so alignment has nothing left to shift.
        for (size_t i = 0; i < children.size(); ++i)
            sizes[i] += room * children[i].widths.flexibleWidth / flexible;
        room = 0;
    }
    // With room 60, Center shifts by 30 and Right by 60. A row that is too wide gets no shift and
    // runs over on the right.
    const float shift = room <= 0                             ? 0
                        : childAlignment == Alignment::Center ? room / 2
                        : childAlignment == Alignment::Right  ? room
                                                              : 0;
    float x = paddingLeft + shift;
    for (size_t i = 0; i < children.size(); ++i) {
        eng::RectTransform& rect = *children[i].rect;
        // Anchored to the row's left edge along x; y is the child's own. The row is laid out every
        // frame, so what already holds is left as it is (a settled row costs no re-anchoring).
        const bool reanchored = rect.AnchorMin().x != 0 || rect.AnchorMax().x != 0;
        if (rect.AnchorMin().x != 0) rect.SetAnchorMin({0, rect.AnchorMin().y});
        if (rect.AnchorMax().x != 0) rect.SetAnchorMax({0, rect.AnchorMax().y});
        // Compares against the size delta, which equals the width only once both x anchors
        // coincide, so the anchors are set first.
        if (childControlWidth && rect.SizeDelta().x != sizes[i])
            rect.SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, sizes[i]);
        // Moving the anchors may change the width, so it is read again then.
        const float width = childControlWidth ? sizes[i] : reanchored ? rect.Size().x : children[i].width;
        const eng::Vector2 current = rect.AnchoredPosition();
        // The position is that of the pivot: left edge 10, width 40 and pivot 0.5 give 30.
        const float left = x + width * rect.Pivot().x;
        if (current.x != left) rect.SetAnchoredPosition({left, current.y});
        x += width + spacing;
    }
}

} // namespace game
