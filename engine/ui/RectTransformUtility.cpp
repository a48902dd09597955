/*
 * Turns a screen point into a point on a rectangle's plane, then into the rectangle's local space,
 * then into a yes or no for containment; each step builds on the one before and passes on its
 * failure. Outputs are written only on success.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

bool UnderScreenSpaceCanvas(const RectTransform& rect) {
    // The root canvas decides, so a nested canvas's own mode does not matter. With no canvas
    // above, the rectangle counts as lying in the world.
    auto* canvas = rect.gameObject().GetComponentInParent<Canvas>(true);
    return canvas && canvas->RootCanvas().GetRenderMode() != RenderMode::WorldSpace;
}

} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    const Transform& t = rect.transform();
    // The rectangle lies in its local x-y plane, so its rotated forward axis is the plane's
    // normal.
    const Vector3 normal = t.Rotation().Rotate(Vector3::Forward());
    const Plane plane = Plane::FromNormalAndPoint(normal, t.Position());
    if (camera && !UnderScreenSpaceCanvas(rect)) {
        const Ray ray = camera->ScreenPointToRay(screen);
        float enter = 0;
        if (!plane.Raycast(ray, enter)) return false;
        world = ray.GetPoint(enter);
        return true;
    }
    // The line through (x, y) along z, met wherever it crosses the plane.
    if (std::fabs(plane.normal.z) < 1e-6f) return false;
    const Vector3 onLine{screen.x, screen.y, 0};
    // Moving by z along the line changes the plane distance by z * normal.z. With normal (0, 0.6,
    // 0.8) through the origin, the point (10, 4, 0) is 2.4 away, so z = -3.
    const float z = -plane.GetDistanceToPoint(onLine) / plane.normal.z;
    world = {screen.x, screen.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 p = rect.transform().InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    // Both sides use the space with the pivot at the origin, so rotation and scale are already
    // accounted for.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    // The depth is dropped, so callers cannot tell from the result how far away the point was.
    return {s.x, s.y};
}

} // namespace eng
