#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"

#include "game/gui/helpers/TextLinkClickHandler.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/gui/visual/VisualController.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"

namespace game::PrivacyPopupTemplate {

void Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& popup = root.AddComponent<PrivacyPopupController>();
        popup.closeButton = &links.Get<Button>("Panel/Accept", "closeButton");
        popup.linkClickHandler =
            &links.Find("Panel/Links", "linkClickHandler").AddComponent<TextLinkClickHandler>();
        popup.visualController = &links.Get<VisualController>("", "visualController");
        popup.FindCanvases();
        popup.FindParticles();
    });
}

} // namespace game::PrivacyPopupTemplate
