#pragma once
// The size of the game's screen in pixels. Screen coordinates have their origin at the bottom-left
// corner, x to the right and y up; the window maps its own (top-left) pixels onto them. Headless
// runs keep the default portrait size unless the app sets another.
#include "engine/core/Signal.h"

namespace eng {

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // Sizes below 1 are raised to 1. Raises SizeChanged when the size differs.
    static void SetSize(int width, int height);
    [[nodiscard]] static Signal<>& SizeChanged();
};

} // namespace eng
