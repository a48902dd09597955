/*
 * Thin wrappers over RectTransform that hold no state: position calls go through the anchored
 * position, size calls through the current anchors.
 */
#include "engine/ui/RectTransformsUtils.h"

namespace eng::RectTransformsUtils {

RectTransform& SetLocalX(RectTransform& rect, float x) {
    // Reads the other coordinate back and writes both: from (10, 20), an x of 5 gives (5, 20).
    return SetLocal(rect, x, rect.AnchoredPosition().y);
}

RectTransform& SetLocalY(RectTransform& rect, float y) {
    return SetLocal(rect, rect.AnchoredPosition().x, y);
}

RectTransform& SetLocal(RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition({x, y});
    return rect;
}

float GetLocalX(const RectTransform& rect, float) { return rect.AnchoredPosition().x; }

float GetLocalY(const RectTransform& rect) { return rect.AnchoredPosition().y; }

RectTransform& Width(RectTransform& rect, float width) {
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    return rect;
}

RectTransform& Height(RectTransform& rect, float height) {
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    return rect;
}

RectTransform& SetSetSize(RectTransform& rect, float width, float height) {
    // Each call changes one axis of the size delta and keeps the anchored positions, so the order
    // does not affect the result.
    return Height(Width(rect, width), height);
}

// Overloads differ by argument count: with a length they set the size, without one they read it.
float Width(const RectTransform& rect) { return rect.Size().x; }

float Height(const RectTransform& rect) { return rect.Size().y; }

} // namespace eng::RectTransformsUtils
