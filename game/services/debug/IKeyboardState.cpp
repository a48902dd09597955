/*
 * Translates key codes into the key names the engine's keyboard uses and asks it whether that key
 * is held.
 */
#include "game/services/debug/IKeyboardState.h"

#include "engine/ui/Keyboard.h"

namespace game {

bool HeldKeys::GetKey(KeyCode key) const { return eng::Keyboard::IsHeld(KeyName(key)); }

std::string_view HeldKeys::KeyName(KeyCode key) {
    switch (key) {
    case KeyCode::W:
        return "W";
    case KeyCode::A:
        return "A";
    case KeyCode::S:
        return "S";
    case KeyCode::D:
        return "D";
    case KeyCode::Space:
        return "Space";
    case KeyCode::LeftControl:
        return "Left Ctrl";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace game
