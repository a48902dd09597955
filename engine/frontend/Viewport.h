#pragma once
// Where the game's screen sits in the window: scaled to fit, centred, with bars on the sides that
// do not match its shape. Maps window pixels (origin top-left) to screen points (origin
// bottom-left) for the pointer.
#include "engine/core/Math.h"

namespace eng::frontend {

// The screen's rectangle in an output of the given size (y down).
[[nodiscard]] Rect Letterbox(int outputWidth, int outputHeight, int screenWidth, int screenHeight);

// The screen point under an output pixel (outside the screen over the bars).
[[nodiscard]] Vector2 OutputToScreen(Vector2 output, const Rect& letterbox, int screenWidth,
                                     int screenHeight);

} // namespace eng::frontend
