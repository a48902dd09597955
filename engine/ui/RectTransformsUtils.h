#pragma once
// Short accessors of a rectangle's anchored position and size, for code that moves and sizes
// interface rectangles by one coordinate at a time. The setters keep the other coordinate and return
// the rectangle, so calls can be chained. Sizes are the rectangle's real size (whatever its anchors).
#include "engine/ui/RectTransform.h"

namespace eng::RectTransformsUtils {

RectTransform& SetLocalX(RectTransform& rect, float x);
RectTransform& SetLocalY(RectTransform& rect, float y);
RectTransform& SetLocal(RectTransform& rect, float x, float y);
// The second argument is not read; it lets callers hand a default they never need.
[[nodiscard]] float GetLocalX(const RectTransform& rect, float unused = 0);
[[nodiscard]] float GetLocalY(const RectTransform& rect);

RectTransform& Width(RectTransform& rect, float width);
RectTransform& Height(RectTransform& rect, float height);
RectTransform& SetSetSize(RectTransform& rect, float width, float height);
[[nodiscard]] float Width(const RectTransform& rect);
[[nodiscard]] float Height(const RectTransform& rect);

} // namespace eng::RectTransformsUtils
