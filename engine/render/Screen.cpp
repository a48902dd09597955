/*
 * Holds one screen size for the whole process and signals its changes.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {
namespace {

int g_width = Screen::DefaultWidth;
int g_height = Screen::DefaultHeight;

} // namespace

int Screen::Width() { return g_width; }

int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after the clamp: at 1 by 1, asking for 0 by 0 emits nothing.
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    // Emitted last, so listeners read the new size.
    SizeChanged().Emit();
}

Signal<>& Screen::SizeChanged() {
    static Signal<> changed;
    return changed;
}

} // namespace eng
