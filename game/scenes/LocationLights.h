#pragma once
// The location's scene lights, one per key of its light configurations (which colour and dim them
// over the day): what kind each is, where it stands and how far it reaches. Designer data,
// content/<location>/LocationLights.json; points are the game screen's (1080 x 1920, origin
// bottom-left), which is where the settlement's picture lies in the world:
//
//   { "$asset": "LocationLights",
//     "lights": [{"key": "sun", "type": "Directional"},
//                {"key": "fireplace-glow", "type": "Point", "x": 540, "y": 1010, "range": 520}] }
//
// The location scene makes them (LocationScene.cpp). A location without the file has no lights: its world is
// drawn as it is, at every hour.
#include <array>
#include <string>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/render/Light.h"

namespace game {

struct LocationLightPlace {
    std::string key;
    eng::LightType type = eng::LightType::Directional;
    float x = 0;
    float y = 0;
    float range = 0; // a point light's reach, in points of the game screen
};

struct LocationLights {
    std::vector<LocationLightPlace> lights;
};

} // namespace game

template <> struct eng::json::Codec<eng::LightType> {
    static constexpr std::array Names = {EnumName<eng::LightType>{eng::LightType::Directional, "Directional"},
                                         EnumName<eng::LightType>{eng::LightType::Point, "Point"}};
};
template <> struct eng::json::Codec<game::LocationLightPlace> {
    using T = game::LocationLightPlace;
    static constexpr auto Fields =
        std::make_tuple(Field("key", &T::key), Field("type", &T::type), Field("x", &T::x), Field("y", &T::y),
                        Field("range", &T::range));
};
template <> struct eng::json::Codec<game::LocationLights> {
    static constexpr auto Fields = std::make_tuple(Field("lights", &game::LocationLights::lights));
};
