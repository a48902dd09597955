/*
 * Animates a two-state switch by fading its canvas groups and sliding its circles to the on or off
 * position. Taps and outside writes both go through _isOn, whose subscription calls Apply with
 * animation. The tweens are keyed to the toggle, so one kill ends them all.
 */
#include "game/gui/ui/Toggle.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void Toggle::Awake() {
    // The look is set without animation first, so a toggle that starts on does not slide there
    // from its template position.
    Apply(_isOn.Value(), false);
    _isOn.Subscribe([this](bool on) { Apply(on, true); }).AddTo(_disposable);
}

void Toggle::OnDestroy() {
    _disposable.Dispose();
    eng::tween::TweenManager::Current().Kill(this, false);
}

void Toggle::OnPointerClick(eng::PointerEventData&) {
    if (isInteractable) _isOn.SetValue(!_isOn.Value());
}

void Toggle::Apply(bool on, bool animated) {
    // Tweens of the previous state are dropped where they stand, so they cannot pull against the
    // new ones after a quick second tap.
    eng::tween::TweenManager::Current().Kill(this, false);
    const eng::Transform* end = on ? onPositionProvider : offPositionProvider;
    const float onAlpha = on ? 1.0f : 0.0f;
    const float offAlpha = 1 - onAlpha;
    // One group may serve as both circles; it then stays fully opaque instead of getting two
    // opposite fades.
    const bool twoCircles = onCircle.Get() != offCircle.Get();

    auto fade = [this, animated](eng::CanvasGroup* group, float alpha) {
        if (!group) return;
        if (!animated) {
            group->SetAlpha(alpha);
            return;
        }
        eng::tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
                       AnimationSeconds)
            ->SetTarget(this);
    };
    fade(onRoot.Get(), onAlpha);
    if (twoCircles) {
        fade(onCircle.Get(), onAlpha);
        fade(offCircle.Get(), offAlpha);
    } else if (eng::CanvasGroup* circle = onCircle.Get()) {
        circle->SetAlpha(1);
    }
    // Without a position provider for this state the fades still run, but the circles stay where
    // they are.
    if (!end) return;
    const eng::Vector3 target = end->LocalPosition();
    for (eng::Transform* circle : circles) {
        if (!circle) continue;
        if (!animated) {
            circle->SetLocalPosition(target);
            continue;
        }
        eng::tween::To([circle] { return circle->LocalPosition(); },
                       [circle](eng::Vector3 p) { circle->SetLocalPosition(p); }, target, AnimationSeconds)
            ->SetTarget(this);
    }
}

} // namespace game
