/*
 * Hides or shows the interface roots by adding or destroying a canvas group on each. The roots are
 * looked up at every call, so nothing is remembered about one that is not registered yet.
 */
#include "game/gui/helpers/MainUiCanvasGroupTarget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {

void MainUiCanvasGroupTarget::SetShown(bool shown) {
    // Forgets groups that are really gone by now, which keeps the list from growing.
    std::erase_if(_removed, [](const eng::ObjectRef<eng::CanvasGroup>& g) { return g == nullptr; });
    for (const char* key : {MainUiExtensions::LocationUiHandlerKey, MainUiExtensions::MainUiHandlerKey}) {
        eng::GameObject* root = GameObjectIdentifier::Get(key);
        if (!root) continue;
        eng::CanvasGroup* group = nullptr;
        for (eng::CanvasGroup* candidate : root->GetComponents<eng::CanvasGroup>())
            if (std::find(_removed.begin(), _removed.end(), candidate) == _removed.end()) group = candidate;
        if (shown) {
            if (!group) continue;
            // Neutral until it is gone at the end of the frame.
            group->SetAlpha(1);
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
            _removed.emplace_back(group);
            eng::Destroy(group);
            continue;
        }
        if (!group) group = &root->AddComponent<eng::CanvasGroup>();
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

} // namespace game
