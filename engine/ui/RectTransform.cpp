/*
 * Computes rectangles on demand from the anchors, pivot, size delta and the parent's rectangle; no
 * result is cached. Size and GetRect climb the parent chain through ParentRectOf, while the
 * position lives only in the transform. Because an anchored position is measured from a reference
 * point that moves with the layout values, the setters for those values go through KeepLayout,
 * which saves positions first and writes them back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Rect ParentRectOf(const RectTransform& rt) {
    const RectTransform* parent = rt.ParentRect();
    // With an empty parent the anchors contribute nothing, so a root rectangle's size is just its
    // size delta.
    return parent ? parent->GetRect() : Rect{};
}

} // namespace

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRectOf(*this);
    // The pivot picks the point between the two anchors. For a parent from x = -100 with width
    // 200, anchors 0 and 0.5 and pivot 0.5 give 0.25, so the reference is -100 + 50 = -50.
    return {parent.x + parent.width * Lerp(_anchorMin.x, _anchorMax.x, _pivot.x),
            parent.y + parent.height * Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = transform().LocalPosition();
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 reference = AnchorReference();
    // Read first so that the local z survives the write.
    Vector3 local = transform().LocalPosition();
    local.x = reference.x + value.x;
    local.y = reference.y + value.y;
    transform().SetLocalPosition(local);
}

Vector2 RectTransform::Size() const {
    const Rect parent = ParentRectOf(*this);
    // With a parent 200 wide, anchors 0 to 1 and a delta of -20 the width is 180. With equal
    // anchors the parent's size drops out.
    return {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

template <typename Change> void RectTransform::KeepLayout(Change change) {
    // Parents come before their children, so each is placed in its parent's new rectangle.
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    // Positions must be read before change runs, since afterwards they would be measured from the
    // new reference points. Passing true takes in inactive objects too.
    for (RectTransform* rt : gameObject().GetComponentsInChildren<RectTransform>(true))
        saved.emplace_back(rt, rt->AnchoredPosition());
    change();
    for (const auto& [rt, position] : saved)
        rt->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    KeepLayout([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    KeepLayout([&] { _anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    KeepLayout([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    KeepLayout([&] { _sizeDelta = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRectOf(*this);
    Vector2 delta = _sizeDelta;
    // Solves Size for the delta: for a length of 50 in a parent 200 wide with anchors 0 to 1, the
    // delta is 50 - 200 = -150. The other axis keeps its delta.
    if (axis == Axis::Horizontal)
        delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    for (Vector3& c : corners)
        c = transform().TransformPoint(c);
}

Rect RectTransform::WorldRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    // Starts from a real corner, as starting from zero would stretch the bounds to the origin. All
    // four corners count because rotation can make any of them the extreme.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
