/*
 * Drives the furnace hints, each a CanvasGroup shown and hidden by a pair of methods. A show call
 * places the pointers first, then turns on blocking and starts the fade, so the hint appears
 * already in position. The greeting and fireplace calls return while their fades still run; the
 * toggle and income calls are tasks that end with their vignette. One overlay vignette serves both
 * the fireplace and toggle steps, so a hint should be hidden before the next is shown. Link fills
 * the fields that the other methods use.
 */
#include "game/tutorials/firstgen/common/FurnaceTutorialView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

std::vector<eng::CanvasGroup*> FurnaceTutorialView::Groups() const {
    return {helloCanvas, furnaceCandler, switchToggleCanvas, incomeCanvas};
}

void FurnaceTutorialView::Show() {
    FirstGenView::Show();
    // The relays come after the base Show because they last only until the next Show; made
    // earlier, they would be dropped by it.
    Relay(fireplaceButton, OnZoneClicked);
    Relay(skipButton, _skip);
    for (VignetteView* vignette : {overlayVignetteView, onlyOneVingette})
        if (vignette) {
            vignette->SetBlocksRaycasts(false);
            // Show is no coroutine and cannot await, so the immediate hide is started and its task
            // let go. A vignette that was not linked is skipped.
            eng::async::Forget(vignette->Hide(true));
        }
}

void FurnaceTutorialView::ShowCredits(eng::Vector3 worldPosition) {
    // The point is projected once, with the camera where it stands now; the pointers do not track
    // later camera movement.
    MovePointers(World2UI(worldPosition));
    Block(helloCanvas, true);
    Fade(helloCanvas, 1);
}

void FurnaceTutorialView::HideCredits(bool) {
    Fade(helloCanvas, 0);
    Block(helloCanvas, false);
    Block(overlayVignetteView, false);
}

std::shared_ptr<eng::rx::IDisposable> FurnaceTutorialView::ShowOpenFirePlace(eng::GameObject* fireplace) {
    // The caller owns the follow handle: the pointers track the fireplace only while it is kept,
    // and hiding the hint does not end that.
    auto follow = FollowWorld(fireplace, fireplaceOffset);
    // Only the vignette's blocking is switched on here; the vignette itself is not shown in this
    // step.
    Block(overlayVignetteView, true);
    Block(furnaceCandler, true);
    Fade(furnaceCandler, 1);
    return follow;
}

void FurnaceTutorialView::HideOpenFirePlace(bool) {
    Fade(furnaceCandler, 0);
    Block(furnaceCandler, false);
    Block(overlayVignetteView, false);
}

eng::async::Task<> FurnaceTutorialView::ShowChangeToggle(eng::Vector3 uiPosition) {
    // The position is already an interface point, so it goes to the pointers without the
    // projection the greeting needs.
    MovePointers(uiPosition);
    Block(overlayVignetteView, true);
    Block(switchToggleCanvas, true);
    Fade(switchToggleCanvas, 1);
    co_await ShowVignette(overlayVignetteView, false);
}

eng::async::Task<> FurnaceTutorialView::HideChangeToggle(bool isImmediately) {
    Fade(switchToggleCanvas, 0);
    Block(switchToggleCanvas, false);
    co_await HideVignette(overlayVignetteView, isImmediately);
    // Blocking is released only after the vignette's hide has finished, so it still holds during
    // the fade-out.
    Block(overlayVignetteView, false);
}

eng::async::Task<> FurnaceTutorialView::ShowIncome(eng::Vector3 uiPosition) {
    MovePointers(uiPosition);
    Block(onlyOneVingette, true);
    Block(incomeCanvas, true);
    Fade(incomeCanvas, 1);
    co_await ShowVignette(onlyOneVingette, false);
}

eng::async::Task<> FurnaceTutorialView::HideIncome(bool isImmediately) {
    Fade(incomeCanvas, 0);
    Block(incomeCanvas, false);
    co_await HideVignette(onlyOneVingette, isImmediately);
    Block(onlyOneVingette, false);
}

void FurnaceTutorialView::Link(FurnaceTutorialView& view, eng::GameObject& root, LayoutLinks& links) {
    view.canvas = root.GetComponent<eng::Canvas>();
    view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "Vignette");
    view.onlyOneVingette = &TutorialViewParts::LinkVignette(links, "IncomeVignette");
    view.helloCanvas = &links.Get<eng::CanvasGroup>("Hello", "helloCanvas");
    view.skipButton = &links.Get<Button>("Hello/Skip", "skipButton");
    view.furnaceCandler = &links.Get<eng::CanvasGroup>("Fireplace", "furnaceCandler");
    view.fireplaceButton = &links.Get<Button>("Fireplace/Zone", "fireplaceButton");
    view.switchToggleCanvas = &links.Get<eng::CanvasGroup>("Toggle", "switchToggleCanvas");
    view.incomeCanvas = &links.Get<eng::CanvasGroup>("Income", "incomeCanvas");
    // The tap zone is listed among the pointers as well as linked as a button, so it moves with
    // the hand and stays over the fireplace.
    for (const char* pointer : {"Fireplace/Hand", "Fireplace/Zone", "Toggle/Hand", "Income/Hand"})
        view.indicatorElementRoots.push_back(&links.Find(pointer, "indicatorElementRoots"));
}

} // namespace game
