#pragma once
// A tween of one float from a start value to an end value, handed each step to a setter. The start
// is either given or read from a getter when the tween starts (after its delay). The value follows
// the easing (DefaultEase unless set, or a designer's curve of the progress) and lands exactly on the
// end value when the tween completes; each loop starts again from the start value.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

class FloatTween final : public Tween {
public:
    using Setter = std::function<void(float)>;
    using Getter = std::function<float()>;

    // Made through To(); on its own it does not play.
    FloatTween(Setter setter, float from, float to, float duration);
    FloatTween(Getter getter, Setter setter, float to, float duration);

    FloatTween& SetEase(Ease ease);
    // The eased progress is the curve at the linear progress (0..1); a curve that ends at 1 lands on
    // the end value, one that ends elsewhere stops short of it or past it.
    FloatTween& SetEase(AnimationCurve curve);
    [[nodiscard]] Ease GetEase() const { return _ease; }
    [[nodiscard]] float From() const { return _from; }
    [[nodiscard]] float To() const { return _to; }

    // The common settings again, so that a chain keeps the FloatTween type.
    FloatTween& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    FloatTween& SetLoops(int loops) { return Chain(Tween::SetLoops(loops)); }
    FloatTween& SetUpdate(bool unscaled) { return Chain(Tween::SetUpdate(unscaled)); }
    FloatTween& SetTarget(const void* target) { return Chain(Tween::SetTarget(target)); }
    FloatTween& SetId(int id) { return Chain(Tween::SetId(id)); }
    FloatTween& SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
    FloatTween& OnComplete(std::function<void()> callback) {
        return Chain(Tween::OnComplete(std::move(callback)));
    }
    FloatTween& OnKill(std::function<void()> callback) { return Chain(Tween::OnKill(std::move(callback))); }

protected:
    void Startup() override;
    void Apply(double position) override;
    void Restart() override;
    void Release() override;

private:
    FloatTween& Chain(Tween&) { return *this; }
    void Set(float value);

    Getter _getter;
    Setter _setter;
    float _from = 0;
    float _to = 0;
    Ease _ease = DefaultEase;
    std::optional<AnimationCurve> _curve;
};

} // namespace eng::tween
