#pragma once
// The furnace's burn mode: out, burning, burning hard.
#include <string>

namespace game {

enum class FurnaceMode : int { None = 0, Mode1 = 1, Mode2 = 2 };

// The member's name ("Mode2"), or its number for a value that names no member.
[[nodiscard]] inline std::string ToString(FurnaceMode mode) {
    switch (mode) {
    case FurnaceMode::None:
        return "None";
    case FurnaceMode::Mode1:
        return "Mode1";
    case FurnaceMode::Mode2:
        return "Mode2";
    }
    return std::to_string(static_cast<int>(mode));
}

} // namespace game
