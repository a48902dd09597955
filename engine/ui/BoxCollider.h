#pragma once
// A box that ray casts hit: Size in the object's local space, centred on Center, turned and scaled
// with the object's transform.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

namespace eng {

class BoxCollider : public Component {
public:
    [[nodiscard]] Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    [[nodiscard]] Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    struct Hit {
        float distance;
        Vector3 point;
        Vector3 normal;
    };
    // Where the ray enters the box within maxDistance. A ray that starts inside the box, or a box
    // flattened to nothing by a zero scale, gives no hit.
    [[nodiscard]] std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

} // namespace eng
