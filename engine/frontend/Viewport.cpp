/*
 * Fits the screen into the output at one scale, then maps output pixels back through that
 * rectangle.
 */
#include "engine/frontend/Viewport.h"

#include <algorithm>

namespace eng::frontend {

Rect Letterbox(int outputWidth, int outputHeight, int screenWidth, int screenHeight) {
    // Sizes below 1 count as 1, so no division meets zero.
    const float ow = static_cast<float>(std::max(outputWidth, 1));
    const float oh = static_cast<float>(std::max(outputHeight, 1));
    const float sw = static_cast<float>(std::max(screenWidth, 1));
    const float sh = static_cast<float>(std::max(screenHeight, 1));
    // The tighter axis decides: a 500x500 screen in a 1000x500 output gets min(2, 1) = 1 and side
    // bars of 250.
    const float scale = std::min(ow / sw, oh / sh);
    const float w = sw * scale;
    const float h = sh * scale;
    return {(ow - w) / 2, (oh - h) / 2, w, h};
}

Vector2 OutputToScreen(Vector2 output, const Rect& letterbox, int screenWidth, int screenHeight) {
    if (letterbox.width <= 0 || letterbox.height <= 0) return {};
    const float sx = (output.x - letterbox.x) / letterbox.width * static_cast<float>(screenWidth);
    const float syDown = (output.y - letterbox.y) / letterbox.height * static_cast<float>(screenHeight);
    // Flips y: the letterbox's top edge maps to screenHeight, its bottom edge to 0.
    return Vector2{sx, static_cast<float>(screenHeight) - syDown};
}

} // namespace eng::frontend
