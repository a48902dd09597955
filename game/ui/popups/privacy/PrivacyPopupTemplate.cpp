/*
 * Ties the popup class to its layout through BindPopup, with a callback that wires the link
 * handler.
 */
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"

#include "game/gui/helpers/TextLinkClickHandler.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/BindPopup.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"

namespace game::PrivacyPopupTemplate {

void Register(const eng::assets::AssetDatabase& assets) {
    BindPopup<PrivacyPopupController>(
        assets, Address, {PopupType::None, "Panel/Accept", false},
        [](PrivacyPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            // The handler component is added here and stored in the popup, because OnShown
            // subscribes to it and skips a null one.
            popup.linkClickHandler =
                &links.Find("Panel/Links", "linkClickHandler").AddComponent<TextLinkClickHandler>();
        });
}

} // namespace game::PrivacyPopupTemplate
