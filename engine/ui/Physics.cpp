/*
 * Finds the nearest hit by testing the active box colliders one by one, without any spatial index,
 * so the cost grows with their number.
 */
#include "engine/ui/Physics.h"

#include "engine/render/SceneWalk.h"
#include "engine/ui/BoxCollider.h"

namespace eng {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    for (BoxCollider* collider : FindActiveComponents<BoxCollider>()) {
        if (!LayerMask::Contains(layerMask, LayerOf(collider->gameObject()))) continue;
        const auto h = collider->Raycast(ray, maxDistance);
        // The found test comes first because hit may still hold the caller's old distance. On a
        // miss hit stays untouched.
        if (!h || (found && h->distance >= hit.distance)) continue;
        hit = {collider, h->point, h->normal, h->distance};
        found = true;
    }
    return found;
}

} // namespace eng
