/*
 * Maps area names to mask indices and tests points against polygons by counting edge crossings.
 */
#include "engine/nav/NavMeshSource.h"

namespace eng::nav {

int NavAreas::GetAreaFromName(const std::string& name) {
    if (name == "Walkable") return Walkable;
    if (name == "Not Walkable") return NotWalkable;
    if (name == "Jump") return Jump;
    if (name == "Bear") return Bear;
    return -1;
}

bool PolygonContains(const std::vector<Vector3>& polygon, Vector3 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector3 a = polygon[i];
        const Vector3 b = polygon[j];
        // An edge counts when it spans the point's z and crosses on the +x side. Level edges fail
        // the first test, so the division is never by zero.
        if ((a.z > point.z) != (b.z > point.z) && point.x < (b.x - a.x) * (point.z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace eng::nav
