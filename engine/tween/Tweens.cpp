/*
 * Builds tweens and registers them with the current App's manager before returning them, so an App
 * must be current. A Vector3 tween is a FloatTween running from 0 to 1 whose setter places the
 * vector between two stored ends.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng::tween {
namespace {

// Only the fields: the value type stays a plain struct.
Vector3 Lerp(Vector3 a, Vector3 b, float k) {
    // k is not clamped: from 2 to 10, 0.25 gives 4 and 1.25 overshoots to 12.
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}

template <typename T> std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
    TweenManager::Current().Add(tween);
    return tween;
}

} // namespace

std::shared_ptr<FloatTween> To(std::function<void(float)> setter, float from, float to, float duration) {
    return Play(std::make_shared<FloatTween>(std::move(setter), from, to, duration));
}

std::shared_ptr<FloatTween> To(std::function<float()> getter, std::function<void(float)> setter,
                               float endValue, float duration) {
    return Play(std::make_shared<FloatTween>(std::move(getter), std::move(setter), endValue, duration));
}

std::shared_ptr<FloatTween> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                               Vector3 endValue, float duration) {
    if (!getter || !setter) {
        Log::Error("Tween: a Vector3 tween needs a getter and a setter");
        // The caller still gets a non-null tween to configure, one with no setter.
        return Play(std::make_shared<FloatTween>(std::function<void(float)>{}, 0.0f, 1.0f, duration));
    }
    // The float plays the eased share of the way, 0 to 1; the start is read when it starts.
    struct Path {
        std::function<Vector3()> getter;
        std::function<void(Vector3)> setter;
        Vector3 start;
        Vector3 end;
    };
    // Shared by both lambdas, since the start written by the getter has to be seen by the setter.
    auto path = std::make_shared<Path>(Path{std::move(getter), std::move(setter), {}, endValue});
    // At exactly 1 the setter receives the stored end itself, as the interpolation could miss it
    // by a rounding error.
    auto share = std::make_shared<FloatTween>(
        [path] {
            path->start = path->getter();
            return 0.0f;
        },
        [path](float k) { path->setter(k == 1.0f ? path->end : Lerp(path->start, path->end, k)); }, 1.0f,
        duration);
    return Play(std::move(share));
}

std::shared_ptr<Sequence> MakeSequence() { return Play(std::make_shared<Sequence>()); }

} // namespace eng::tween
