#pragma once
// Screen points and interface rectangles. Rectangles under a screen-space canvas live in screen
// pixels, so for them a screen point maps straight onto the rectangle's plane whatever camera is
// passed; for other rectangles the camera's ray through the point is used (straight along z when
// the camera is null).
//
//   eng::Vector2 local;
//   if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(image, data.position,
//                                                                     data.pressEventCamera(), local)) ...
#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // False when the point's line or ray misses the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                           const Camera* camera);
    // The point's screen position through the camera; its x and y when the camera is null.
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

} // namespace eng
