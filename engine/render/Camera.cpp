/*
 * Converts points between world, viewport and screen space for a camera, builds rays from viewport
 * points, and keeps the list of overlay cameras. Screen conversions go through viewport space,
 * scaled by the target's pixel size. Both directions of the world conversion rest on the half
 * extents of the view at a depth, so a change to that formula must be made in HalfExtents and in
 * ViewportMapping::Map alike.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

constexpr float DegToRad = 3.14159265358979f / 180.0f;
// Keeps perspective maths finite for points on the camera's own plane.
constexpr float MinDepth = 1e-6f;

} // namespace

std::vector<Camera*> Camera::Stack() const {
    std::vector<Camera*> out;
    // Null references are skipped here but stay in _stack, since this method is const;
    // RemoveFromStack erases them.
    for (const auto& ref : _stack)
        if (Camera* c = ref.Get()) out.push_back(c);
    return out;
}

void Camera::AddToStack(Camera& overlay) {
    if (&overlay == this) return;
    for (const auto& ref : _stack)
        if (ref.Get() == &overlay) return;
    _stack.emplace_back(&overlay);
}

void Camera::RemoveFromStack(const Camera& overlay) {
    std::erase_if(_stack,
                  [&](const ObjectRef<Camera>& ref) { return ref.Get() == &overlay || ref == nullptr; });
}

int Camera::PixelWidth() const { return _target ? _target->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return _target ? _target->Height() : Screen::Height(); }

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Vector2 Camera::HalfExtents(float z) const {
    // The tangent of half the vertical angle times the depth: at 60 degrees and z = 10 this is
    // about 5.77. An orthographic view ignores z.
    const float halfHeight = _orthographic ? _orthographicSize : z * std::tan(_fieldOfView * DegToRad / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Camera::ViewportMapping Camera::WorldToViewport() const {
    const Transform& t = transform();
    ViewportMapping mapping;
    mapping._position = t.Position();
    mapping._inverseRotation = t.Rotation().Inverse();
    mapping._orthographic = _orthographic;
    mapping._orthographicSize = _orthographicSize;
    // Left at 0 for an orthographic camera, so that changing its unused field of view does not
    // make two mappings unequal.
    if (!_orthographic) mapping._tanHalfFieldOfView = std::tan(_fieldOfView * DegToRad / 2);
    mapping._aspect = Aspect();
    return mapping;
}

Vector3 Camera::ViewportMapping::Map(Vector3 world) const {
    const Vector3 local = _inverseRotation.Rotate(world - _position);
    float depth = local.z;
    // The sign is kept, so a point just behind the camera still counts as behind. Only the divisor
    // is limited; the returned z is the real depth. Behind a perspective camera the extents are
    // negative, which mirrors x and y, so callers must look at the sign of z.
    if (!_orthographic && std::fabs(depth) < MinDepth) depth = depth < 0 ? -MinDepth : MinDepth;
    // The half extents at that depth, as HalfExtents gives them.
    const float halfHeight = _orthographic ? _orthographicSize : depth * _tanHalfFieldOfView;
    const Vector2 half{halfHeight * _aspect, halfHeight};
    return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f, local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return WorldToViewport().Map(world); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtents(viewport.z);
    // Undoes Map: viewport 0..1 becomes -1..1 times the half extents, so x = 0.75 lies half of
    // half.x to the right of the centre.
    const Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    const Transform& t = transform();
    return t.Position() + t.Rotation().Rotate(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    const Transform& t = transform();
    if (_orthographic) return Ray::Make(origin, t.Rotation().Rotate(Vector3::Forward()));
    // Perspective rays all spread from the camera's position, so the line from there to the
    // near-plane point is the direction; this needs a near distance other than 0.
    return Ray::Make(origin, origin - t.Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::vector<Camera*> Camera::AllCameras() { return FindActiveComponents<Camera>(); }

} // namespace eng
