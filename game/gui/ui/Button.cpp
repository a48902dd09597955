/*
 * Turns pointer events into presses, drags and clicks, and animates the press. OnPointerDown
 * records one finger; OnPointerUp by that finger ends the press and, unless it became a drag, goes
 * on to HandleOnClick, where ProcessClick enters too. The debounce state and the press signals are
 * shared between buttons through Statics, while the finger list, drag flag and swipe distance
 * belong to one button. Scale tweens are keyed by the scale target, so a new push or a disable
 * ends the one before.
 */
#include "game/gui/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/AppStates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ExecuteEvents.h"
#include "game/gui/common/FrameLoopOf.h"
#include "game/gui/ui/ButtonDisableViewHandler.h"

namespace game {
namespace {

// What every button of a run shares: the click and press streams and the tap debounce.
struct Shared {
    eng::rx::Subject<Button*> wasClickedStatic;
    Button::PressSignal pressDown;
    Button::PressSignal pressUp;
    float lastClickTime = Button::NeverClicked;
    // The clock of the run lastClickTime was read from: a new App starts its clock again. Held
    // weakly, so a later run's clock is never taken for it, even at the same address. None for a
    // time set by hand, which holds in any run.
    std::weak_ptr<eng::Clock> clockOf;
    bool setByHand = true;
};

Shared& Statics() { return eng::AppState<Shared>(); }

[[nodiscard]] float UnscaledNow(const eng::App& app) { return static_cast<float>(app.Time().unscaledTime); }

const ButtonSettings DefaultSettings{};

} // namespace

eng::rx::Observable<Button*> Button::OnEveryClick() { return Statics().wasClickedStatic.AsObservable(); }
Button::PressSignal& Button::OnPressDown() { return Statics().pressDown; }
Button::PressSignal& Button::OnPressUp() { return Statics().pressUp; }
float Button::LastClickTime() { return Statics().lastClickTime; }

void Button::SetLastClickTime(float value) {
    Statics().lastClickTime = value;
    Statics().clockOf.reset();
    // With clockOf empty the same-run test fails, so this flag is what keeps the given time in
    // force.
    Statics().setByHand = true;
}

void Button::SetIsEnabledButton(bool value) {
    isEnabledButton = value;
    CheckDisableState();
}

void Button::SetInteractable(bool value) {
    interactable = value;
    CheckDisableState();
}

void Button::AddButtonHelper() { gameObject().AddComponent<ButtonAddDisableHandler>(); }

void Button::OnEnable() {
    // OnDisable kills the press tween without completing it, which can leave the target partly
    // pressed; this puts it back to full size.
    if (scaleOnClick) ScaleTarget().SetLocalScale({1, 1, 1});
    CheckDisableState();
}

void Button::OnDisable() { StopPush(false); }

bool Button::IsAllowedProcessClick() const {
    const Shared& s = Statics();
    const eng::App& app = FrameLoopOf(*this);
    // A click of an earlier run is on a clock that has started again since.
    const std::shared_ptr<eng::Clock> clock = app.ClockPtr();
    // Neither pointer ordering before the other means both share one control block, that is, the
    // same clock object. This works on an expired weak_ptr too, without locking it.
    const bool sameRun = !s.clockOf.owner_before(clock) && !clock.owner_before(s.clockOf);
    const float last = s.setByHand || sameRun ? s.lastClickTime : NeverClicked;
    // The comparison is strict. With a last click at 10.0 and 0.3 between clicks, a click at 10.2
    // is refused and one at 10.4 passes.
    return last + TimeBetweenClicks() < UnscaledNow(app);
}

void Button::HandleOnClick(bool isSuccessClick) {
    if (!IsAllowedProcessClick()) return;
    const eng::App& app = FrameLoopOf(*this);
    // The time is stored before listeners run, so a listener that calls ProcessClick on a button
    // with the default check meets the debounce already started.
    Statics().lastClickTime = UnscaledNow(app);
    Statics().clockOf = app.ClockPtr();
    Statics().setByHand = false;
    if (isSuccessClick) {
        Statics().wasClickedStatic.OnNext(this);
        _wasClicked.OnNext(this);
        return;
    }
    // This sends the interactable flag alone: a button refused only because isEnabledButton is off
    // reports true here.
    _wasClickedAny.OnNext(interactable);
}

void Button::CheckDisableState() {
    // The views are refreshed before the reactive value is set, so its subscribers run after the
    // handlers have switched. Empty references are skipped.
    const bool active = isEnabledButton && interactable;
    const auto refresh = [active](ButtonDisableViewHandler* h) {
        if (!h) return;
        if (active)
            h->MakeActive();
        else
            h->MakeDisabled();
    };
    refresh(handler.Get());
    for (const auto& h : handlers)
        refresh(h.Get());
    _interactableReactive.SetValue(active);
}

bool Button::HoldsOnly(int pointerId) const {
    return _fingersOnItem.size() == 1 && _fingersOnItem.front() == pointerId;
}

void Button::RemoveFinger(int pointerId) { std::erase(_fingersOnItem, pointerId); }

void Button::OnPointerDown(eng::PointerEventData& data) {
    if (_isPushedDown || !_fingersOnItem.empty()) return;
    _wasDrag.SetValue(false);
    // A refusal by OnDown leaves the button unpressed, so the matching up or exit is ignored.
    if (!OnDown(data)) return;
    _onStartHandleButtonCorrectWay = true;
    _isPushedDown = true;
    _fingersOnItem.push_back(data.pointerId);
    // The press of a disabled button is already recorded at this point, so its release can still
    // reach HandleOnClick and be reported through OnClickAny; only the signal and the animation
    // are skipped.
    if (!IsEnabledButton()) return;
    OnPressDown().Emit(*this, data);
    PushDown();
}

void Button::OnPointerUp(eng::PointerEventData& data) {
    if (!_isPushedDown || !HoldsOnly(data.pointerId) || !OnUp(data)) return;
    if (_onStartHandleButtonCorrectWay) PushUp();
    RemoveFinger(data.pointerId);
    // The drag flag must be read before it is cleared below, since a press that became a drag
    // gives neither a press-up signal nor a click.
    if (!_wasDrag.Value()) {
        if (IsEnabledButton()) OnPressUp().Emit(*this, data);
        // Read again: a press-up listener may have disabled the button.
        HandleOnClick(IsEnabledButton());
    }
    _wasDrag.SetValue(false);
    _isPushedDown = false;
    _onStartHandleButtonCorrectWay = false;
}

void Button::OnPointerExit(eng::PointerEventData& data) {
    if (!_isPushedDown || !HoldsOnly(data.pointerId)) return;
    RemoveFinger(data.pointerId);
    // Clearing the pressed state makes a later up of the same finger return early, so sliding off
    // the button gives no click.
    _isPushedDown = false;
    if (!_onStartHandleButtonCorrectWay) return;
    _onStartHandleButtonCorrectWay = false;
    OnPressUp().Emit(*this, data);
    PushUp();
}

template <typename Handler>
void Button::ForwardToParent(eng::PointerEventData& data, void (Handler::*method)(eng::PointerEventData&)) {
    // The search starts at the parent because the button implements these drag interfaces itself
    // and would otherwise be found first.
    eng::GameObject* parent = gameObject().Parent();
    if (parent) eng::ExecuteEvents::ExecuteHierarchy<Handler>(parent, data, method);
}

void Button::OnBeginDrag(eng::PointerEventData& data) {
    ForwardToParent(data, &eng::IBeginDragHandler::OnBeginDrag);
    _swipeDistance = 0;
}

void Button::OnDrag(eng::PointerEventData& data) {
    ForwardToParent(data, &eng::IDragHandler::OnDrag);
    // This adds up the length of the path, not the distance from the start: 30 units right and 30
    // back count as 60. Once the limit is passed, the flag stays set until the press ends or a new
    // one begins.
    _swipeDistance += std::sqrt(data.delta.x * data.delta.x + data.delta.y * data.delta.y);
    if (!_wasDrag.Value() && disableByDragLogic) _wasDrag.SetValue(_swipeDistance > maxSwipeDistance);
}

void Button::OnEndDrag(eng::PointerEventData& data) {
    ForwardToParent(data, &eng::IEndDragHandler::OnEndDrag);
}

eng::Transform& Button::ScaleTarget() const { return scaleTransform ? *scaleTransform : transform(); }

const ButtonSettings& Button::Settings() const { return settings ? *settings : DefaultSettings; }

void Button::StopPush(bool complete) {
    if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(&ScaleTarget(), complete);
}

void Button::PushDown() {
    if (!scaleOnClick) return;
    // Completing the earlier tween puts the target at that tween's end before the new one starts.
    StopPush(true);
    eng::Transform* target = &ScaleTarget();
    const ButtonSettings& s = Settings();
    const eng::AnimationCurve curve = s.pushDownCurve;
    const float multiplier = s.scaleMultiplier;
    eng::tween::To(
        [target, curve, multiplier](float x) {
            // The curve value moves the scale from 1 towards the multiplier: with 0.92, a value of
            // 0.5 gives 0.96 and a value of 1 gives 0.92.
            const float scale = (multiplier - 1) * curve.Evaluate(x) + 1;
            target->SetLocalScale({scale, scale, scale});
        },
        0.0f, 1.0f, s.pushDownDuration)
        ->SetUpdate(true)
        .SetTarget(target);
}

void Button::PushUp() {
    if (!scaleOnClick) return;
    eng::Transform* target = &ScaleTarget();
    // From the scale at the release, so a quick tap springs back from a partly pressed scale.
    const float start = target->LocalScale().x;
    // The start scale has to be read before this call, because completing a running push-down
    // moves the target to its fully pressed scale.
    StopPush(true);
    const ButtonSettings& s = Settings();
    const eng::AnimationCurve curve = s.pushUpCurve;
    eng::tween::To(
        [target, curve, start](float x) {
            // A release at 0.96 passes 0.98 when the curve gives 0.5 and ends at 1 when it gives
            // 1.
            const float scale = start + (1 - start) * curve.Evaluate(x);
            target->SetLocalScale({scale, scale, scale});
        },
        0.0f, 1.0f, s.pushUpDuration)
        ->SetUpdate(true)
        .SetTarget(target);
}

} // namespace game
