#pragma once
// What the popups share in their steps: the show and hide steps end by playing their visual state
// ("show", "hide") when the template gives them a visual controller, and labels are written only
// when their text differs from the text shown.
#include <string>

#include "engine/async/Task.h"

namespace eng {
class Text;
}

namespace game {

class VisualController;

namespace PopupSteps {

[[nodiscard]] eng::async::Task<> PlayState(VisualController* controller, std::string state, bool isImmediately);
// Null labels are skipped.
void SetText(eng::Text* label, const std::string& text);

} // namespace PopupSteps

} // namespace game
