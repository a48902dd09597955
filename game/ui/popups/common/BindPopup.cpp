/*
 * Copies the settings of a PopupLayout onto a popup and links the parts named there.
 */
#include "game/ui/popups/common/BindPopup.h"

#include "game/gui/ui/Button.h"
#include "game/gui/visual/VisualController.h"

namespace game {

void BindPopupLayout(BasePopup& popup, const LayoutLinks& links, const PopupLayout& layout) {
    popup.popupType = layout.type;
    // With keepOverlay false the flag keeps the value it had.
    if (layout.keepOverlay) popup.configureOverrideModeFromPrefab = true;
    popup.visualController = &links.Get<VisualController>("", "visualController");
    if (layout.closePath) popup.closeButton = &links.Get<Button>(layout.closePath, "closeButton");
}

} // namespace game
