#pragma once
// Designer asset: the bear's wander path and its spawn point.
//
//   {"$asset": "WaypointsProvider", "Waypoints": [{"x": 1, "z": 2}, ...], "SpawnPoint": {"x": 0, "z": 0}}
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"
#include "engine/json/MathCodecs.h"
#include "engine/scene/Transform.h"

namespace game {

struct WaypointsProvider {
    std::vector<eng::Vector3> Waypoints;
    eng::Vector3 SpawnPoint;

    // The designers' tool: the path becomes the transforms' current positions, in order.
    void GeneratePath(const std::vector<const eng::Transform*>& transforms) {
        Waypoints.clear();
        for (const eng::Transform* t : transforms)
            if (t) Waypoints.push_back(t->Position());
    }
};

} // namespace game

template <> struct eng::json::Codec<game::WaypointsProvider> {
    static constexpr auto Fields = std::make_tuple(Field("Waypoints", &game::WaypointsProvider::Waypoints),
                                                   Field("SpawnPoint", &game::WaypointsProvider::SpawnPoint));
};
