#pragma once
// A full-size counterpart of a popup: placed in a scene (not pooled), handed to the screens
// controller once with Control, then shown and hidden by its own code.
#include "engine/async/Task.h"
#include "engine/rx/Observable.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/events/BusData.h"

namespace eng {
class Canvas;
class GameObject;
} // namespace eng

namespace game {

enum class ScreenType { None = 0, GameScreen = 1, MainScreen = 2 };

class IScreen : public IGuiMainItem {
public:
    [[nodiscard]] virtual eng::rx::Observable<IScreen*> OnScreenStartShowing() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IScreen*> OnScreenShowed() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IScreen*> OnScreenStartHiding() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IScreen*> OnScreenHidden() const = 0;
    // The controller destroys the screen's object after it has hidden.
    [[nodiscard]] virtual bool DestroyOnHide() const = 0;
    [[nodiscard]] virtual eng::GameObject& ScreenObject() const = 0;
    [[nodiscard]] virtual ScreenType GetScreenType() const = 0;
    [[nodiscard]] virtual eng::Canvas* RootCanvas() = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    [[nodiscard]] virtual eng::async::Task<> Show(bool isImmediately) = 0;
    [[nodiscard]] virtual eng::async::Task<> Hide(bool isImmediately) = 0;
};

// The payload of the screen events on the screens bus.
class ScreenData final : public BusData {
public:
    explicit ScreenData(IScreen* screen = nullptr) : Screen(screen) {}

    IScreen* Screen;
};

} // namespace game
