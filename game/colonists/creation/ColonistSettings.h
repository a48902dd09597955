#pragma once
// Designer data of the location's colonists (content/<location>/ColonistConfigs.json): the kinds of
// colonist that may arrive, each with its walking configuration and the address of its view, and
// the ground point where new colonists appear.
//
//   { "$asset": "ColonistConfigsProvider",
//     "common": [ { "configure": { "speed": 2.5, "radius": 0.35, "closeDistance": 1.0 },
//                   "template": "colonists/ColonistView" } ],
//     "spawnPoint": { "x": 0, "y": 0, "z": 12 } }
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

struct ColonistConfigure {
    float speed = 2.0f;
    float radius = 0.35f;
    float closeDistance = 1.0f;

    [[nodiscard]] float Speed() const { return speed; }
    [[nodiscard]] float Radius() const { return radius; }
    [[nodiscard]] float CloseDistance() const { return closeDistance; }
};

struct ColonistSettings {
    ColonistConfigure configure;
    std::string templateAddress;

    [[nodiscard]] const ColonistConfigure& Configure() const { return configure; }
    [[nodiscard]] const std::string& TemplateAddress() const { return templateAddress; }
};

// The settings entry a new colonist (or the bear) takes: any of the count, the last one too.
[[nodiscard]] inline size_t DrawSettingsIndex(size_t count, IRandomService* random) {
    return count > 1 && random ? static_cast<size_t>(random->Random(0, static_cast<int>(count))) : 0;
}

struct GroundPoint {
    float x = 0, y = 0, z = 0;
    [[nodiscard]] eng::Vector3 ToVector() const { return {x, y, z}; }
};

struct ColonistConfigsProvider {
    static constexpr const char* AddressSuffix = "/ColonistConfigs";

    std::vector<ColonistSettings> common;
    GroundPoint spawnPoint;

    [[nodiscard]] const std::vector<ColonistSettings>& Configs() const { return common; }
};

} // namespace game

template <> struct eng::json::Codec<game::ColonistConfigure> {
    using T = game::ColonistConfigure;
    static constexpr auto Fields = std::make_tuple(Field("speed", &T::speed), Field("radius", &T::radius),
                                                   Field("closeDistance", &T::closeDistance));
};
template <> struct eng::json::Codec<game::ColonistSettings> {
    using T = game::ColonistSettings;
    static constexpr auto Fields =
        std::make_tuple(Field("configure", &T::configure), Field("template", &T::templateAddress));
};
template <> struct eng::json::Codec<game::GroundPoint> {
    using T = game::GroundPoint;
    static constexpr auto Fields = std::make_tuple(Field("x", &T::x), Field("y", &T::y), Field("z", &T::z));
};
template <> struct eng::json::Codec<game::ColonistConfigsProvider> {
    using T = game::ColonistConfigsProvider;
    static constexpr auto Fields =
        std::make_tuple(Field("common", &T::common), Field("spawnPoint", &T::spawnPoint));
};
