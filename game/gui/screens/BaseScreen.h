/*
 * Holds a screen's scene data and its four step events, and implements IScreen over them. Show and
 * Hide hand the matching pair of subjects and hooks to a shared sequence, while outside code sees
 * the subjects only as observables. A derived screen customises itself through the protected hooks
 * and through Initialize and Deinitialize. ScreensController listens to the events to stack the
 * screen, and reads destroyOnHide after it has hidden.
 */
#pragma once
// The base of every screen: as BasePopup, without the close notification, the canvas switch and
// the render-mode change.
#include <vector>

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/screens/IScreen.h"

namespace eng {
class ParticleSystemRenderer;
}

namespace game {

class BaseScreen : public eng::Component, public IScreen {
public:
    [[nodiscard]] eng::rx::Observable<IScreen*> OnScreenStartShowing() const override {
        return _wasScreenStartShowing.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IScreen*> OnScreenShowed() const override {
        return _wasScreenShowed.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IScreen*> OnScreenStartHiding() const override {
        return _wasScreenStartHiding.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IScreen*> OnScreenHidden() const override {
        return _wasScreenHidden.AsObservable();
    }
    [[nodiscard]] bool DestroyOnHide() const override { return destroyOnHide; }
    [[nodiscard]] eng::GameObject& ScreenObject() const override { return gameObject(); }
    [[nodiscard]] ScreenType GetScreenType() const override { return screenType; }
    [[nodiscard]] eng::Canvas* RootCanvas() override;
    [[nodiscard]] int Order() const override;
    void SetOrder(int order) override;
    // ScreensController::Control calls this after its initial hide, and OnHidden calls
    // Deinitialize once the screen has hidden.
    void Initialize() override {}
    void Deinitialize() override {}
    [[nodiscard]] eng::async::Task<> Show(bool isImmediately) override;
    [[nodiscard]] eng::async::Task<> Hide(bool isImmediately) override;

    // Authoring: the canvases below the root and the particle renderers of the screen's object.
    void FindCanvases();
    void FindParticles();

    // ---- set on the scene object --------------------------------------------------------------
    bool destroyOnHide = true;
    // ScreensController::GetScreen compares this value; when two shown screens share it, the one
    // shown first is found.
    ScreenType screenType = ScreenType::None;
    // SetOrder passes these lists on as they stand, so a canvas or particle renderer added later
    // is missing from them until they are filled again.
    std::vector<eng::ObjectRef<eng::Canvas>> innerCanvasList;
    std::vector<eng::ObjectRef<eng::ParticleSystemRenderer>> particleSystems;

protected:
    [[nodiscard]] virtual eng::async::Task<> BeforeShow(bool isImmediately);
    [[nodiscard]] virtual eng::async::Task<> AfterShow(bool isImmediately);
    [[nodiscard]] virtual eng::async::Task<> BeforeHide(bool isImmediately);
    [[nodiscard]] virtual eng::async::Task<> AfterHide(bool isImmediately);

private:
    eng::rx::Subject<IScreen*> _wasScreenStartShowing;
    eng::rx::Subject<IScreen*> _wasScreenShowed;
    eng::rx::Subject<IScreen*> _wasScreenStartHiding;
    eng::rx::Subject<IScreen*> _wasScreenHidden;
    // Looked up on the screen's own object when RootCanvas is first called.
    eng::ObjectRef<eng::Canvas> _rootCanvas;
};

} // namespace game
