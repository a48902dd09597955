/*
 * Drives the visible parts of the fireplace tutorial on its caller's request; no step here starts
 * another. A Show method that points at an element returns the pointer's handle, while the
 * matching Hide method touches only the darkening or the hint, so a caller that ends a step has to
 * let go of the handle and call Hide as well. The income, toggle and outcome steps all work on
 * globalVignette, so one is to be hidden before the next is shown. Register fills the fields these
 * methods rely on when the layout is linked.
 */
#include "game/tutorials/handlers/t3_fireplace_interaction/t3_fireplace_interaction_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

void t3_fireplace_interaction_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    // This override replaces the base's version, so without this call the fields the base declares
    // would be left out of the list.
    BaseUITutorial::DeclareFields(fields);
    using V = t3_fireplace_interaction_UITutorial;
    fields.Add(&V::costView, FieldAccess::Public);
    fields.Add(&V::globalVignette, FieldAccess::Public);
    fields.Add(&V::infoPopupVignette, FieldAccess::Public);
    fields.Add(&V::changeModeCanvas, FieldAccess::Public);
    fields.Add(&V::clickTaskCanvas, FieldAccess::Public);
}

t3_fireplace_interaction_UITutorial::DialogHandle t3_fireplace_interaction_UITutorial::ShowDialog1() {
    return Dialog(dialog1);
}
t3_fireplace_interaction_UITutorial::DialogHandle t3_fireplace_interaction_UITutorial::ShowDialog2() {
    return Dialog(dialog2);
}
t3_fireplace_interaction_UITutorial::DialogHandle t3_fireplace_interaction_UITutorial::ShowDialog3() {
    return Dialog(dialog3);
}
t3_fireplace_interaction_UITutorial::DialogHandle t3_fireplace_interaction_UITutorial::ShowDialog4() {
    return Dialog(dialog4);
}

// Nothing is awaited in the body: the task's result means that the speech was started and its
// handle exists, not that the speech has ended.
eng::async::Task<t3_fireplace_interaction_UITutorial::DialogHandle>
t3_fireplace_interaction_UITutorial::ShowDialog5() {
    co_return Dialog(dialog5);
}

t3_fireplace_interaction_UITutorial::Handle
t3_fireplace_interaction_UITutorial::Point(eng::GameObject* element) {
    // The lambda outlives this call, so it captures the reference by value rather than the raw
    // pointer or a local. The centre is worked out anew on each call, which lets the pointer
    // follow an element that moves.
    const eng::ObjectRef<eng::GameObject> target(element);
    return HandleUI([target] { return BaseUpgrade_UITutorial::CentreOf(target.Get()); });
}

eng::async::Task<t3_fireplace_interaction_UITutorial::Handle>
t3_fireplace_interaction_UITutorial::PointAndDarken(eng::GameObject* element) {
    // The pointer starts before the wait, but the caller receives its handle only once the
    // darkening has finished, and so cannot stop the pointer earlier through it.
    Handle handle = Point(element);
    auto dark = ShowVignette(globalVignette);
    co_await dark;
    co_return handle;
}

eng::async::Task<t3_fireplace_interaction_UITutorial::Handle>
t3_fireplace_interaction_UITutorial::ShowIncome(eng::GameObject* uiPosition) {
    auto shown = PointAndDarken(uiPosition);
    co_return co_await shown;
}

eng::async::Task<> t3_fireplace_interaction_UITutorial::HideIncome() {
    auto light = HideVignette(globalVignette);
    co_await light;
}

eng::async::Task<t3_fireplace_interaction_UITutorial::Handle>
t3_fireplace_interaction_UITutorial::ShowToggle(eng::GameObject* uiPosition) {
    Handle handle = Point(uiPosition);
    // Unlike the income and outcome steps, this one raises its own hint canvas together with the
    // shared vignette; HideToggle has to lower the same pair.
    auto raised = RaiseWithVignette(changeModeCanvas, globalVignette);
    co_await raised;
    co_return handle;
}

