#include "game/gui/popups/BasePopup.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game {

eng::Canvas* BasePopup::RootCanvas() {
    if (!_rootCanvas) _rootCanvas = gameObject().GetComponent<eng::Canvas>();
    return _rootCanvas.Get();
}

void BasePopup::SetEnabledCanvases(bool enabled) {
    if (eng::Canvas* root = RootCanvas()) root->SetEnabled(enabled);
    for (const auto& canvas : innerCanvasList)
        if (canvas) canvas->SetEnabled(enabled);
}

int BasePopup::Order() const {
    auto* self = const_cast<BasePopup*>(this);
    const eng::Canvas* root = self->RootCanvas();
    return root ? root->SortingOrder() : 0;
}

void BasePopup::SetOrder(int order) {
    eng::Canvas* root = RootCanvas();
    if (!root) return;
    const int delta = order - root->SortingOrder();
    root->SetSortingOrder(order);
    for (const auto& canvas : innerCanvasList) {
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(canvas->SortingOrder() + delta);
        canvas->SetSortingLayerName(root->SortingLayerName());
    }
    for (const auto& particles : particleSystems) {
        if (!particles) continue;
        particles->SetSortingOrder(particles->SortingOrder() + delta);
        particles->SetSortingLayerName(root->SortingLayerName());
    }
}

void BasePopup::Initialize() {
    if (configureOverrideModeFromPrefab) return;
    if (eng::Canvas* root = RootCanvas()) root->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
}

eng::async::Task<> BasePopup::Show(bool isImmediately) {
    _wasPopupStartShowing.OnNext(this);
    auto before = BeforeShow(isImmediately);
    co_await before;
    auto after = AfterShow(isImmediately);
    co_await after;
    _wasPopupShowed.OnNext(this);
}

eng::async::Task<> BasePopup::Hide(bool isImmediately) {
    _wasPopupStartHiding.OnNext(this);
    auto before = BeforeHide(isImmediately);
    co_await before;
    auto after = AfterHide(isImmediately);
    co_await after;
    _wasPopupHidden.OnNext(this);
}

eng::async::Task<> BasePopup::BeforeShow(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BasePopup::AfterShow(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BasePopup::BeforeHide(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BasePopup::AfterHide(bool) { return eng::async::Task<>::Completed(); }

} // namespace game
