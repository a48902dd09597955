/*
 * Looks up a curve's value in two steps: Wrap first folds the time into the range of the keys,
 * then Evaluate finds the two keys around it and lets Hermite blend them. The binary searches need
 * the keys in time order, which the constructor sets up by sorting and AddKey keeps by inserting
 * in place.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Floor keeps the result from going negative when t is: Repeat(-0.5, 2) is -0.5 + 2 = 1.5.
float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

// Folds a cycle of twice the length into a rise and a fall: with length 2, t = 3 gives r = 3 and 2
// - |3 - 2| = 1, on the way back.
float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2);
    return length - std::fabs(r - length);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor span.
    return h00 * a.value + h10 * a.outTangent * span + h01 * b.value + h11 * b.inTangent * span;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

size_t AnimationCurve::AddKey(Keyframe key) {
    const auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = _keys.insert(it, key);
    return static_cast<size_t>(inserted - _keys.begin());
}

float AnimationCurve::Wrap(float time) const {
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float length = last - first;
    // With all keys at one time there is nothing to loop over, and Repeat would divide by zero.
    if (length <= 0) return first;
    if (time < first) {
        if (_preWrap == WrapMode::Loop) return first + Repeat(time - first, length);
        if (_preWrap == WrapMode::PingPong) return first + PingPong(time - first, length);
        return first;
    }
    if (time > last) {
        if (_postWrap == WrapMode::Loop) return first + Repeat(time - first, length);
        if (_postWrap == WrapMode::PingPong) return first + PingPong(time - first, length);
        return last;
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    const float t = Wrap(time);
    // The first key after t: the segment is the key before it and it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    // Reached at the last key's own time, so a looping curve still gives the last value there and
    // starts over only after it.
    if (next == _keys.end()) return _keys.back().value;
    return Hermite(*(next - 1), *next, t);
}

} // namespace eng