eng::async::Task<> t3_fireplace_interaction_UITutorial::HideToggle() {
    // Not a coroutine: the task of LowerWithVignette is handed straight to the caller, whose await
    // covers both the canvas and the vignette.
    return LowerWithVignette(changeModeCanvas, globalVignette);
}

eng::async::Task<t3_fireplace_interaction_UITutorial::Handle>
t3_fireplace_interaction_UITutorial::ShowOutCome(eng::GameObject* uiPosition) {
    auto shown = PointAndDarken(uiPosition);
    co_return co_await shown;
}

eng::async::Task<> t3_fireplace_interaction_UITutorial::HideOutCome() {
    auto light = HideVignette(globalVignette);
    co_await light;
}

eng::async::Task<t3_fireplace_interaction_UITutorial::Handle>
t3_fireplace_interaction_UITutorial::ShowClickTask(eng::GameObject* root) {
    Handle handle = Point(root);
    // The fade towards 1 is not awaited, so the handle comes back while the hint may still be
    // appearing. HideClickTask, in contrast, waits for its fade to 0. No vignette takes part in
    // this step.
    eng::async::Forget(AffectCanvas(clickTaskCanvas, 1));
    co_return handle;
}

eng::async::Task<> t3_fireplace_interaction_UITutorial::HideClickTask() {
    auto fade = AffectCanvas(clickTaskCanvas, 0);
    co_await fade;
}

eng::async::Task<> t3_fireplace_interaction_UITutorial::ShowInfoPopupGenerator() {
    // The field is null until the layout is linked; in that case the step completes at once with
    // nothing darkened, and HideInfoPopupGenerator does the same.
    if (!infoPopupVignette) co_return;
    auto dark = infoPopupVignette->Show(false);
    co_await dark;
}

eng::async::Task<> t3_fireplace_interaction_UITutorial::HideInfoPopupGenerator() {
    if (!infoPopupVignette) co_return;
    auto light = infoPopupVignette->Hide(false);
    co_await light;
}

namespace FireplaceTutorialView {

void Register(const eng::assets::AssetDatabase& assets) {
    // The view keeps plain pointers to parts found by these names, so an object renamed in the
    // layout needs the same change here.
    LayoutTemplates::Register(
        assets, t3_fireplace_interaction_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<t3_fireplace_interaction_UITutorial>();
            view.costView = &TutorialViewParts::LinkVignette(links, "CostVignette");
            view.globalVignette = &TutorialViewParts::LinkVignette(links, "GlobalVignette");
            view.infoPopupVignette = &TutorialViewParts::LinkVignette(links, "InfoPopupVignette");
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.dialog2 = &TutorialViewParts::LinkDialog(links, "Dialog2");
            view.dialog3 = &TutorialViewParts::LinkDialog(links, "Dialog3");
            view.dialog4 = &TutorialViewParts::LinkDialog(links, "Dialog4");
            view.dialog5 = &TutorialViewParts::LinkDialog(links, "Dialog5");
            view.changeModeCanvas = &links.Get<eng::CanvasGroup>("ChangeMode", "changeModeCanvas");
            view.clickTaskCanvas = &links.Get<eng::CanvasGroup>("ClickTask", "clickTaskCanvas");
            // One hand lies under the vignette shared by three steps and one under the hint for
            // tapping an order. The info popup step has none, in line with its Show method
            // returning no handle.
            for (const char* path : {"GlobalVignette/Hand", "ClickTask/Hand"})
                view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, path).gameObject());
            // Must follow the dialog links above, because each pointer is dereferenced here. A
            // further dialog has to join this list too, or its skip button stays out of
            // skipButtons.
            for (TutorialCharacterDialog* dialog :
                 {view.dialog1, view.dialog2, view.dialog3, view.dialog4, view.dialog5})
                view.skipButtons.push_back(dialog->skipButton);
        });
}

} // namespace FireplaceTutorialView

} // namespace game
