/*
 * Turns a position in time into a float and hands it to the setter. A tween built with a getter
 * holds 0 as its start until Startup reads the real one, so Startup has to run before Apply or
 * Restart. After Release, Set does nothing.
 */
#include "engine/tween/FloatTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::tween {

FloatTween::FloatTween(Setter setter, float from, float to, float duration)
    : Tween(duration), _setter(std::move(setter)), _from(from), _to(to) {
    if (!_setter) Log::Error("Tween: a float tween needs a setter");
}

FloatTween::FloatTween(Getter getter, Setter setter, float to, float duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {
    if (!_getter) Log::Error("Tween: a float tween made from a getter needs the getter");
    if (!_setter) Log::Error("Tween: a float tween needs a setter");
}

FloatTween& FloatTween::SetEase(Ease ease) {
    _ease = ease;
    // Apply prefers a curve whenever one is present, so it must go for the named ease to take
    // effect.
    _curve.reset();
    return *this;
}

FloatTween& FloatTween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return *this;
}

void FloatTween::Startup() {
    if (_getter) _from = _getter();
}

void FloatTween::Apply(double position) {
    const float length = Duration();
    // A zero duration counts as finished, which also avoids dividing by zero.
    const float linear = length > 0 ? static_cast<float>(position / length) : 1.0f;
    const float eased = _curve ? _curve->Evaluate(std::clamp(linear, 0.0f, 1.0f)) : Evaluate(_ease, linear);
    // The end is set as given, not recomputed, so a finished tween sits exactly on it.
    if (eased == 1.0f) {
        Set(_to);
        return;
    }
    // From 10 to 20 with OutQuad, linear progress 0.5 eases to 0.75 and sets 17.5.
    Set(_from + (_to - _from) * eased);
}

void FloatTween::Restart() { Set(_from); }

void FloatTween::Release() {
    // Dropping the callbacks also destroys whatever they captured.
    _getter = nullptr;
    _setter = nullptr;
}

void FloatTween::Set(float value) {
    if (_setter) _setter(value);
}

} // namespace eng::tween
