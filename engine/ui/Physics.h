#pragma once
// Ray casts against the box colliders of the loaded scenes (active objects, enabled colliders).
//
//   eng::RaycastHit hit;
//   if (eng::Physics::Raycast(camera.ViewportPointToRay(viewport), hit, 100, boardMask)) ...
#include <limits>

#include "engine/render/Geometry.h"
#include "engine/render/Layers.h"

namespace eng {

class BoxCollider;
class GameObject;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    [[nodiscard]] GameObject* gameObject() const;
};

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on a layer in layerMask; ties go to the first collider in
    // hierarchy order.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers) {
        RaycastHit ignored;
        return Raycast(ray, ignored, maxDistance, layerMask);
    }
};

} // namespace eng
