#pragma once
// Curves in designer data: a curve is a list of keys {"time", "value", "inTangent", "outTangent"},
// read into eng::Keyframe and made into an eng::AnimationCurve by its reader.
#include <tuple>

#include "engine/json/Codec.h"
#include "engine/render/AnimationCurve.h"

template <> struct eng::json::Codec<eng::Keyframe> {
    static constexpr auto Fields = std::make_tuple(
        Field("time", &eng::Keyframe::time), Field("value", &eng::Keyframe::value),
        Field("inTangent", &eng::Keyframe::inTangent), Field("outTangent", &eng::Keyframe::outTangent));
};
