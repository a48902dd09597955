#include "engine/ui/Keyboard.h"

namespace eng {
namespace {

Signal<const std::string&>& Presses() {
    static Signal<const std::string&> presses;
    return presses;
}

} // namespace

void Keyboard::Press(std::string_view key) { Presses().Emit(std::string(key)); }

Connection Keyboard::OnPress(std::function<void(const std::string&)> handler) {
    return Presses().Connect(std::move(handler));
}

} // namespace eng
