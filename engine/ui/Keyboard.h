#pragma once
// Key presses, by SDL's key names ("F1", "Escape", "Space", "A", "Left Ctrl"): the window reports the
// player's, the input replay a script's, and whoever acts on a key subscribes (the window's F1 opens
// the debug console). Delivered at once, in subscription order.
//
// A press also holds its key down until its release, for whoever reads keys while they are held
// (the debug console's flying camera). The window reports releases; a script's press is released
// at once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace eng {

class Keyboard {
public:
    static void Press(std::string_view key);
    static void Release(std::string_view key);
    [[nodiscard]] static bool IsHeld(std::string_view key);
    [[nodiscard]] static Connection OnPress(std::function<void(const std::string&)> handler);
};

} // namespace eng
