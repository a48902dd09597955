/*
 * Shows and hides the pieces of one tutorial layout: a tap zone, a dialog and an order hint, with
 * a single hand shared between the zone and the hint. Register fills the view's pointers from the
 * layout. The show methods then switch the hand on, attach it to a target through HandleUI and
 * return the handle for that attachment. HideEnterContext switches the hand off before it fades
 * the zone.
 */
#include "game/tutorials/VN_T_2/VN_T_2_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/ZoneTap.h"

namespace game {

void VN_T_2_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&VN_T_2_UITutorial::clickZoneCanvas, FieldAccess::Public);
    fields.Add(&VN_T_2_UITutorial::generatorClickCanvas, FieldAccess::Public);
}

std::shared_ptr<TutorialCharacterDialog::HideHandler> VN_T_2_UITutorial::ShowDialogHelp() {
    return Dialog(dialog);
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
VN_T_2_UITutorial::ShowEnterContext(eng::Transform* uiTransform, std::function<void()> onClick) {
    ShowHand(true);
    // A null uiTransform is passed on as a null target.
    return ShowStep(HandleUI(uiTransform ? &uiTransform->gameObject() : nullptr), clickFireplaceZone,
                    clickZoneCanvas, std::move(onClick));
}

eng::async::Task<> VN_T_2_UITutorial::HideEnterContext() {
    ShowHand(false);
    return HideStep(clickZoneCanvas);
}

void VN_T_2_UITutorial::ShowHand(bool shown) {
    if (hand) hand->SetActive(shown);
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
VN_T_2_UITutorial::ShowTransformClickHint(eng::Transform* tr) {
    if (generatorClickCanvas) {
        generatorClickCanvas->gameObject().SetActive(true);
        // Starts from zero, so a hint still visible from an earlier call fades in again.
        generatorClickCanvas->SetAlpha(0);
    }
    ShowHand(true);
    // Taken before the fade is awaited, so the hand is attached to its target while the hint
    // appears.
    std::shared_ptr<eng::rx::IDisposable> following = HandleUI(tr ? &tr->gameObject() : nullptr);
    auto shown = AffectCanvas(generatorClickCanvas, 1);
    co_await shown;
    co_return following;
}

void VN_T_2_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<VN_T_2_UITutorial>();
        view.clickZoneCanvas = &links.Get<eng::CanvasGroup>("Zone", "clickZoneCanvas");
        view.clickFireplaceZone = &links.Get<Button>("Zone/Button", "clickFireplaceZone");
        view.dialog = &TutorialViewParts::LinkDialog(links, "Dialog");
        view.generatorClickCanvas = &links.Get<eng::CanvasGroup>("OrderHint", "generatorClickCanvas");
        view.hand = &TutorialViewParts::LinkHand(links, "Hand").gameObject();
        view.indicatorElementRoots.push_back(view.hand);
        view.indicatorElementRoots.push_back(&links.Find("Zone", "indicatorElementRoots"));
        // Reads through view.dialog, so the dialog has to be linked first, just as view.hand is
        // set before it joins the indicator roots.
        view.skipButtons.push_back(view.dialog->skipButton);
    });
}

} // namespace game
