/*
 * Shows and hides elements in two ways: through an animator, which may play a transition, or by
 * switching an object's active flag.
 */
#include "game/location/buildings/VisibilityHandlers.h"

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"

namespace game {

eng::async::Task<> BuilderVisibilityHandler::Open(bool isImmediately) {
    if (animator) {
        animator->SetBool(triggerShow, true);
        // The bool is set in both cases, so after the jump the parameter agrees with the state
        // shown.
        if (isImmediately) animator->Play(showedState);
    }
    return eng::async::Task<>::Completed();
}

eng::async::Task<> BuilderVisibilityHandler::Close(bool isImmediately) {
    if (animator) {
        animator->SetBool(triggerShow, false);
        if (isImmediately) animator->Play(hidedState);
    }
    return eng::async::Task<>::Completed();
}

eng::async::Task<> SimpleGameObjectVisibilityHandler::Open(bool) {
    // Activation has no stages in between, so the immediate flag makes no difference here.
    if (reference) reference->SetActive(true);
    return eng::async::Task<>::Completed();
}

eng::async::Task<> SimpleGameObjectVisibilityHandler::Close(bool) {
    if (reference) reference->SetActive(false);
    return eng::async::Task<>::Completed();
}

} // namespace game
