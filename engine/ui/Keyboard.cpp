#include "engine/ui/Keyboard.h"

#include "engine/core/AppStates.h"

namespace eng {
namespace {

struct KeyPresses {
    Signal<const std::string&> presses;
};

Signal<const std::string&>& Presses() { return AppState<KeyPresses>().presses; }

} // namespace

void Keyboard::Press(std::string_view key) { Presses().Emit(std::string(key)); }

Connection Keyboard::OnPress(std::function<void(const std::string&)> handler) {
    return Presses().Connect(std::move(handler));
}

} // namespace eng
