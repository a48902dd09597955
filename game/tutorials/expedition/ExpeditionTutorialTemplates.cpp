/*
 * Registers the builder of the expedition tutorial's view under its address, then the handler
 * template that is paired with that view. The builder adds the view component to the root and
 * fills its fields from parts found by path, so the paths have to match the layout.
 */
#include "game/tutorials/expedition/ExpeditionTutorialTemplates.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/expedition/Expedition_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game::ExpeditionTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(
        assets, Expedition_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<Expedition_UITutorial>();
            // The canvas may be null when the root has none, unlike the linked parts, which come
            // as references.
            view.canvas = root.GetComponent<eng::Canvas>();
            // This vignette darkens the screen for the rewards and the next one for the buttons;
            // swapped, each step would darken with the other's.
            view.onlyOneVingette = &TutorialViewParts::LinkVignette(links, "RewardsVignette");
            view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "ButtonsVignette");
            view.goExpeditionCanvas = &links.Get<eng::CanvasGroup>("GoExpedition", "goExpeditionCanvas");
            view.rewardCanvas = &links.Get<eng::CanvasGroup>("Rewards", "rewardCanvas");
            view.buttonsCanvas = &links.Get<eng::CanvasGroup>("Buttons", "buttonsCanvas");
            view.openPopupButton = &links.Get<Button>("OpenPopup", "openPopupButton");
            // A hand in each pointing part: it shows while its part does, never over a button
            // that the speeches after the last step lock.
            for (const char* hand : {"GoExpedition/Hand", "Rewards/Hand", "Buttons/Hand"})
                view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, hand).gameObject());
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.dialog2 = &TutorialViewParts::LinkDialog(links, "Dialog2");
        });
    // No set-up callback is passed, as the handler gets its services through Construct.
    TutorialHandlerTemplates::RegisterWithView<Expedition_TutorialHandler, Expedition_UITutorial>(
        Expedition_TutorialHandler::Key);
}

} // namespace game::ExpeditionTutorialTemplates
