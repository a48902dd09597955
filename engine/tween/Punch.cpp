/*
 * Plays a punch as a float tween whose progress runs from 0 to 1, adding a changing share of the
 * punch to the start value. Both PunchScale overloads go through MakePunch, which checks the
 * settings, puts getter, setter and start into one shared state and adds the tween to the current
 * TweenManager. On each step the setter lambda asks PunchShape for the share at that progress, and
 * Pushed applies it to the start.
 */
#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng::tween {
namespace {

struct Shake {
    int vibrato = 10;
    float elasticity = 1;
};

// Bad settings are reported and brought back into range; the punch still plays.
Shake CheckShake(int vibrato, float elasticity) {
    Shake shake{vibrato, elasticity};
    if (vibrato < 1) {
        Log::Error("Tween: a punch needs a vibrato of at least 1, got {0}; using 1", vibrato);
        shake.vibrato = 1;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is caught too.
    if (!(elasticity >= 0 && elasticity <= 1)) {
        Log::Error("Tween: a punch needs an elasticity from 0 to 1, got {0}; clamping it", elasticity);
        shake.elasticity = std::isnan(elasticity) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f);
    }
    return shake;
}

float Pushed(float start, float punch, float share) { return start + punch * share; }
Vector3 Pushed(Vector3 start, Vector3 punch, float share) {
    return {start.x + punch.x * share, start.y + punch.y * share, start.z + punch.z * share};
}

template <typename T>
std::shared_ptr<FloatTween> MakePunch(std::function<T()> getter, std::function<void(T)> setter, T punch,
                                      float duration, int vibrato, float elasticity) {
    const Shake shake = CheckShake(vibrato, elasticity);
    struct State {
        std::function<T()> getter;
        std::function<void(T)> setter;
        T start{};
    };
    // Both lambdas below hold this one block, so the start read by the first is the one the second
    // pushes from.
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), T{}});
    if (!state->getter || !state->setter) {
        Log::Error("Tween: a punch needs a getter and a setter");
        // Both functions are replaced even if just one is missing: the caller still gets a tween
        // that runs its duration, but it touches no value.
        state->getter = [] { return T{}; };
        state->setter = [](T) {};
    }
    auto tween = std::make_shared<FloatTween>(
        [state] {
            state->start = state->getter();
            return 0.0f;
        },
        [state, punch, shake](float k) {
            // At the end the start is set as it was read, with no rounding left over.
            if (k >= 1.0f) {
                state->setter(state->start);
                return;
            }
            state->setter(Pushed(state->start, punch, PunchShape(k, shake.vibrato, shake.elasticity)));
        },
        1.0f, duration);
    // Another ease would bend the progress before PunchShape sees it and space the swings
    // unevenly.
    tween->SetEase(Ease::Linear);
    TweenManager::Current().Add(tween);
    return tween;
}

} // namespace

float PunchShape(float progress, int vibrato, float elasticity) {
    if (!(progress > 0) || progress >= 1) return 0;
    // With vibrato 10, progress 0.025 gives a wave of 1 and a share of 0.975; progress 0.075 gives
    // -1, which elasticity 0.5 turns into -0.4625.
    const float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato) * progress);
    const float swing = wave < 0 ? wave * elasticity : wave;
    return swing * (1 - progress);
}

std::shared_ptr<FloatTween> PunchScale(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                       Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch<Vector3>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
}

std::shared_ptr<FloatTween> PunchScale(std::function<float()> getter, std::function<void(float)> setter,
                                       float punch, float duration, int vibrato, float elasticity) {
    return MakePunch<float>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
}

} // namespace eng::tween
