#pragma once
// A float curve over time: keyframes joined by cubic Hermite segments, each segment shaped by the
// out-tangent of its left key and the in-tangent of its right key (slopes in value per second).
// An infinite tangent makes the segment a step that holds the left key's value. Before the first
// and after the last key the curve clamps, loops or ping-pongs, as its wrap modes say.
//
//   auto fade = eng::AnimationCurve::Linear(0, 1, 2, 0);   // 1 at t=0 down to 0 at t=2
//   float a = fade.Evaluate(0.5f);                          // 0.75
#include <cstddef>
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    [[nodiscard]] static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    // Inserts in time order; returns the key's index.
    size_t AddKey(Keyframe key);
    size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    [[nodiscard]] size_t Length() const { return _keys.size(); }

    [[nodiscard]] WrapMode PreWrapMode() const { return _preWrap; }
    void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
    [[nodiscard]] WrapMode PostWrapMode() const { return _postWrap; }
    void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }

private:
    [[nodiscard]] float Wrap(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

} // namespace eng
