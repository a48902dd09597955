/*
 * Casts a ray against a turned and scaled box by taking the ray into the box's own space and
 * clipping it against three pairs of parallel faces. The latest entry over the axes is the hit
 * distance, and the axis it came from gives the normal.
 */
#include "engine/ui/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace eng {
namespace {

float Axis(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

} // namespace

std::optional<BoxCollider::Hit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    const Vector3 scale = t.LossyScale();
    if (std::fabs(scale.x) < 1e-8f || std::fabs(scale.y) < 1e-8f || std::fabs(scale.z) < 1e-8f)
        return std::nullopt;
    // In the box's local space the ray is o + s * d with the same s as the world distance: the
    // local map is linear, so a point s along the world ray is s along the local one.
    const Quaternion inverse = t.Rotation().Inverse();
    const Vector3 o = t.InverseTransformPoint(ray.origin) - _center;
    const Vector3 rd = inverse.Rotate(ray.direction);
    // Left unnormalized on purpose: with scale 2 on x, a world direction of 1 becomes 0.5, which
    // keeps s in world units.
    const Vector3 d{rd.x / scale.x, rd.y / scale.y, rd.z / scale.z};
    const Vector3 half = _size * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i);
        const float di = Axis(d, i);
        const float hi = std::fabs(Axis(half, i));
        // A ray parallel to this pair of faces misses if it starts outside them; otherwise the
        // axis sets no limit.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return std::nullopt;
            continue;
        }
        float near = (-hi - oi) / di;
        float far = (hi - oi) / di;
        float sign = -1;
        // Moving towards negative, the ray enters by the high face. With oi 5, hi 1 and di -1,
        // near is 6 and far 4, so they swap and the normal points to +1.
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // A negative enter means the ray starts inside the box or the box lies behind it.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;

    Vector3 localNormal{};
    if (enterAxis == 0) localNormal.x = enterSign;
    if (enterAxis == 1) localNormal.y = enterSign;
    if (enterAxis == 2) localNormal.z = enterSign;
    // Dividing by the scale also flips the normal on a mirrored axis.
    const Vector3 normal =
        t.Rotation()
            .Rotate({localNormal.x / scale.x, localNormal.y / scale.y, localNormal.z / scale.z})
            .Normalized();
    return Hit{enter, ray.GetPoint(enter), normal};
}

} // namespace eng
