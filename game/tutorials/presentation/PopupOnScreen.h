#pragma once
// The popup a popups-bus event names, among the popups of one type on the screen. The bus carries
// a plain pointer to any popup, and not always to a live one, so it is never cast: it is matched
// by address against the shown popups of the type asked for.
//
//   if (auto* quests = TutorialHelpers::PopupOnScreen<QuestPopupController>(data->Popup)) ...
#include "engine/render/SceneWalk.h"
#include "game/foundation/contracts/IPopup.h"

namespace game::TutorialHelpers {

// The shown popup of type T at that address; null when none of them is (also for null).
template <typename T> [[nodiscard]] T* PopupOnScreen(const IPopup* popup) {
    if (!popup) return nullptr;
    for (T* shown : eng::FindActiveComponents<T>())
        if (static_cast<const IPopup*>(shown) == popup) return shown;
    return nullptr;
}

} // namespace game::TutorialHelpers
