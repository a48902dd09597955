/*
 * Clamps a group's alpha and folds the groups from an object upwards into one effect, so 0.5 under
 * 0.5 gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace eng {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            effect.alpha *= g->_alpha;
            effect.interactable = effect.interactable && g->_interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && g->_blocksRaycasts;
            stop = stop || g->_ignoreParentGroups;
        }
        // Tested after all groups on this object are combined, so their order does not matter and
        // the ignoring group itself still counts.
        if (stop) break;
    }
    return effect;
}

} // namespace eng
