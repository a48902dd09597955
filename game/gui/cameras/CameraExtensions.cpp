/*
 * Carries a point from one camera's view to another's through viewport coordinates, which do not
 * depend on either camera's pixel size, and measures how far along a ray a plane lies.
 */
#include "game/gui/cameras/CameraExtensions.h"

#include "engine/scene/Transform.h"

namespace game::CameraExtensions {

eng::Ray WorldToRay(const eng::Camera& source, const eng::Camera& destination, eng::Vector3 world) {
    return destination.ViewportPointToRay(source.WorldToViewportPoint(world));
}

eng::Vector3 WorldToWorld(const eng::Camera& source, const eng::Camera& destination, eng::Vector3 world) {
    return destination.ViewportToWorldPoint(source.WorldToViewportPoint(world));
}

bool RaycastPlane(const eng::Ray& ray, eng::Vector3 normal, eng::Vector3 point, float& distance) {
    float enter = 0;
    if (!eng::Plane::FromNormalAndPoint(normal, point).Raycast(ray, enter)) {
        // Written on a miss too, so the caller's variable never keeps an older distance.
        distance = 0;
        return false;
    }
    distance = enter;
    return true;
}

bool RaycastPlane(const eng::Ray& ray, const eng::Transform& t, float& distance) {
    // Only rotation and position define the plane; t's scale plays no part.
    return RaycastPlane(ray, t.Rotation().Rotate(eng::Vector3::Forward()), t.Position(), distance);
}

} // namespace game::CameraExtensions
