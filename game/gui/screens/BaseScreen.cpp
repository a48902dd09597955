/*
 * Runs a screen's show and hide through GuiSequence and its sorting through GuiSorting, keeping
 * here only the cached root canvas and the hooks' defaults. Order and SetOrder both start from
 * that canvas; SetOrder also passes on the canvas and particle lists, which have to be filled
 * beforehand.
 */
#include "game/gui/screens/BaseScreen.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/gui/common/GuiSequence.h"
#include "game/gui/common/GuiSorting.h"

namespace game {

eng::Canvas* BaseScreen::RootCanvas() {
    if (!_rootCanvas) _rootCanvas = gameObject().GetComponent<eng::Canvas>();
    return _rootCanvas.Get();
}

// RootCanvas fills its cache and so is not const; the cast lets this const query use it.
int BaseScreen::Order() const { return GuiSorting::Order(const_cast<BaseScreen*>(this)->RootCanvas()); }

void BaseScreen::SetOrder(int order) {
    GuiSorting::SetOrder(RootCanvas(), innerCanvasList, particleSystems, order);
}

void BaseScreen::FindCanvases() { innerCanvasList = GuiSorting::FindCanvases(gameObject(), RootCanvas()); }

void BaseScreen::FindParticles() { particleSystems = GuiSorting::FindParticles(gameObject()); }

eng::async::Task<> BaseScreen::Show(bool isImmediately) {
    // The hooks go in as pointers to virtual members, so calling them reaches a derived screen's
    // override.
    return GuiSequence::Run<BaseScreen, IScreen>(this, &_wasScreenStartShowing, &_wasScreenShowed,
                                                 &BaseScreen::BeforeShow, &BaseScreen::AfterShow,
                                                 isImmediately);
}

eng::async::Task<> BaseScreen::Hide(bool isImmediately) {
    return GuiSequence::Run<BaseScreen, IScreen>(this, &_wasScreenStartHiding, &_wasScreenHidden,
                                                 &BaseScreen::BeforeHide, &BaseScreen::AfterHide,
                                                 isImmediately);
}

// Already completed tasks, so a screen that overrides no hook adds no wait of its own.
eng::async::Task<> BaseScreen::BeforeShow(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BaseScreen::AfterShow(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BaseScreen::BeforeHide(bool) { return eng::async::Task<>::Completed(); }
eng::async::Task<> BaseScreen::AfterHide(bool) { return eng::async::Task<>::Completed(); }

} // namespace game
