#include "game/ui/popups/common/PopupSteps.h"

#include "game/gui/visual/VisualController.h"

namespace game::PopupSteps {

eng::async::Task<> PlayState(VisualController* controller, std::string state, bool isImmediately) {
    if (!controller) return eng::async::Task<>::Completed();
    return controller->PlayState(std::move(state), isImmediately);
}

} // namespace game::PopupSteps
