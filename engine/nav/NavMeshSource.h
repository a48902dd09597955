#pragma once
// What a navigation mesh is built from: the walkable ground as a polygon on the ground plane (x, z;
// height 0) and the footprints that stand on it (buildings), each a convex polygon that agents keep
// out of by their radius. Areas name parts of the ground that only agents whose area mask holds
// that area may walk; the rest of the ground is the area "Walkable".
//
//   {"ground": [{"x": -20, "z": -40}, {"x": 20, "z": -40}, {"x": 20, "z": 30}, {"x": -20, "z": 30}],
//    "obstacles": [{"name": "kitchen", "polygon": [{"x": 10, "z": -20}, ...]}],
//    "areas": [{"name": "Bear", "polygon": [...]}]}
// Heights (y) are not read: the ground is flat.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"
#include "engine/json/MathCodecs.h"

namespace eng::nav {

struct NavPolygon {
    std::string name;
    std::vector<Vector3> polygon; // x, z
};

struct NavMeshSource {
    std::vector<Vector3> ground;       // a simple polygon, either winding
    std::vector<NavPolygon> obstacles; // convex
    std::vector<NavPolygon> areas;     // convex; the name is one of NavAreas
};

// How finely a mesh is built and for what agents.
struct NavMeshBuildSettings {
    float cellSize = 0.1f;    // horizontal resolution of the rasterised ground
    float agentRadius = 0.2f; // clearance kept from footprints and edges
    float agentHeight = 2.0f;
    float searchExtent = 2.0f; // how far (horizontally) a point is first looked for on the mesh
};

// The built-in areas by index, as agents' area masks count them (bit 1 << index).
struct NavAreas {
    static constexpr int Walkable = 0;
    static constexpr int NotWalkable = 1;
    static constexpr int Jump = 2;
    static constexpr int Bear = 3;
    static constexpr int AllAreas = -1;
    // The index of a named area, -1 for a name that is none of them.
    [[nodiscard]] static int GetAreaFromName(const std::string& name);
};

// Inside the polygon on the ground plane (x, z; y not read); a point on an edge may fall either way.
[[nodiscard]] bool PolygonContains(const std::vector<Vector3>& polygon, Vector3 point);

} // namespace eng::nav

template <> struct eng::json::Codec<eng::nav::NavPolygon> {
    static constexpr auto Fields = std::make_tuple(Field("name", &eng::nav::NavPolygon::name),
                                                   Field("polygon", &eng::nav::NavPolygon::polygon));
};
template <> struct eng::json::Codec<eng::nav::NavMeshSource> {
    using T = eng::nav::NavMeshSource;
    static constexpr auto Fields = std::make_tuple(
        Field("ground", &T::ground), Field("obstacles", &T::obstacles), Field("areas", &T::areas));
};
