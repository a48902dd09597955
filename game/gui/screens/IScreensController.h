#pragma once
// The screens of the GUI manager: a shown screen by its type, and the taking of a scene's screen
// under the controller.
#include <typeinfo>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/gui/screens/IScreen.h"

namespace eng::di {
class Container;
}

namespace game {

class IScreensController {
public:
    virtual ~IScreensController() = default;

    // The first shown screen of the type as a T; null (after an error line) when none is shown.
    template <typename T>
    [[nodiscard]] T* Get(ScreenType screenType, eng::di::Container* diContainer = nullptr,
                         eng::async::CancellationToken ct = {}) {
        (void)diContainer;
        (void)ct;
        return dynamic_cast<T*>(GetScreen(screenType));
    }
    // Hides the screen at once, initialises it and follows it from then on.
    [[nodiscard]] virtual eng::async::Task<> Control(IScreen* screenInstance) = 0;
    [[nodiscard]] virtual IScreen* GetScreen(ScreenType screenType) = 0;
};

} // namespace game
