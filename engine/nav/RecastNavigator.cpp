/*
 * Turns a flat ground polygon into a Detour navigation mesh by way of Recast, and answers
 * nearest-point and path queries on it. Build checks the input, rasterises the triangulated
 * ground, marks areas, cuts out footprints, erodes by the agent's radius and hands the polygons to
 * Detour; a stage that fails returns null with the reason in error. Queries first snap their
 * points to mesh polygons with Locate, then FindPath searches from polygon to polygon and reduces
 * the result to corners. Build and queries share one coding of areas: the flags written to
 * polygons must agree with FilterFlags.
 */
#include "engine/nav/RecastNavigator.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::nav {

namespace {

// The most polygons one path may cross. Detour fills the buffer from the start, so a longer path
// is cut here and FindPath ends it on the last polygon that fits.
constexpr int MaxPolys = 512;
constexpr int MaxCorners = 256;
constexpr float SlabHeight = 0.1f; // vertical cell size
constexpr float ClimbHeight = 0.4f;
// The most cells a ground may rasterise to (a location is a few hundred thousand).
constexpr double MaxGridCells = 16e6;

// The Recast area id of a mask's area index (0 is Recast's "not walkable").
unsigned char RecastArea(int areaIndex) { return static_cast<unsigned char>(areaIndex + 1); }

// Polygons of an area carry the area's mask bit as their flags, so a query filter of the agent's
// area mask includes exactly the areas it may walk.
unsigned short FilterFlags(int areaMask) { return static_cast<unsigned short>(areaMask & 0xffff); }

// Positive when the points run counter-clockwise in (x, z): (0,0), (2,0), (2,1), (0,1) gives 2,
// and the reverse order gives -2.
float SignedArea(const std::vector<Vector3>& polygon) {
    float area = 0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += polygon[j].x * polygon[i].z - polygon[i].x * polygon[j].z;
    return area / 2;
}

// Twice the signed area of the triangle o, a, b, positive when it is counter-clockwise in (x, z):
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a vertex that only
// touches a candidate ear still blocks it.
bool InTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon into triangles (indices), wound so Recast sees them face up.
std::vector<int> Triangulate(std::vector<Vector3> polygon) {
    // Holds the vertices not clipped yet, as indices into polygon. The points themselves never
    // move, so indices already written to triangles stay valid.
    std::vector<int> order(polygon.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (SignedArea(polygon) < 0) std::reverse(order.begin(), order.end()); // counter-clockwise in x, z
    std::vector<int> triangles;
    // A backstop only: each round removes one vertex or leaves the loop.
    size_t guard = order.size() * order.size();
    while (order.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < order.size(); ++i) {
            const int ia = order[(i + order.size() - 1) % order.size()];
            const int ib = order[i];
            const int ic = order[(i + 1) % order.size()];
            const Vector3 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
                          c = polygon[static_cast<size_t>(ic)];
            // A corner on a straight edge gives 0 and is passed over too, as its triangle has no
            // area.
            if (Cross(a, b, c) <= 0) continue; // reflex corner
            bool empty = true;
            for (const int other : order)
                if (other != ia && other != ib && other != ic &&
                    InTriangle(polygon[static_cast<size_t>(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            order.erase(order.begin() + static_cast<long>(i));
            clipped = true;
            // The scan starts again, because the removal gave the neighbouring corners new
            // triangles.
            break;
        }
        if (!clipped) break; // not a simple polygon: what is left is dropped
    }
    // A simple polygon of n points ends as n - 2 triangles. A counter-clockwise square 0, 1, 2, 3
    // clips (3, 0, 1) first and leaves (1, 2, 3) for this line.
    if (order.size() == 3) triangles.insert(triangles.end(), {order[0], order[1], order[2]});
    // Counter-clockwise in (x, z) is clockwise seen from above (+y): Recast wants the other way.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
    return triangles;
}

// Packs points as the x, y, z triples Recast reads, with y in place of each point's own height.
std::vector<float> Flat(const std::vector<Vector3>& points, float y) {
    std::vector<float> flat;
    flat.reserve(points.size() * 3);
    for (const Vector3& p : points)
        flat.insert(flat.end(), {p.x, y, p.z});
    return flat;
}

// Owners of the intermediate Recast data of one build.
struct BuildData {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Runs on every way out of Build, failures included. The rcFree functions accept null, so a
    // partly filled set is fine.
    ~BuildData() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

} // namespace

// A polygon of the mesh and the point on it nearest to the one asked for. A ref of 0 is Detour's
// "no polygon".
struct RecastNavigator::Located {
    dtPolyRef ref = 0;
    std::array<float, 3> point{};
};

RecastNavigator::~RecastNavigator() {
    // The query points at the mesh, so it goes first.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

std::unique_ptr<RecastNavigator> RecastNavigator::Build(const NavMeshSource& source,
                                                        const NavMeshBuildSettings& settings,
                                                        std::string& error) {
    // Points on one line enclose no area and are refused here; the size test also covers the reads
    // of ground[0] below.
    if (source.ground.size() < 3 || std::abs(SignedArea(source.ground)) <= 0) {
        error = "the ground needs a polygon of at least three points around an area";
        return nullptr;
    }
    if (settings.cellSize <= 0 || settings.agentRadius < 0 || settings.agentHeight <= 0) {
        error = "cell size and agent height must be above 0, the radius at least 0";
        return nullptr;
    }
    // The box grows from the first point in x and z. Its y range of -1 to 1 leaves room around the
    // ground at height 0, and the area marking below uses the same range.
    float bmin[3] = {source.ground[0].x, -1.0f, source.ground[0].z};
    float bmax[3] = {source.ground[0].x, 1.0f, source.ground[0].z};
    for (const Vector3& p : source.ground) {
        bmin[0] = std::min(bmin[0], p.x);
        bmin[2] = std::min(bmin[2], p.z);
        bmax[0] = std::max(bmax[0], p.x);
        bmax[2] = std::max(bmax[2], p.z);
    }
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = SlabHeight;
    config.walkableSlopeAngle = 45;
    // Recast takes these in cells. The default agent at cell size 0.1 needs 20 cells of height and
    // 2 of radius, both rounded up so that clearance is not lost; the climb is rounded down, to 4.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(ClimbHeight / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // An edge of at most 12 units, in cells: 120 at cell size 0.1.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas in cells: at cell size 0.1, an isolated patch below 64 cells (0.64 square units) is
    // dropped, and regions below 400 cells (4 square units) are merged into neighbours where
    // possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // The most vertices per polygon that Detour accepts.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcVcopy(config.bmin, bmin);
    rcVcopy(config.bmax, bmax);
    // Coordinates far out (a number at the int's edge in designer data) would make a grid no machine
    // holds: such a ground is refused before any cell is made.
    const double cellsX = (static_cast<double>(bmax[0]) - bmin[0]) / config.cs;
    const double cellsZ = (static_cast<double>(bmax[2]) - bmin[2]) / config.cs;
    // A ground of 40 x 70 units at cell size 0.1 makes 400 x 700 = 280,000 cells, far below the
    // limit. The finite tests are needed because a NaN would pass the comparison.
    if (!std::isfinite(cellsX) || !std::isfinite(cellsZ) || cellsX * cellsZ > MaxGridCells) {
        error = "the ground spans " + std::to_string(cellsX) + " x " + std::to_string(cellsZ) +
                " cells, more than a mesh of this game holds";
        return nullptr;
    }
    // Converts the spans to int, so it has to follow the size check.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    BuildData data;
    const std::vector<float> vertices = Flat(source.ground, 0);
    const std::vector<int> triangles = Triangulate(source.ground);
    // One id per triangle, all Walkable at first; named areas and footprints overwrite it cell by
    // cell later.
    const std::vector<unsigned char> areas(triangles.size() / 3, RecastArea(NavAreas::Walkable));
    data.solid = rcAllocHeightfield();
    data.compact = rcAllocCompactHeightfield();
    data.contours = rcAllocContourSet();
    data.polys = rcAllocPolyMesh();
    data.detail = rcAllocPolyMeshDetail();
    if (!data.solid || !data.compact || !data.contours || !data.polys || !data.detail ||
        !rcCreateHeightfield(&context, *data.solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(source.ground.size()),
                              triangles.data(), areas.data(), static_cast<int>(areas.size()), *data.solid,
                              config.walkableClimb)) {
        error = "the ground could not be rasterised";
        return nullptr;
    }
    // Both filters change the walkable marks of the solid spans, which compacting reads, so they
    // must run before it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *data.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *data.solid);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *data.solid,
                                   *data.compact)) {
        error = "the ground could not be compacted";
        return nullptr;
    }
    // Where named areas overlap, the later one in the source wins.
    for (const NavPolygon& area : source.areas) {
        const int index = NavAreas::GetAreaFromName(area.name);
        // An unknown name or a polygon of fewer than three points is skipped without an error, and
        // the ground there keeps the area it had.
        if (index < 0 || area.polygon.size() < 3) continue;
        const std::vector<float> polygon = Flat(area.polygon, 0);
        rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(area.polygon.size()), -1, 1,
                             RecastArea(index), *data.compact);
    }
    // Footprints are cut out before the erosion, so the clearance grows around them too.
    for (const NavPolygon& obstacle : source.obstacles) {
        if (obstacle.polygon.size() < 3) continue;
        const std::vector<float> polygon = Flat(obstacle.polygon, 0);
        rcMarkConvexPolyArea(&context, polygon.data(), static_cast<int>(obstacle.polygon.size()), -1, 1,
                             RC_NULL_AREA, *data.compact);
    }
    // The order is fixed, as each step reads what the one before it made: regions grow from the
    // distance field, contours follow regions, polygons come from contours, and the detail mesh
    // needs the polygons. The first failure skips the rest.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *data.compact) ||
        !rcBuildDistanceField(&context, *data.compact) ||
        !rcBuildRegions(&context, *data.compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *data.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *data.contours) ||
        !rcBuildPolyMesh(&context, *data.contours, config.maxVertsPerPoly, *data.polys) ||
        !rcBuildPolyMeshDetail(&context, *data.polys, *data.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *data.detail)) {
        error = "the navigation mesh could not be built from the ground";
        return nullptr;
    }
    // Tested apart to give its own reason: dtCreateNavMeshData would refuse an empty mesh too,
    // under a message about too many vertices.
    if (data.polys->npolys == 0) {
        error = "no walkable ground is left once the footprints and the clearance are taken off";
        return nullptr;
    }
    for (int i = 0; i < data.polys->npolys; ++i) {
        const int area = data.polys->areas[i];
        // Undoes the shift of RecastArea: Walkable (index 0, id 1) gets flag 1, and Bear (index 3,
        // id 4) gets flag 8. An area mask of 8 therefore walks Bear ground only, and AllAreas
        // matches every flag. Without flags no polygon would pass a query filter.
        data.polys->flags[i] = static_cast<unsigned short>(area == RC_NULL_AREA ? 0u : 1u << (area - 1));
    }

    dtNavMeshCreateParams params{};
    // The parameters only borrow the arrays in data; dtCreateNavMeshData copies them into one
    // block, so data can be freed on return.
    params.verts = data.polys->verts;
    params.vertCount = data.polys->nverts;
    params.polys = data.polys->polys;
    params.polyAreas = data.polys->areas;
    params.polyFlags = data.polys->flags;
    params.polyCount = data.polys->npolys;
    params.nvp = data.polys->nvp;
    params.detailMeshes = data.detail->meshes;
    params.detailVerts = data.detail->verts;
    params.detailVertsCount = data.detail->nverts;
    params.detailTris = data.detail->tris;
    params.detailTriCount = data.detail->ntris;
    // In world units, unlike the fields of the same names in config, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = ClimbHeight;
    rcVcopy(params.bmin, data.polys->bmin);
    rcVcopy(params.bmax, data.polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* meshData = nullptr;
    int meshSize = 0;
    if (!dtCreateNavMeshData(&params, &meshData, &meshSize)) {
        error = "the navigation mesh data could not be made (too many vertices or polygons)";
        return nullptr;
    }
    // From here on, an early return frees the mesh and the query through the destructor.
    std::unique_ptr<RecastNavigator> navigator(new RecastNavigator());
    navigator->_mesh = dtAllocNavMesh();
    navigator->_query = dtAllocNavMeshQuery();
    // With DT_TILE_FREE_DATA the mesh owns meshData once init succeeds and frees it with itself.
    // Until then it belongs to this function, hence the dtFree on failure.
    if (!navigator->_mesh || dtStatusFailed(navigator->_mesh->init(meshData, meshSize, DT_TILE_FREE_DATA))) {
        dtFree(meshData);
        error = "the navigation mesh could not be set up";
        return nullptr;
    }
    // 2048 is the most nodes one search may hold. A search that runs out returns a path towards
    // the end instead of one that reaches it.
    if (!navigator->_query || dtStatusFailed(navigator->_query->init(navigator->_mesh, 2048))) {
        error = "the navigation mesh query could not be set up";
        return nullptr;
    }
    navigator->_searchExtent = settings.searchExtent;
    // The longer side of the ground. A box reaching this far each way from any point within the
    // bounds covers the whole mesh, which the second search of Locate relies on.
    navigator->_wholeExtent = std::max(bmax[0] - bmin[0], bmax[2] - bmin[2]);
    navigator->_boundsMin = {bmin[0], bmin[1], bmin[2]};
    navigator->_boundsMax = {bmax[0], bmax[1], bmax[2]};
    return navigator;
}

std::optional<RecastNavigator::Located> RecastNavigator::Locate(Vector3 point, int areaMask) const {
    dtQueryFilter filter;
    // A polygon passes when its flags share a bit with the mask, so a mask of 0 finds nothing.
    filter.setIncludeFlags(FilterFlags(areaMask));
    filter.setExcludeFlags(0);
    // Must come before the clamps, since std::clamp hands a NaN through unchanged.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return std::nullopt;
    // A point far off the mesh is looked for from the nearest point of the mesh's bounds, so the
    // search box never grows past the mesh's own size (a box 2^31 wide would take the search for
    // ever).
    const float x = std::clamp(point.x, _boundsMin.x, _boundsMax.x);
    // On a ground from -40 to 30, a z of 1000 is searched from 30.
    const float z = std::clamp(point.z, _boundsMin.z, _boundsMax.z);
    const float y = std::clamp(point.y, _boundsMin.y - _wholeExtent, _boundsMax.y + _wholeExtent);
    const float center[3] = {x, y, z};
    // Near first (the usual case, and cheap), then a box that holds the whole mesh.
    for (const float extent : {_searchExtent, _wholeExtent}) {
        // The vertical reach grows with the height so that the box still holds the ground at 0:
        // from y = 30 it reaches 34 down, to -4.
        const float halfExtents[3] = {extent, 4.0f + std::abs(y), extent};
        Located found;
        // findNearestPoly also reports success when the box holds no matching polygon, and leaves
        // ref at 0; only the test of ref tells the two apart.
        if (dtStatusSucceed(
                _query->findNearestPoly(center, halfExtents, &filter, &found.ref, found.point.data())) &&
            found.ref != 0)
            return found;
    }
    // The wide box covered the whole mesh, so no polygon is open to this mask.
    return std::nullopt;
}

std::optional<Vector3> RecastNavigator::NearestPoint(Vector3 point, int areaMask) const {
    const std::optional<Located> found = Locate(point, areaMask);
    if (!found) return std::nullopt;
    return Vector3{found->point[0], found->point[1], found->point[2]};
}

bool RecastNavigator::FindPath(Vector3 start, Vector3 end, int areaMask,
                               std::vector<Vector3>& corners) const {
    // Cleared before anything can fail, so a false result never leaves corners of an earlier path.
    corners.clear();
    const std::optional<Located> from = Locate(start, areaMask);
    const std::optional<Located> to = Locate(end, areaMask);
    if (!from || !to) return false;
    dtQueryFilter filter;
    filter.setIncludeFlags(FilterFlags(areaMask));
    filter.setExcludeFlags(0);
    std::array<dtPolyRef, MaxPolys> path{};
    int pathCount = 0;
    if (dtStatusFailed(_query->findPath(from->ref, to->ref, from->point.data(), to->point.data(), &filter,
                                        path.data(), &pathCount, MaxPolys)) ||
        pathCount == 0)
        return false;
    // A partial path (the end lies on ground the start cannot reach) ends at the nearest reachable point.
    std::array<float, 3> goal = to->point;
    // The straight path must end inside the polygons found, so the goal moves to the point of the
    // last one that is closest to the wanted end.
    if (path[static_cast<size_t>(pathCount - 1)] != to->ref)
        _query->closestPointOnPoly(path[static_cast<size_t>(pathCount - 1)], to->point.data(), goal.data(),
                                   nullptr);
    std::array<float, MaxCorners * 3> straight{};
    int cornerCount = 0;
    // Pulls the chain of polygons taut: what remains is the start, the bends and the goal, as x,
    // y, z triples.
    if (dtStatusFailed(_query->findStraightPath(from->point.data(), goal.data(), path.data(), pathCount,
                                                straight.data(), nullptr, nullptr, &cornerCount, MaxCorners)))
        return false;
    // The first corner is the start itself.
    for (int i = 1; i < cornerCount; ++i)
        corners.push_back({straight[static_cast<size_t>(i * 3)], straight[static_cast<size_t>(i * 3 + 1)],
                           straight[static_cast<size_t>(i * 3 + 2)]});
    // Start and goal on the same spot merge into a single corner, which the loop leaves out. The
    // goal is put back because NavMeshAgent::SetDestination takes an empty list for a failure.
    if (corners.empty()) corners.push_back({goal[0], goal[1], goal[2]});
    return true;
}

// The mesh is set up from a single block of data, so tile 0 holds all its polygons.
int RecastNavigator::PolygonCount() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(_mesh)->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

} // namespace eng::nav
