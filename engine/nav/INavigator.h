#pragma once
// Plans walks over walkable ground for navigation agents. Two backends: StraightLineNavigator (any
// point is walkable, a path is one straight line; for tests) and RecastNavigator (a navigation mesh
// built from a NavMeshSource; what the game walks on).
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng::nav {

class INavigator {
public:
    virtual ~INavigator() = default;

    // The walkable point nearest to point for an agent of the area mask; none when no walkable
    // ground is open to the mask.
    [[nodiscard]] virtual std::optional<Vector3> NearestPoint(Vector3 point, int areaMask) const = 0;
    // The corners of a walk from start to end, the start left out and the last corner the end (or,
    // when the end cannot be reached, the reachable point nearest to it). False, with no corners,
    // when start or end has no walkable ground near it.
    [[nodiscard]] virtual bool FindPath(Vector3 start, Vector3 end, int areaMask,
                                        std::vector<Vector3>& corners) const = 0;
};

class StraightLineNavigator final : public INavigator {
public:
    [[nodiscard]] std::optional<Vector3> NearestPoint(Vector3 point, int) const override { return point; }
    [[nodiscard]] bool FindPath(Vector3, Vector3 end, int, std::vector<Vector3>& corners) const override {
        corners.assign(1, end);
        return true;
    }
};

} // namespace eng::nav
