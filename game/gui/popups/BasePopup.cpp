/*
 * Runs a popup's show and hide sequences as coroutines and passes canvas and sorting work on to
 * the root canvas and GuiSorting. Show and Hide announce their start, run their private steps
 * through Catch, which hands a failure back as a value, and then decide how to end. After the
 * wait, the alive flag tells whether the popup's members may still be touched.
 */
#include "game/gui/popups/BasePopup.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/gui/common/GuiSorting.h"
#include "game/gui/popups/PopupTypeName.h"
#include "game/gui/ui/Button.h"
#include "game/gui/visual/VisualController.h"

namespace game {

eng::Canvas* BasePopup::RootCanvas() {
    // Looked up again on each call until a canvas is found, then kept; a popup without one yields
    // null.
    if (!_rootCanvas) _rootCanvas = gameObject().GetComponent<eng::Canvas>();
    return _rootCanvas.Get();
}

void BasePopup::SetEnabledCanvases(bool enabled) {
    if (eng::Canvas* root = RootCanvas()) root->SetEnabled(enabled);
    for (const auto& canvas : innerCanvasList)
        if (canvas) canvas->SetEnabled(enabled);
}

// RootCanvas fills its cache on first use and so is not const, hence the cast.
int BasePopup::Order() const { return GuiSorting::Order(const_cast<BasePopup*>(this)->RootCanvas()); }

void BasePopup::SetOrder(int order) {
    GuiSorting::SetOrder(RootCanvas(), innerCanvasList, particleSystems, order);
}

void BasePopup::FindCanvases() { innerCanvasList = GuiSorting::FindCanvases(gameObject(), RootCanvas()); }

void BasePopup::FindParticles() { particleSystems = GuiSorting::FindParticles(gameObject()); }

void BasePopup::Initialize() {
    if (configureOverrideModeFromPrefab) return;
    if (eng::Canvas* root = RootCanvas()) root->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
}

void BasePopup::RenewToken() {
    _ct.Cancel();
    _ct = eng::async::CancellationTokenSource();
}

void BasePopup::OnCloseButton() { eng::async::Forget(Hide(false)); }

// C++ allows no co_await inside a handler, so the failure is returned as a value and Show can
// await Hide(true) once the try block is over.
eng::async::Task<std::exception_ptr> BasePopup::Catch(eng::async::Task<> steps) {
    try {
        co_await steps;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

eng::async::Task<> BasePopup::ShowSteps(bool isImmediately) {
    _disposable.Clear();
    RenewToken();
    OnShowing(isImmediately);
    if (visualController) {
        auto show = visualController->PlayState("show", isImmediately);
        co_await show;
    }
    // Wired only after "show" has played, so a press during the animation does not hide the popup;
    // HideSteps clears the subscription before "hide" plays.
    if (closeButton)
        closeButton->OnClick().Subscribe([this](Button*) { OnCloseButton(); }).AddTo(_disposable);
    OnShown(isImmediately);
}

eng::async::Task<> BasePopup::HideSteps(bool isImmediately) {
    _disposable.Clear();
    RenewToken();
    OnHiding(isImmediately);
    if (visualController) {
        auto hide = visualController->PlayState("hide", isImmediately);
        co_await hide;
    }
    OnHidden(isImmediately);
}

eng::async::Task<> BasePopup::Show(bool isImmediately) {
    // The coroutine holds its own share of the flag, since the popup may be destroyed while its
    // steps are awaited. From then on no member may be used, and a failure can only go to the
    // awaiter.
    const std::shared_ptr<bool> alive = AliveFlag();
    _wasPopupStartShowing.OnNext(this);
    auto steps = Catch(ShowSteps(isImmediately));
    const std::exception_ptr failure = co_await steps;
    if (!*alive) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    if (!failure) {
        _wasPopupShowed.OnNext(this);
        co_return;
    }
    // A popup that could not show is not reported shown: it hides, so nobody waits on it and it
    // leaves the popups' stack.
    eng::Log::Exception(
        failure, eng::Format("{{Popups}} Showing the popup {0} failed; it hides", PopupTypeName(popupType)));
    // Observers of a failed show thus get showing, hiding and hidden, but no showed.
    auto hide = Hide(true);
    co_await hide;
}

eng::async::Task<> BasePopup::Hide(bool isImmediately) {
    const std::shared_ptr<bool> alive = AliveFlag();
    _wasPopupStartHiding.OnNext(this);
    auto steps = Catch(HideSteps(isImmediately));
    const std::exception_ptr failure = co_await steps;
    if (!*alive) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    // Hidden whatever its steps did: a popup whose hide failed still leaves the stack.
    if (failure)
        eng::Log::Exception(failure,
                            eng::Format("{{Popups}} Hiding the popup {0} failed; it is taken as hidden",
                                        PopupTypeName(popupType)));
    // Must stay last: PopupsController::OnHidden runs on this notification and gives the popup up
    // to its pool or to destruction.
    _wasPopupHidden.OnNext(this);
}

} // namespace game
