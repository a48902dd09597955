#pragma once
// The length of the location's day and its lights over the day.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"

namespace game {

// One key of a light's intensity curve: the value at an hour of the day (0 to 24).
struct CurveKeyframe {
    float time = 0;
    float value = 0;
};

// One key of a light's colour gradient: the colour at a day factor (0 to 1).
struct GradientColorKey {
    float time = 0;
    eng::Color color;
};

// How the light system drives the scene light with the id lightKey; it reads the keys between
// them (the evaluation belongs to the engine's curves and gradients).
struct LightConfig {
    std::string lightKey;
    std::vector<CurveKeyframe> intensity;
    std::vector<GradientColorKey> color;
};

struct LocationTimeConfig {
    [[nodiscard]] float DayDuration() const { return dayDuration; }
    [[nodiscard]] const std::vector<LightConfig>& LightConfigs() const { return lightConfigs; }

    float dayDuration = 0; // real seconds per in-game day
    std::vector<LightConfig> lightConfigs;
};

// Designer asset.
struct LocationTimeConfigSO {
    LocationTimeConfig config;
};

} // namespace game

template <> struct eng::json::Codec<game::CurveKeyframe> {
    static constexpr auto Fields = std::make_tuple(Field("time", &game::CurveKeyframe::time),
                                                   Field("value", &game::CurveKeyframe::value));
};

// {"time": 0.5, "color": {"r": 1, "g": 0.8, "b": 0.6, "a": 1}}; a colour member left out keeps
// the colour's default (opaque black).
template <> struct eng::json::Codec<game::GradientColorKey> {
    static void Write(const game::GradientColorKey& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::GradientColorKey& value, const Serializer& serializer);
};

template <> struct eng::json::Codec<game::LightConfig> {
    using T = game::LightConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("lightKey", &T::lightKey), Field("intensity", &T::intensity), Field("color", &T::color));
};

template <> struct eng::json::Codec<game::LocationTimeConfig> {
    using T = game::LocationTimeConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("dayDuration", &T::dayDuration), Field("lightConfigs", &T::lightConfigs));
};

template <> struct eng::json::Codec<game::LocationTimeConfigSO> {
    static constexpr auto Fields = std::make_tuple(Field("config", &game::LocationTimeConfigSO::config));
};
