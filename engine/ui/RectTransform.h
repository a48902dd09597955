#pragma once
// The rectangle of an interface object, laid out in its parent's rectangle.
//
// The anchors (AnchorMin, AnchorMax, fractions of the parent's rectangle) mark a reference area;
// the rectangle's size is the anchors' span of the parent plus SizeDelta; the pivot (fractions of
// the rectangle) is the point that sits at AnchoredPosition from the anchors' reference point.
// The object's Transform holds the result: AnchoredPosition is read from and written to the
// transform's local position, so moving the transform moves the rectangle and the other way round.
// Changing the anchors, pivot or size keeps the anchored positions of the rectangle and of every
// rectangle below it, as layouts expect.
//
// A rectangle whose parent has no RectTransform lays out in an empty rectangle at the parent's
// origin. Screen-space canvases size their root rectangle to the screen in pixels (see Canvas).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Makes the rectangle `size` long along the axis, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the object's local space (its pivot at the origin).
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The axis-aligned x-y bounds of the world corners (screen pixels under a screen-space canvas).
    [[nodiscard]] Rect WorldRect() const;

    // The parent object's RectTransform, or null.
    [[nodiscard]] RectTransform* ParentRect() const;

private:
    // The point in the parent's local space where the pivot sits when AnchoredPosition is zero.
    [[nodiscard]] Vector2 AnchorReference() const;
    // Runs change, then puts this rectangle and every rectangle below it back at its anchored position.
    template <typename Change> void KeepLayout(Change change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

} // namespace eng
