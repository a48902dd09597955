#pragma once
// The world indicators of the location scene: one canvas per kind of mark, over the settlement and
// under the HUD, each with its controller and the zoom range in which it shows, and the frost over
// the whole screen.
//
// What the markers follow and the frost's table are the location's designer data,
// content/<location>/WorldIndicators.json:
//
//   { "$asset": "LocationIndicatorsConfig", "fireplace": "<fireplace key>", "food": "<kitchen key>",
//     "frost": [{"temperature": 0, "factor": 0, "hasSnowThunder": false}, ...] }
//
// Without the file the markers find nothing to follow (hidden) and the frost has no table.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/ui/indicators/world/FrozenScreenController.h"

namespace eng {
class Scene;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

struct LocationIndicatorsConfig {
    std::string fireplace;
    std::string food;
    std::vector<TemperatureStruct> frost;
};

namespace LocationIndicators {

inline constexpr int SortingOrder = 10;
// The marks over the buildings and workplaces show on the world view, not while a building is framed.
inline constexpr float BuildingMarksMinSize = 600;
inline constexpr float BuildingMarksMaxSize = 5000;
inline constexpr const char* SnowStormKey = "location-snow-storm";
inline constexpr const char* ConfigSuffix = "/WorldIndicators";

void Build(eng::Scene& scene, eng::assets::AssetDatabase& assets, const std::string& locationId);

} // namespace LocationIndicators

} // namespace game

template <> struct eng::json::Codec<game::TemperatureStruct> {
    using T = game::TemperatureStruct;
    static constexpr auto Fields =
        std::make_tuple(Field("temperature", &T::temperature), Field("factor", &T::factor),
                        Field("hasSnowThunder", &T::hasSnowThunder));
};
template <> struct eng::json::Codec<game::LocationIndicatorsConfig> {
    using T = game::LocationIndicatorsConfig;
    static constexpr auto Fields = std::make_tuple(Field("fireplace", &T::fireplace), Field("food", &T::food),
                                                   Field("frost", &T::frost));
};
