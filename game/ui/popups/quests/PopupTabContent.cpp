/*
 * Switches the object on before filling it; Clear runs on each inactive call, even if nothing was
 * filled.
 */
#include "game/ui/popups/quests/PopupTabContent.h"

#include "game/gui/common/GameObjectExtensions.h"

namespace game {

void PopupTabContent::MakeActive(bool active) {
    GameObjectExtensions::SetActiveSafe(&gameObject(), active);
    if (active && !_isActive) Initialize();
    if (!active) Clear();
    _isActive = active;
}

} // namespace game
