/*
 * Turns the sprite's size into four world points through its transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace eng {

void SpriteRenderer::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Transform& t = transform();
    // Half extents around the centre: a size of {2, 1} gives local x of -1 and 1, y of -0.5 and
    // 0.5.
    const float hx = _size.x / 2;
    const float hy = _size.y / 2;
    corners[0] = t.TransformPoint({-hx, -hy, 0});
    corners[1] = t.TransformPoint({-hx, hy, 0});
    corners[2] = t.TransformPoint({hx, hy, 0});
    corners[3] = t.TransformPoint({hx, -hy, 0});
}

} // namespace eng
