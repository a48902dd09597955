#pragma once
// A navigation mesh (Recast) and its path queries (Detour), built once from a NavMeshSource: the
// ground polygon is rasterised flat, the obstacle footprints are cut out, and what is left is
// shrunk by the agents' radius, so an agent's centre on the mesh keeps that distance from every
// footprint and from the ground's edge.
//
//   std::string error;
//   auto mesh = eng::nav::RecastNavigator::Build(source, {}, error);   // null + error when it fails
//   std::vector<eng::Vector3> corners;
//   mesh->FindPath({0, 0, -30}, {0, 0, 25}, eng::nav::NavAreas::AllAreas, corners);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/INavigator.h"
#include "engine/nav/NavMeshSource.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace eng::nav {

class RecastNavigator final : public INavigator {
public:
    ~RecastNavigator() override;
    RecastNavigator(const RecastNavigator&) = delete;
    RecastNavigator& operator=(const RecastNavigator&) = delete;

    // Null, with the reason in error, when the source is degenerate (a ground of fewer than three
    // points, no area left after the cut-outs) or a build step fails.
    [[nodiscard]] static std::unique_ptr<RecastNavigator>
    Build(const NavMeshSource& source, const NavMeshBuildSettings& settings, std::string& error);

    [[nodiscard]] std::optional<Vector3> NearestPoint(Vector3 point, int areaMask) const override;
    [[nodiscard]] bool FindPath(Vector3 start, Vector3 end, int areaMask,
                                std::vector<Vector3>& corners) const override;

    [[nodiscard]] int PolygonCount() const;

private:
    RecastNavigator() = default;

    struct Located;
    [[nodiscard]] std::optional<Located> Locate(Vector3 point, int areaMask) const;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    float _searchExtent = 2.0f;
    float _wholeExtent = 100.0f; // the mesh's largest side
    Vector3 _boundsMin;
    Vector3 _boundsMax;
};

} // namespace eng::nav
