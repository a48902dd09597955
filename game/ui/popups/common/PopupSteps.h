#pragma once
// What the popups share in their steps: the show and hide steps end by playing their visual state
// ("show", "hide") when the template gives them a visual controller, and labels are written only
// when their text differs from the text shown.
#include <string>

#include "engine/async/Task.h"

namespace eng {
class GameObject;
class Text;
namespace di {
class Container;
}
} // namespace eng

namespace game {

class VisualController;

namespace PopupSteps {

[[nodiscard]] eng::async::Task<> PlayState(VisualController* controller, std::string state,
                                           bool isImmediately);
// Null labels are skipped.
void SetText(eng::Text* label, const std::string& text);
// A row of a list: the template at address under parent, injected through the container; null
// when the template is unknown.
[[nodiscard]] eng::GameObject* Spawn(const std::string& address, eng::GameObject* parent,
                                     eng::di::Container* container);

} // namespace PopupSteps

} // namespace game
