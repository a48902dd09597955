/*
 * Registers the view layouts and handler templates of three late tutorials: claiming all quests,
 * the last one and extra energy. Each layout lambda adds the view component to the root and fills
 * its fields from named layout nodes; the handler is then registered under its own key together
 * with that view type. The node paths must match the layout at the view's address.
 */
#include "game/tutorials/late/LateTutorialTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/late/claimallquests/t_claim_all_quests_TutorialHandler.h"
#include "game/tutorials/late/extraenergy/t_extra_energy_TutorialHandler.h"
#include "game/tutorials/late/last/t_last_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game::LateTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(
        assets, t_claim_all_quests_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<t_claim_all_quests_UITutorial>();
            view.clickZoneCanvas = &links.Get<eng::CanvasGroup>("Zone", "clickZoneCanvas");
            view.clickFireplaceZone = &links.Get<Button>("Zone/Button", "clickFireplaceZone");
            view.hand = &TutorialViewParts::LinkHand(links, "Hand").gameObject();
            // This hand sits beside the zone, not inside it, so moving the zone does not carry the
            // hand along and the order of these two entries matters less than in the extra energy
            // view.
            view.indicatorElementRoots.push_back(view.hand);
            view.indicatorElementRoots.push_back(&links.Find("Zone", "indicatorElementRoots"));
        });
    TutorialHandlerTemplates::RegisterWithView<t_claim_all_quests_TutorialHandler,
                                               t_claim_all_quests_UITutorial>(
        t_claim_all_quests_TutorialHandler::Key);
    LayoutTemplates::Register(
        assets, t_last_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<t_last_UITutorial>();
            view.globalVignette = &TutorialViewParts::LinkVignette(links, "Vignette");
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog");
            view.logoCanvas = &links.Get<eng::CanvasGroup>("Logo", "logoCanvas");
            // Both the vignette's back button and the dialog's own button go into the skip list.
            // The dialog has to be linked first, because its skipButton is read through dialog1 on
            // the next line.
            view.skipButtons.push_back(&links.Get<Button>("Vignette/Back", "skipButtons"));
            view.skipButtons.push_back(view.dialog1->skipButton);
        });
    TutorialHandlerTemplates::RegisterWithView<t_last_TutorialHandler, t_last_UITutorial>(
        t_last_TutorialHandler::Key);
    LayoutTemplates::Register(
        assets, t_extra_energy_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<t_extra_energy_UITutorial>();
            // Nodes are looked up by path from the layout: the three dialogs are separate nodes,
            // while the button is a child of the zone and is reached as "Zone/Button".
            view.globalVignette = &TutorialViewParts::LinkVignette(links, "Vignette");
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.dialog2 = &TutorialViewParts::LinkDialog(links, "Dialog2");
            view.dialog3 = &TutorialViewParts::LinkDialog(links, "Dialog3");
            view.clickZoneCanvas = &links.Get<eng::CanvasGroup>("Zone", "clickZoneCanvas");
            view.clickFireplaceZone = &links.Get<Button>("Zone/Button", "clickFireplaceZone");
            view.changeModeCanvas = &links.Get<eng::CanvasGroup>("ChangeMode", "changeModeCanvas");
            // The zone first, then a hand in each pointing part (it shows while its part does),
            // so a hand inside the zone is placed after the zone's move.
            view.indicatorElementRoots.push_back(&links.Find("Zone", "indicatorElementRoots"));
            view.indicatorElementRoots.push_back(
                &TutorialViewParts::LinkHand(links, "Zone/Hand").gameObject());
            view.indicatorElementRoots.push_back(
                &TutorialViewParts::LinkHand(links, "ChangeMode/Hand").gameObject());
            view.skipButtons.push_back(&links.Get<Button>("Vignette/Back", "skipButtons"));
            // Each dialog brings its own skip button, so with the back button the list gains four
            // entries here. A dialog added to the view also needs a place in this loop, or its
            // button will not be in the list. The pointers are dereferenced, so the loop must stay
            // below the LinkDialog calls.
            for (TutorialCharacterDialog* dialog : {view.dialog1, view.dialog2, view.dialog3})
                view.skipButtons.push_back(dialog->skipButton);
        });
    // Unlike the other two, this handler needs data of its own, so a setup lambda is passed along
    // with the key to fill it in on the handler.
    TutorialHandlerTemplates::RegisterWithView<t_extra_energy_TutorialHandler, t_extra_energy_UITutorial>(
        t_extra_energy_TutorialHandler::Key, [](eng::GameObject&, t_extra_energy_TutorialHandler& handler) {
            handler.cameraOffset = {0, 0, -100}; // the camera keeps its depth over the ground
        });
}

} // namespace game::LateTutorialTemplates
