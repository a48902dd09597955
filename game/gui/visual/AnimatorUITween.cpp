/*
 * Starts an engine animation from a visual state: the strategy chosen in ApplyState supplies the
 * state name and parameters, and PrepareEmulate hands them to the animator.
 */
#include "game/gui/visual/AnimatorUITween.h"

#include <algorithm>

#include "engine/render/Animator.h"

namespace game {

void AnimatorUITween::PrepareEmulate(float fromTime) {
    const auto* s = ActualSettings();
    eng::Animator* animator = ani.Get();
    if (!s || !animator) return;
    if (const std::string* state = s->StateName()) animator->Play(*state);
    if (const auto* params = s->AffectedParams()) {
        // Resets run before sets, so a trigger named in both lists ends up set.
        for (const auto& name : params->resetTriggers)
            animator->ResetTrigger(name);
        for (const auto& name : params->setTriggers)
            animator->SetTrigger(name);
        for (const auto& p : params->setBool)
            animator->SetBool(p.title, p.value);
        for (const auto& p : params->setInt)
            animator->SetInteger(p.title, p.value);
        for (const auto& p : params->setFloat)
            animator->SetFloat(p.title, p.value);
    }
    // A fromTime of 0.04 advances by 0.015, 0.015 and 0.01; zero or less advances nothing.
    for (float left = std::max(fromTime, 0.0f); left > 0; left -= MaxManualStep)
        animator->Advance(std::min(left, MaxManualStep));
    _playTime = fromTime;
}

} // namespace game
