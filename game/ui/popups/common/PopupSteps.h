#pragma once
// The popups' show and hide steps end by playing their visual state ("show", "hide") when the
// template gives them a visual controller.
#include <string>

#include "engine/async/Task.h"

namespace game {

class VisualController;

namespace PopupSteps {

[[nodiscard]] eng::async::Task<> PlayState(VisualController* controller, std::string state, bool isImmediately);

} // namespace PopupSteps

} // namespace game
