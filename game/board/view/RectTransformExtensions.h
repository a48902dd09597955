#pragma once
// World-space measures of interface rectangles (corners in the order bottom-left, top-left,
// top-right, bottom-right).
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game::RectTransformExtensions {

// x of the third world corner - x of the first.
[[nodiscard]] float CalculateWorldWidth(const eng::RectTransform& rt);
// y of the second world corner - y of the first.
[[nodiscard]] float CalculateWorldHeight(const eng::RectTransform& rt);
// (first corner x + width / 2, first corner y + height / 2, the rectangle's z position).
[[nodiscard]] eng::Vector3 CalculateWorldCenter(const eng::RectTransform& rt);

} // namespace game::RectTransformExtensions
