#pragma once
// Rays and planes of the 3D scene: what a camera casts through a screen or viewport point, and
// the surfaces such rays are tested against.
#include "engine/core/Math.h"

namespace eng {

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length (Ray::Make normalises)

    [[nodiscard]] static Ray Make(Vector3 origin, Vector3 direction) {
        return {origin, direction.Normalized()};
    }
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0;

    [[nodiscard]] static Plane FromNormalAndPoint(Vector3 normal, Vector3 point) {
        const Vector3 n = normal.Normalized();
        return {n, -Vector3::Dot(n, point)};
    }
    // The plane through three points, facing along Cross(b - a, c - a).
    [[nodiscard]] static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c) {
        return FromNormalAndPoint(Vector3::Cross(b - a, c - a), a);
    }
    [[nodiscard]] float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }

    // True when the ray meets the plane in front of its origin; enter is the distance along the
    // ray. A ray parallel to the plane gives false with enter 0; one pointing away gives false
    // with the (negative) distance behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float at = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = at / along;
        return enter > 0;
    }
};

} // namespace eng
