/*
 * Runs the bounce as a tween keyed to the handler itself, so a kill by that key ends the one in
 * progress. MakeActive and MakeDisabled record the state in isActive, and OnEnable reads it to
 * resume the bounce or stay at rest. Stop writes back the scale that Initialize stored.
 */
#include "game/gui/ui/BounceButtonHandler.h"

#include "engine/core/App.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace game {

eng::Transform& BaseBounceButtonHandler::Root() const { return scaleRoot ? *scaleRoot : transform(); }

void BaseBounceButtonHandler::Initialize() {
    initialScale = resetScale ? eng::Vector3{1, 1, 1} : Root().LocalScale();
}

void BaseBounceButtonHandler::MakeActive() {
    isActive = true;
    Play(true);
}

void BaseBounceButtonHandler::MakeDisabled() {
    isActive = false;
    Stop();
}

void BaseBounceButtonHandler::OnEnable() {
    if (isActive)
        Play(true);
    else
        Stop();
}

void BaseBounceButtonHandler::OnDestroy() {
    if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(this, false);
}

void BaseBounceButtonHandler::Play(bool loop) {
    if (!eng::App::HasCurrent()) return;
    eng::tween::TweenManager::Current().Kill(this, false);
    // The tween checks this reference at each step, so a step that comes after the handler is gone
    // does nothing.
    const eng::ObjectRef<BaseBounceButtonHandler> self = this;
    auto tween = eng::tween::To(
        [self](float t) {
            BaseBounceButtonHandler* h = self.Get();
            if (!h) return;
            const float a = h->ScaleCurve().Evaluate(t);
            const float b = h->CustomYCurve() ? h->YCurve().Evaluate(t) : a;
            // With a = 1.2 and b = 0.8 the scale becomes (1.2, 0.8, 1.0).
            h->Root().SetLocalScale({a, b, (a + b) / 2});
        },
        0.0f, 1.0f, Duration());
    tween->SetTarget(this);
    if (loop) tween->SetLoops(-1);
}

void BaseBounceButtonHandler::Stop() {
    Root().SetLocalScale(initialScale);
    if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(this, false);
}

const BounceButtonSettings::Data& BounceActiveButtonHandler::Config() const {
    static const BounceButtonSettings::Data none;
    // The component's own config wins over the shared settings; with neither in use, a default
    // Data keeps the returned reference valid.
    if (configureFromComponent) return config;
    return settings ? settings->config : none;
}

} // namespace game
