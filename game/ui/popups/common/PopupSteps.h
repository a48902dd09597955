#pragma once
// What the popups share in their steps: labels are written only when their text differs from the
// text shown, and list rows are spawned through the popup's container.
#include <string>

namespace eng {
class GameObject;
class Text;
namespace di {
class Container;
}
} // namespace eng

namespace game {

namespace PopupSteps {

// Null labels are skipped.
void SetText(eng::Text* label, const std::string& text);
// A row of a list: the template at address under parent, injected through the container; null
// when the template is unknown.
[[nodiscard]] eng::GameObject* Spawn(const std::string& address, eng::GameObject* parent,
                                     eng::di::Container* container);

} // namespace PopupSteps

} // namespace game
