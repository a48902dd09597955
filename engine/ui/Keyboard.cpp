/*
 * Keeps the held keys and the press signal together in one app-wide state record; a press updates
 * and broadcasts, a release only updates.
 */
#include "engine/ui/Keyboard.h"

#include <functional>
#include <set>

#include "engine/core/AppStates.h"

namespace eng {
namespace {

struct KeyPresses {
    Signal<const std::string&> presses;
    std::set<std::string, std::less<>> held;
};

KeyPresses& Keys() { return AppState<KeyPresses>(); }

} // namespace

void Keyboard::Press(std::string_view key) {
    // Added before the signal fires, so a handler that asks IsHeld already sees the key down. A
    // repeated press leaves the set alone but fires again.
    Keys().held.emplace(key);
    Keys().presses.Emit(std::string(key));
}

void Keyboard::Release(std::string_view key) {
    auto& held = Keys().held;
    if (const auto it = held.find(key); it != held.end()) held.erase(it);
}

bool Keyboard::IsHeld(std::string_view key) { return Keys().held.contains(key); }

Connection Keyboard::OnPress(std::function<void(const std::string&)> handler) {
    return Keys().presses.Connect(std::move(handler));
}

} // namespace eng
