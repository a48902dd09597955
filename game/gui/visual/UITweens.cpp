/*
 * Steps four kinds of tween from a captured start value towards the value in the chosen settings.
 * ApplyState picks the settings, PrepareEmulate resets the clock, and Emulate adds time, holds
 * while the delay runs, then writes the blended value and tells whether it has finished. Each
 * write is computed from the captured start, not from the current value.
 */
#include "game/gui/visual/UITweens.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void OpacityUITween::ApplyState(const std::string& state) {
    SelectStrategy(state);
    // Captured before the delay runs, so a change made to the group during the delay is
    // overwritten by the first step past it.
    if (const eng::CanvasGroup* group = canvasGroup.Get()) _from = group->Alpha();
}

void OpacityUITween::PrepareEmulate(float fromTime) {
    if (const auto* s = ActualSettings()) _clock.Prepare(fromTime, s->delay);
}

bool OpacityUITween::Emulate(float time) {
    const auto* s = ActualSettings();
    if (!s) return true;
    if (!_clock.Advance(time, s->delay)) return false;
    // With a delay of 0.2 and a duration of 0.3, a playTime of 0.35 gives t = 0.5.
    const float t = std::clamp(_clock.Progress(s->delay, s->duration, isImmediately), 0.0f, 1.0f);
    const float c = s->curve.Evaluate(t);
    if (eng::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(_from + (s->value - _from) * std::clamp(c, 0.0f, 1.0f));
    // Outside immediate mode the end hangs on the curve, not on time: the curve has to reach 1, or
    // the tween keeps its state playing.
    return c >= 1 || isImmediately;
}

void OffsetUITween::PrepareEmulate(float fromTime) {
    const auto* s = ActualSettings();
    if (!s) return;
    _clock.Prepare(fromTime, s->Delay());
    if (const eng::RectTransform* rect = affector.Get()) _from = rect->AnchoredPosition();
}

bool OffsetUITween::Emulate(float time) {
    const auto* s = ActualSettings();
    if (!s) return true;
    if (!_clock.Advance(time, s->Delay())) return false;
    const float t = std::clamp(_clock.Progress(s->Delay(), s->Duration(), isImmediately), 0.0f, 1.0f);
    // The curve value is not clamped: moving from 0 to 100, a value of 1.1 places the rectangle at
    // 110.
    if (eng::RectTransform* rect = affector.Get())
        rect->SetAnchoredPosition(_from + (s->Offset() - _from) * s->Curve().Evaluate(t));
    return t >= 1;
}

eng::Transform& ScaleUITween::Affector() const { return affector ? *affector : transform(); }

void ScaleUITween::PrepareEmulate(float fromTime) {
    const auto* s = ActualSettings();
    if (!s) return;
    _clock.Prepare(fromTime, s->Delay());
    _from = Affector().LocalScale();
}

bool ScaleUITween::Emulate(float time) {
    const auto* s = ActualSettings();
    if (!s) return true;
    if (!_clock.Advance(time, s->Delay())) return false;
    // Not clamped: the last step may go past 1.
    const float t = _clock.Progress(s->Delay(), s->Duration(), isImmediately);
    // Progress enters twice, through the curve here and through t below: from 1 to 2 on a linear
    // curve, t = 0.5 gives x = 1.5 and a written scale of 1.25.
    const float x = _from.x + (s->Scale() - _from.x) * s->XCurve().Evaluate(t);
    const float y = _from.y + (s->Scale() - _from.y) * s->YCurve().Evaluate(t);
    const eng::Vector3 to{x, y, (x + y) / 2};
    Affector().SetLocalScale(_from + (to - _from) * t);
    return t >= 1;
}

void TransformTargetUITween::ApplyState(const std::string& state) {
    SelectStrategy(state);
    _from = transform().Position();
}

void TransformTargetUITween::PrepareEmulate(float fromTime) {
    if (const auto* s = ActualSettings()) _clock.Prepare(fromTime, s->delay);
}

bool TransformTargetUITween::Emulate(float time) {
    const auto* s = ActualSettings();
    if (!s) return true;
    if (!_clock.Advance(time, s->delay)) return false;
    const float t = std::clamp(_clock.Progress(s->delay, s->duration, isImmediately), 0.0f, 1.0f);
    const float c = s->curve.Evaluate(t);
    const auto index = static_cast<size_t>(s->index);
    // The sign is tested on the original index, since a negative one turns into a huge size_t.
    // With no usable target nothing moves, but the tween still runs its course.
    if (s->index >= 0 && index < targetTransforms.size() && targetTransforms[index]) {
        // The target is read again every step: it may move while the tween plays.
        const eng::Vector3 target = targetTransforms[index]->Position();
        transform().SetPosition(_from + (target - _from) * c);
    }
    return c >= 1 || isImmediately;
}

} // namespace game
