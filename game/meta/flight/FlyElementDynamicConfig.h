#pragma once
// How a flying element travels (designer values): per-axis shares of the way over the flight's
// progress 0..1, the flight's duration and delay, and the scale it ends at with its own easing,
// duration and delay (seconds).
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "engine/render/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace eng::json {
class Serializer;
}

namespace game {

struct FlyElementDynamicConfig {
    eng::AnimationCurve xCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve yCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float flyDuration = 0.5f;
    float flyDelay = 0;
    float endScale = 1;
    eng::tween::Ease scaleCurve = eng::tween::Ease::Linear;
    float scaleDuration = 0.5f;
    float scaleDelay = 0;
    float particlePlayDelay = 0;
};

// The flights an order card may take, one chosen at random per copy. Content form:
// {"$asset": "CompleteOrderFlightsConfig", "flights": [{"xCurve": [[time, value], ...], "yCurve": ...,
// "flyDuration": s, "flyDelay": s, "endScale": f, "scaleCurve": "OutQuad", "scaleDuration": s,
// "scaleDelay": s}]}; members left out keep their defaults.
struct CompleteOrderFlightsConfig {
    static constexpr const char* Address = "common/CompleteOrderFlights";
    std::vector<FlyElementDynamicConfig> flights;
};

} // namespace game

template <> struct eng::json::Codec<game::FlyElementDynamicConfig> {
    static void Write(const game::FlyElementDynamicConfig& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::FlyElementDynamicConfig& value, const Serializer& serializer);
};
template <> struct eng::json::Codec<game::CompleteOrderFlightsConfig> {
    static constexpr auto Fields =
        std::make_tuple(Field("flights", &game::CompleteOrderFlightsConfig::flights));
};
