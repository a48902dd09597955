#pragma once
// The timed tween components of visual states: opacity of a canvas group, anchored position of a
// rectangle, local scale of a transform, and the world position of the tween's own transform moving
// to one of its targets. Each waits for its settings' delay, then plays over their duration along
// their curve (see UITweenClock); immediate mode jumps to the end once the delay has passed.
//
//   from          captured at      progress t                    done when
//   opacity       ApplyState       clamped, curve value clamped  curve(t) >= 1 or immediate
//   offset        PrepareEmulate   clamped, overshoot allowed    t >= 1
//   scale         PrepareEmulate   not clamped                   t >= 1
//   target        ApplyState       clamped                       curve(t) >= 1 or immediate
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/visual/TweenUIComponent.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace eng

namespace game {

namespace UITweenCurves {
// 0 at 0 up to 1 at 1: the curve a settings asset has until the designer gives it one.
[[nodiscard]] inline eng::AnimationCurve Linear01() { return eng::AnimationCurve::Linear(0, 0, 1, 1); }
} // namespace UITweenCurves

struct OpacityUiTweenSettings : UiTweenSettings {
    float delay = 0;
    float duration = 0.3f;
    float value = 1; // the opacity reached
    eng::AnimationCurve curve = UITweenCurves::Linear01();
};

struct OffsetUITweenSettings : UiTweenSettings {
    eng::Vector2 offset; // the anchored position reached
    float duration = 0.3f;
    float delay = 0;
    eng::AnimationCurve curve = UITweenCurves::Linear01();

    [[nodiscard]] eng::Vector2 Offset() const { return offset; }
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] float Delay() const { return delay; }
    [[nodiscard]] const eng::AnimationCurve& Curve() const { return curve; }
};

struct ScaleUITweenSettings : UiTweenSettings {
    float scale = 1; // the scale reached on every axis
    float duration = 0.3f;
    float delay = 0;
    eng::AnimationCurve curve = UITweenCurves::Linear01();
    bool customYCurve = false;
    eng::AnimationCurve yCurve = UITweenCurves::Linear01();

    [[nodiscard]] float Scale() const { return scale; }
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] float Delay() const { return delay; }
    [[nodiscard]] const eng::AnimationCurve& XCurve() const { return curve; }
    [[nodiscard]] const eng::AnimationCurve& YCurve() const { return customYCurve ? yCurve : curve; }
};

struct TransformTargetUITweenSettings : UiTweenSettings {
    int index = 0; // into the tween's targetTransforms
    float duration = 0.3f;
    float delay = 0;
    eng::AnimationCurve curve = UITweenCurves::Linear01();
};

class OpacityUITweenStrategy final : public BaseTweenStrategy<OpacityUiTweenSettings> {};
class OffsetUITweenStrategy final : public BaseTweenStrategy<OffsetUITweenSettings> {};
class ScaleUITweenStrategy final : public BaseTweenStrategy<ScaleUITweenSettings> {};
class TransformTargetUITweenStrategy final : public BaseTweenStrategy<TransformTargetUITweenSettings> {};

class OpacityUITween final : public StrategyTweenUIComponent<OpacityUITweenStrategy> {
public:
    void ApplyState(const std::string& state) override;
    void PrepareEmulate(float fromTime) override;
    [[nodiscard]] bool Emulate(float time) override;

    eng::ObjectRef<eng::CanvasGroup> canvasGroup; // scene data

private:
    UITweenClock _clock;
    float _from = 0;
};

class OffsetUITween final : public StrategyTweenUIComponent<OffsetUITweenStrategy> {
public:
    void ApplyState(const std::string& state) override { SelectStrategy(state); }
    void PrepareEmulate(float fromTime) override;
    [[nodiscard]] bool Emulate(float time) override;

    eng::ObjectRef<eng::RectTransform> affector; // scene data

private:
    UITweenClock _clock;
    eng::Vector2 _from;
};

class ScaleUITween final : public StrategyTweenUIComponent<ScaleUITweenStrategy> {
public:
    void ApplyState(const std::string& state) override { SelectStrategy(state); }
    void PrepareEmulate(float fromTime) override;
    [[nodiscard]] bool Emulate(float time) override;

    eng::Transform* affector = nullptr; // scene data; the tween's own transform when none

private:
    [[nodiscard]] eng::Transform& Affector() const;

    UITweenClock _clock;
    eng::Vector3 _from;
};

class TransformTargetUITween final : public StrategyTweenUIComponent<TransformTargetUITweenStrategy> {
public:
    void ApplyState(const std::string& state) override;
    void PrepareEmulate(float fromTime) override;
    [[nodiscard]] bool Emulate(float time) override;

    std::vector<eng::Transform*> targetTransforms; // scene data

private:
    UITweenClock _clock;
    eng::Vector3 _from;
};

} // namespace game
