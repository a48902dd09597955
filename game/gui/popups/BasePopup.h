#pragma once
// The base of every popup: an identity, a root canvas with nested canvases and particle renderers
// sorted with it, and the Show and Hide sequences, each wrapped around two overridable steps and
// announced through four notifications. A step that completes at once lets the whole sequence run
// within the call. A step that fails is logged: a failed show hides the popup at once (it is not
// reported shown), a failed hide still reports the popup hidden, so no popup is left on the stack.
#include <exception>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IPopup.h"

namespace eng {
class Canvas;
class ParticleSystemRenderer;
} // namespace eng

namespace game {

class BasePopup : public eng::Component, public IPopup {
public:
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupStartShowing() const override {
        return _wasPopupStartShowing.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupShowed() const override {
        return _wasPopupShowed.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupStartHiding() const override {
        return _wasPopupStartHiding.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupHidden() const override {
        return _wasPopupHidden.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnCloseClicked() const override {
        return WasCloseClicked.AsObservable();
    }

    [[nodiscard]] PopupType GetPopupType() const override { return popupType; }
    [[nodiscard]] eng::Canvas* RootCanvas() override;
    void SetEnabledCanvases(bool enabled) override;
    [[nodiscard]] int Order() const override;
    // Moves the nested canvases and particles with the root, keeping their offsets, onto the
    // root's sorting layer.
    void SetOrder(int order) override;

    // Authoring: the canvases below the root and the particle renderers of the popup's object.
    void FindCanvases();
    void FindParticles();

    void Initialize() override;
    void Deinitialize() override {}
    [[nodiscard]] eng::async::Task<> Show(bool isImmediately) override;
    [[nodiscard]] eng::async::Task<> Hide(bool isImmediately) override;

    [[nodiscard]] const std::string& SortingLayerName() const override { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) override { _sortingLayerName = std::move(name); }

    // Set on the template.
    PopupType popupType = PopupType::None;
    std::vector<eng::ObjectRef<eng::Canvas>> innerCanvasList;
    std::vector<eng::ObjectRef<eng::ParticleSystemRenderer>> particleSystems;
    bool configureOverrideModeFromPrefab = false;

protected:
    [[nodiscard]] virtual eng::async::Task<> BeforeShow(bool isImmediately);
    [[nodiscard]] virtual eng::async::Task<> AfterShow(bool isImmediately);
    [[nodiscard]] virtual eng::async::Task<> BeforeHide(bool isImmediately);
    [[nodiscard]] virtual eng::async::Task<> AfterHide(bool isImmediately);

    eng::rx::Subject<IPopup*> WasCloseClicked;
    // The four notifications as their observers see them; no popup of the game pushes into them.
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupStartShowing() { return _wasPopupStartShowing; }
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupShowed() { return _wasPopupShowed; }
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupStartHiding() { return _wasPopupStartHiding; }
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupHidden() { return _wasPopupHidden; }

private:
    // The two steps in turn; the failure of either, or null.
    eng::async::Task<std::exception_ptr> RunSteps(eng::async::Task<> (BasePopup::*first)(bool),
                                                  eng::async::Task<> (BasePopup::*second)(bool),
                                                  bool isImmediately);

    eng::rx::Subject<IPopup*> _wasPopupStartShowing;
    eng::rx::Subject<IPopup*> _wasPopupShowed;
    eng::rx::Subject<IPopup*> _wasPopupStartHiding;
    eng::rx::Subject<IPopup*> _wasPopupHidden;
    eng::ObjectRef<eng::Canvas> _rootCanvas;
    std::string _sortingLayerName;
};

} // namespace game
