#pragma once
#include "game/gui/popups/IPopupsController.h"
#include "game/gui/screens/IScreensController.h"

namespace game {

// The persistent carrier of the popups and screens controllers.
class IGuiManager {
public:
    virtual ~IGuiManager() = default;
    [[nodiscard]] virtual IPopupsController& Popups() = 0;
    [[nodiscard]] virtual IScreensController& Screens() = 0;
};

} // namespace game
