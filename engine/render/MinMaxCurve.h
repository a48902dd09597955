#pragma once
// A particle setting that is either one constant or a curve over the system's cycle (t from 0 to 1
// across its duration) times a multiplier.
#include "engine/render/AnimationCurve.h"

namespace eng {

enum class MinMaxCurveMode { Constant, Curve };

struct MinMaxCurve {
    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float constant = 0;
    AnimationCurve curve;
    float curveMultiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(MinMaxCurveMode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}

    [[nodiscard]] float Evaluate(float t) const {
        return mode == MinMaxCurveMode::Constant ? constant : curve.Evaluate(t) * curveMultiplier;
    }
};

} // namespace eng
