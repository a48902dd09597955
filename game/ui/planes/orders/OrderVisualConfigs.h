#pragma once
// Designer timings and curves of an order card's animations (content/ui/planes/orders/): how a new
// card comes in, how a completed or withdrawn card goes, and the jolt of a card whose order has just
// been fully marked on the board. Delays and durations are in seconds; the scale curves map the
// progress (0..1) to a scale factor, yOffsetCurve maps it to the eased share of the vertical move.
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/render/AnimationCurve.h"
#include "game/foundation/contracts/KeyframeCodec.h"

namespace game {

// The shape shared by the appear and the disappear.
struct OrderVisualConfig {
    float scaleDelay = 0;
    float scaleDuration = 0;
    std::vector<eng::Keyframe> xScaleCurve;
    std::vector<eng::Keyframe> yScaleCurve;
    float offsetDelay = 0;
    float offsetDuration = 0;
    float yOffset = 0;
    std::vector<eng::Keyframe> yOffsetCurve;
    float alphaDelay = 0;
    float alphaDuration = 0;
    float changeSizeDelay = 0;
    float changeSizeDuration = 0;
};

// The appear of a new order's card.
struct NewOrderVisualConfig : OrderVisualConfig {
    static constexpr const char* Address = "ui/planes/orders/NewOrderVisualConfig";
};

// The disappear of a completed or withdrawn order's card.
struct CompleteOrderVisualConfig : OrderVisualConfig {
    static constexpr const char* Address = "ui/planes/orders/CompleteOrderVisualConfig";
};

// The done animation of a card whose order has just become done.
struct DoneOrderVisualConfig {
    static constexpr const char* Address = "ui/planes/orders/DoneOrderVisualConfig";

    float scaleDelay = 0;
    float scaleDuration = 0;
    std::vector<eng::Keyframe> xScaleCurve;
    std::vector<eng::Keyframe> yScaleCurve;
};

template <typename T> constexpr auto OrderVisualFields() {
    using eng::json::Field;
    return std::make_tuple(Field("scaleDelay", &T::scaleDelay), Field("scaleDuration", &T::scaleDuration),
                           Field("xScaleCurve", &T::xScaleCurve), Field("yScaleCurve", &T::yScaleCurve),
                           Field("offsetDelay", &T::offsetDelay), Field("offsetDuration", &T::offsetDuration),
                           Field("yOffset", &T::yOffset), Field("yOffsetCurve", &T::yOffsetCurve),
                           Field("alphaDelay", &T::alphaDelay), Field("alphaDuration", &T::alphaDuration),
                           Field("changeSizeDelay", &T::changeSizeDelay),
                           Field("changeSizeDuration", &T::changeSizeDuration));
}

} // namespace game

template <> struct eng::json::Codec<game::NewOrderVisualConfig> {
    static constexpr auto Fields = game::OrderVisualFields<game::NewOrderVisualConfig>();
};

template <> struct eng::json::Codec<game::CompleteOrderVisualConfig> {
    static constexpr auto Fields = game::OrderVisualFields<game::CompleteOrderVisualConfig>();
};

template <> struct eng::json::Codec<game::DoneOrderVisualConfig> {
    using T = game::DoneOrderVisualConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("scaleDelay", &T::scaleDelay), Field("scaleDuration", &T::scaleDuration),
                        Field("xScaleCurve", &T::xScaleCurve), Field("yScaleCurve", &T::yScaleCurve));
};
