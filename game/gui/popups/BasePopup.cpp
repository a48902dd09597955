#include "game/gui/popups/BasePopup.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/gui/common/GuiSequence.h"
#include "game/gui/common/GuiSorting.h"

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

eng::async::Task<> BasePopup::Show(bool isImmediately) {
    return GuiSequence::Run<BasePopup, IPopup>(this, &_wasPopupStartShowing, &_wasPopupShowed,
                                               &BasePopup::BeforeShow, &BasePopup::AfterShow, isImmediately);
}

eng::async::Task<> BasePopup::Hide(bool isImmediately) {
    return GuiSequence::Run<BasePopup, IPopup>(this, &_wasPopupStartHiding, &_wasPopupHidden,
                                               &BasePopup::BeforeHide, &BasePopup::AfterHide, isImmediately);
}

eng::async::Task<> BasePopup::BeforeShow(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BasePopup::AfterShow(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BasePopup::BeforeHide(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BasePopup::AfterHide(bool) { return eng::async::Task<>::Completed(); }

} // namespace game
