#pragma once
// Key presses, by SDL's key names ("F1", "Escape", "Space", "A"): the window reports the player's,
// the input replay a script's, and whoever acts on a key subscribes (the window's F1 opens the
// debug console). Delivered at once, in subscription order.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace eng {

class Keyboard {
public:
    static void Press(std::string_view key);
    [[nodiscard]] static Connection OnPress(std::function<void(const std::string&)> handler);
};

} // namespace eng
