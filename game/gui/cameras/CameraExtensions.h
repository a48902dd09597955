#pragma once
// Conversions between two cameras' views, for interface elements (drawn by the UI camera) placed
// over objects seen by the game camera.
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"

namespace eng {
class Transform;
}

namespace game::CameraExtensions {

// The ray destination casts through the viewport point at which source sees world.
[[nodiscard]] eng::Ray WorldToRay(const eng::Camera& source, const eng::Camera& destination,
                                  eng::Vector3 world);
// world as source sees it (viewport x, y and distance), turned back into a world position by
// destination.
[[nodiscard]] eng::Vector3 WorldToWorld(const eng::Camera& source, const eng::Camera& destination,
                                        eng::Vector3 world);
// True and the distance along the ray when it meets the plane (through point, with normal) in
// front of its origin; false and 0 when it runs parallel or the plane lies behind.
bool RaycastPlane(const eng::Ray& ray, eng::Vector3 normal, eng::Vector3 point, float& distance);
// The plane through t's position facing t's forward direction.
bool RaycastPlane(const eng::Ray& ray, const eng::Transform& t, float& distance);

} // namespace game::CameraExtensions
