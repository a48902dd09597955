#pragma once
// The base of every popup: an identity, a root canvas with nested canvases and particle renderers
// sorted with it, and the Show and Hide sequences announced through four notifications.
//
//   Show: "showing" -> subscriptions cleared, token renewed -> OnShowing -> "show" plays
//         -> close button wired -> OnShown -> "showed"
//   Hide: "hiding"  -> subscriptions cleared, token renewed -> OnHiding  -> "hide" plays
//         -> OnHidden -> "hidden"
//
// A sequence whose state plays at once runs whole within the call. A step that fails is logged: a
// failed show hides the popup at once (it is not reported shown), a failed hide still reports the
// popup hidden, so no popup is left on the stack.
#include <exception>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IPopup.h"

namespace eng {
class Canvas;
class ParticleSystemRenderer;
} // namespace eng

namespace game {

class Button;
class VisualController;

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
    // Plays "show" and "hide"; a popup without one shows and hides at once.
    VisualController* visualController = nullptr;
    // Hides the popup while it is shown; none where the popup cannot be closed.
    Button* closeButton = nullptr;

protected:
    // What the popup adds to the sequences (see the top of this file).
    virtual void OnShowing(bool /*isImmediately*/) {}
    virtual void OnShown(bool /*isImmediately*/) {}
    virtual void OnHiding(bool /*isImmediately*/) {}
    virtual void OnHidden(bool /*isImmediately*/) {}
    // What a press on the close button does: hides the popup.
    virtual void OnCloseButton();

    // Cancels the showing's token and starts a new one.
    void RenewToken();

    eng::rx::Subject<IPopup*> WasCloseClicked;
    // The four notifications as their observers see them; no popup of the game pushes into them.
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupStartShowing() { return _wasPopupStartShowing; }
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupShowed() { return _wasPopupShowed; }
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupStartHiding() { return _wasPopupStartHiding; }
    [[nodiscard]] eng::rx::Subject<IPopup*>& WasPopupHidden() { return _wasPopupHidden; }

    // The subscriptions of the current showing and the token of its loads: both end when the
    // popup starts showing and when it starts hiding.
    eng::rx::CompositeDisposable _disposable;
    eng::async::CancellationTokenSource _ct;

private:
    eng::async::Task<> ShowSteps(bool isImmediately);
    eng::async::Task<> HideSteps(bool isImmediately);
    // The steps awaited; their failure, or null.
    static eng::async::Task<std::exception_ptr> Catch(eng::async::Task<> steps);

    eng::rx::Subject<IPopup*> _wasPopupStartShowing;
    eng::rx::Subject<IPopup*> _wasPopupShowed;
    eng::rx::Subject<IPopup*> _wasPopupStartHiding;
    eng::rx::Subject<IPopup*> _wasPopupHidden;
    eng::ObjectRef<eng::Canvas> _rootCanvas;
    std::string _sortingLayerName;
};

} // namespace game
