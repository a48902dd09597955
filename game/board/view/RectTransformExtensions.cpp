/*
 * Measures by differences between world corners along the world axes, so a rectangle turned by 180
 * degrees gives negative sizes.
 */
#include "game/board/view/RectTransformExtensions.h"

#include "engine/scene/Transform.h"

namespace game::RectTransformExtensions {

float CalculateWorldWidth(const eng::RectTransform& rt) {
    eng::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    return corners[2].x - corners[0].x;
}

float CalculateWorldHeight(const eng::RectTransform& rt) {
    eng::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    return corners[1].y - corners[0].y;
}

eng::Vector3 CalculateWorldCenter(const eng::RectTransform& rt) {
    eng::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // First corner (2, 1), width 4 and height 6 give the centre (4, 4).
    return {corners[0].x + CalculateWorldWidth(rt) / 2, corners[0].y + CalculateWorldHeight(rt) / 2,
            rt.transform().Position().z};
}

} // namespace game::RectTransformExtensions
