// Navigation agents walking on the two navigators: a straight line, and a Recast mesh built from a
// ground polygon with a footprint in its middle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nav/INavigator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/RecastNavigator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace eng;
using namespace eng::nav;

namespace {

std::vector<Vector3> Square(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
}

// 20 x 20 ground with a 6 x 6 house in the middle.
NavMeshSource Yard() {
    NavMeshSource source;
    source.ground = Square(-10, -10, 10, 10);
    source.obstacles.push_back({"house", Square(-3, -3, 3, 3)});
    return source;
}

std::shared_ptr<RecastNavigator> Mesh(const NavMeshSource& source) {
    std::string error;
    std::shared_ptr<RecastNavigator> mesh = RecastNavigator::Build(source, {}, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// An agent of the scene that walks with the navigator at its speed and acceleration.
NavMeshAgent& Walker(test::SceneFixture& scene, std::shared_ptr<const INavigator> navigator, float speed,
                     float acceleration) {
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    agent.SetNavigator(std::move(navigator));
    agent.speed = speed;
    agent.acceleration = acceleration;
    return agent;
}

struct Walk {
    bool arrived = false;
    bool enteredHouse = false;
    int frames = 0;
    Vector3 end;
};

// Frames of 1/30 s until the agent stands (at most a minute).
Walk WalkTo(test::SceneFixture& scene, NavMeshAgent& agent, Vector3 target,
            const std::vector<Vector3>& house = {}) {
    Walk walk;
    agent.SetDestination(target);
    for (; walk.frames < 1800 && agent.HasPath(); ++walk.frames) {
        scene.t.Frame(1.0 / 30);
        if (!house.empty() && PolygonContains(house, agent.transform().Position())) walk.enteredHouse = true;
    }
    walk.arrived = !agent.HasPath();
    walk.end = agent.transform().Position();
    return walk;
}

} // namespace

TEST(NavigationTest, AnAgentOnTheMeshWalksAroundTheFootprintToItsDestination) {
    test::SceneFixture scene;
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    agent.SetNavigator(Mesh(Yard()));
    agent.speed = 3;
    agent.acceleration = 9;
    agent.transform().SetPosition({0, 0, -8});
    const Walk walk = WalkTo(scene, agent, {0, 0, 8}, Square(-3, -3, 3, 3));
    EXPECT_TRUE(walk.arrived);
    EXPECT_FALSE(walk.enteredHouse);
    EXPECT_LT(Flat(walk.end, {0, 0, 8}), 0.05f);
    EXPECT_EQ(agent.Velocity(), (Vector3{})) << "it stands once there";

    // Standing, and then warped, it walks again when it is given somewhere to go.
    const Walk back = WalkTo(scene, agent, {-8, 0, 0});
    EXPECT_TRUE(back.arrived);
    EXPECT_GT(back.frames, 1);
    EXPECT_LT(Flat(back.end, {-8, 0, 0}), 0.05f);
    ASSERT_TRUE(agent.Warp({8, 0, -8}));
    const Walk again = WalkTo(scene, agent, {8, 0, 8});
    EXPECT_TRUE(again.arrived);
    EXPECT_LT(Flat(again.end, {8, 0, 8}), 0.05f);
}

TEST(NavigationTest, ThePathKeepsTheAgentsClearanceFromTheFootprint) {
    const auto mesh = Mesh(Yard());
    std::vector<Vector3> corners;
    ASSERT_TRUE(mesh->FindPath({0, 0, -8}, {0, 0, 8}, NavAreas::AllAreas, corners));
    ASSERT_GE(corners.size(), 2u) << "around the house, not through it";
    for (const Vector3& corner : corners) {
        const bool inside = std::abs(corner.x) < 3.15f && std::abs(corner.z) < 3.15f;
        EXPECT_FALSE(inside) << corner.x << ", " << corner.z;
    }
}

TEST(NavigationTest, ADestinationOffTheMeshMeansItsNearestWalkablePoint) {
    const auto mesh = Mesh(Yard());
    struct Case {
        const char* name;
        Vector3 target;
        Vector3 nearest;
    };
    const std::vector<Case> cases = {
        {"beyond the ground's edge", {0, 0, 30}, {0, 0, 10}},
        {"inside the house", {0, 0, -2.5f}, {0, 0, -3}},
        {"high above the ground", {5, 12, 5}, {5, 0, 5}},
        // Found from the bounds: no search box the size of the number.
        {"at the int's edge", {2147483647.0f, 2147483647.0f, 0}, {10, 0, 0}},
        {"at the int's other edge", {0, -2147483648.0f, -2147483648.0f}, {0, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> nearest = mesh->NearestPoint(c.target, NavAreas::AllAreas);
        ASSERT_TRUE(nearest);
        EXPECT_LT(Flat(*nearest, c.nearest), 0.5f) << nearest->x << ", " << nearest->z;
        test::SceneFixture scene;
        auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
        agent.SetNavigator(mesh);
        agent.transform().SetPosition({-8, 0, -8});
        const Walk walk = WalkTo(scene, agent, c.target);
        EXPECT_TRUE(walk.arrived);
        EXPECT_LT(Flat(walk.end, *nearest), 0.05f);
    }
    EXPECT_FALSE(mesh->NearestPoint({std::nanf(""), 0, 0}, NavAreas::AllAreas)) << "no point, no search";
}

TEST(NavigationTest, TheAgentSpeedsUpByItsAccelerationToItsSpeedAndBrakesBeforeTheEnd) {
    test::SceneFixture scene;
    NavMeshAgent& agent = Walker(scene, std::make_shared<StraightLineNavigator>(), 2, 4);
    agent.SetDestination({100, 0, 0});
    scene.t.Frame(0.25);
    EXPECT_NEAR(agent.Velocity().Magnitude(), 1.0f, 1e-4) << "4 x 0.25 s";
    scene.t.Frame(0.25);
    scene.t.Frame(0.25);
    EXPECT_NEAR(agent.Velocity().Magnitude(), 2.0f, 1e-4) << "not above its speed";
    EXPECT_NEAR(agent.Velocity().x, 2.0f, 1e-4);

    agent.ResetPath();
    agent.transform().SetPosition({0, 0, 0});
    agent.SetDestination({0, 0, 0.5f});
    scene.t.Frame(0.25);
    EXPECT_LT(agent.Velocity().Magnitude(), 1.0f + 1e-4f);
    const Walk walk = WalkTo(scene, agent, {0, 0, 0.5f});
    EXPECT_EQ(walk.end, (Vector3{0, 0, 0.5f})) << "ends on the point, not past it";
}

TEST(NavigationTest, StoppingDistanceEndsTheWalkShortAndTheAgentFacesItsWay) {
    test::SceneFixture scene;
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    agent.SetNavigator(std::make_shared<StraightLineNavigator>());
    agent.stoppingDistance = 1;
    agent.SetDestination({5, 0, 0});
    scene.t.Frame(0.1);
    const Vector3 forward = agent.transform().Rotation().Rotate(Vector3{0, 0, 1});
    EXPECT_NEAR(forward.x, 1.0f, 1e-4) << "turned to +x";
    const Walk walk = WalkTo(scene, agent, {5, 0, 0});
    EXPECT_TRUE(walk.arrived);
    EXPECT_NEAR(walk.end.x, 4.0f, 1e-3);
}

TEST(NavigationTest, ADisabledAgentTakesNoDestinationAndWarpJumpsWithoutAPath) {
    test::SceneFixture scene;
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    agent.SetNavigator(Mesh(Yard()));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    EXPECT_EQ(agent.Destination(), (Vector3{5, 0, 5}));
    EXPECT_FALSE(agent.HasPath());

    agent.SetEnabled(true);
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    EXPECT_TRUE(agent.Warp({-20, 0, 0})) << "off the ground: its nearest point";
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(Flat(agent.transform().Position(), {-10, 0, 0}), 0.5f);
}

TEST(NavigationTest, AnAgentWalksOnlyTheAreasOfItsMask) {
    NavMeshSource source = Yard();
    source.areas.push_back({"Bear", Square(5, -10, 10, 10)}); // the east strip is the bear's
    const auto mesh = Mesh(source);
    const int walkable = 1 << NavAreas::Walkable;
    const int bear = 1 << NavAreas::Bear;
    const std::optional<Vector3> forColonists = mesh->NearestPoint({8, 0, 0}, walkable);
    ASSERT_TRUE(forColonists);
    EXPECT_LT(forColonists->x, 5.01f);
    const std::optional<Vector3> forTheBear = mesh->NearestPoint({-8, 0, 0}, bear);
    ASSERT_TRUE(forTheBear);
    EXPECT_GT(forTheBear->x, 4.99f);
    EXPECT_FALSE(mesh->NearestPoint({0, 0, 0}, 1 << NavAreas::Jump)) << "no ground of that area";
}

TEST(NavigationTest, ADegenerateSourceBuildsNoMeshAndSaysWhy) {
    struct Case {
        const char* name;
        NavMeshSource source;
        const char* reason;
    };
    NavMeshSource line;
    line.ground = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    NavMeshSource covered = Yard();
    covered.obstacles.push_back({"everything", Square(-11, -11, 11, 11)});
    NavMeshSource huge;
    huge.ground = Square(-10, -10, 2147483647.0f, 2147483647.0f);
    const std::vector<Case> cases = {
        {"a ground at the int's edge", huge, "more than a mesh of this game holds"},
        {"no ground", NavMeshSource{}, "at least three points"},
        {"a ground without area", line, "at least three points"},
        {"a ground all built over", covered, "no walkable ground is left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(RecastNavigator::Build(c.source, {}, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    test::LogCapture log;
    test::SceneFixture scene;
    auto& surface = scene.Root("Ground").AddComponent<NavMeshSurface>();
    EXPECT_FALSE(surface.Build(NavMeshSource{}, {}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "NavMeshSurface Ground: the navigation mesh was not built"));
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent.SetDestination({1, 0, 1})) << "no navigator: no path, no crash";
}

TEST(NavigationTest, AgentsWithoutANavigatorOfTheirOwnUseTheActiveSurface) {
    test::SceneFixture scene;
    auto& surface = scene.Root("Ground").AddComponent<NavMeshSurface>();
    ASSERT_TRUE(surface.Build(Yard(), {}));
    EXPECT_EQ(NavMeshSurface::Active(), surface.Navigator());
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    agent.transform().SetPosition({0, 0, -8});
    EXPECT_TRUE(WalkTo(scene, agent, {0, 0, 8}, Square(-3, -3, 3, 3)).arrived);
    surface.gameObject().SetActive(false);
    EXPECT_FALSE(NavMeshSurface::Active());
}

TEST(NavigationTest, AvoidancePriorityIsClampedIntoTheAcceptedRange) {
    test::SceneFixture scene;
    auto& agent = scene.Root("Walker").AddComponent<NavMeshAgent>();
    for (const auto& [given, kept] : std::vector<std::pair<int, int>>{{-500, 0}, {42, 42}, {499, 99}}) {
        agent.SetAvoidancePriority(given);
        EXPECT_EQ(agent.AvoidancePriority(), kept);
    }
}

TEST(NavigationTest, TheRemainingDistanceRunsAlongTheCornersAsTheAgentWalksThem) {
    // An L-shaped walk from the origin: 3 along x, then 4 along z.
    class Corners final : public INavigator {
    public:
        [[nodiscard]] std::optional<Vector3> NearestPoint(Vector3 point, int) const override { return point; }
        [[nodiscard]] bool FindPath(Vector3, Vector3, int, std::vector<Vector3>& corners) const override {
            corners = {{3, 0, 0}, {3, 0, 4}};
            return true;
        }
    };
    test::SceneFixture scene;
    NavMeshAgent& agent = Walker(scene, std::make_shared<Corners>(), 1, 100);
    agent.autoBraking = false;
    ASSERT_TRUE(agent.SetDestination({3, 0, 4}));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 7.0f);
    struct Step {
        float seconds;
        Vector3 at;
        float remaining;
        float yaw; // facing its way: +x is 90 degrees, +z is 0
        bool turnedAwayBefore = false;
    };
    // Each step walks on from the last: along x, round the corner, along z (turned away by somebody
    // meanwhile), there.
    for (const Step& s :
         {Step{2, {2, 0, 0}, 5, 90}, Step{2, {3, 0, 1}, 3, 0}, Step{2, {3, 0, 3}, 1, 0, true}}) {
        if (s.turnedAwayBefore) agent.transform().SetRotation(Quaternion::Euler(0, 180, 0));
        agent.Advance(s.seconds);
        EXPECT_NEAR(Flat(agent.transform().Position(), s.at), 0, 1e-4);
        EXPECT_NEAR(agent.RemainingDistance(), s.remaining, 1e-4);
        EXPECT_TRUE(agent.HasPath());
        const Quaternion facing = Quaternion::Euler(0, s.yaw, 0);
        const Quaternion turn = agent.transform().Rotation();
        EXPECT_NEAR(std::abs(turn.x * facing.x + turn.y * facing.y + turn.z * facing.z + turn.w * facing.w),
                    1, 1e-5);
    }
    agent.Advance(2);
    EXPECT_FALSE(agent.HasPath()) << "the end reached";
    EXPECT_EQ(agent.transform().Position(), (Vector3{3, 0, 4}));
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Velocity(), (Vector3{}));

    // Standing, frames leave it where it is; a new destination has it walking in the next one.
    scene.t.Frame(1.0 / 30);
    EXPECT_EQ(agent.transform().Position(), (Vector3{3, 0, 4}));
    ASSERT_TRUE(agent.SetDestination({3, 0, 4}));
    scene.t.Frame(1.0 / 30);
    EXPECT_GT(agent.Velocity().Magnitude(), 0.0f);
    EXPECT_NE(agent.transform().Position(), (Vector3{3, 0, 4}));
}

TEST(NavigationTest, AStraightWalkAtItsSpeedHasOneVelocityFromFrameToFrame) {
    test::SceneFixture scene;
    NavMeshAgent& agent = Walker(scene, std::make_shared<StraightLineNavigator>(), 1.3f, 100);
    agent.autoBraking = false;
    agent.transform().SetPosition({0.1f, 0, 0.2f});
    ASSERT_TRUE(agent.SetDestination({7.3f, 0, 9.1f}));
    agent.Advance(1.0f / 60); // at its speed
    const Vector3 steady = agent.Velocity();
    EXPECT_NEAR(steady.Magnitude(), 1.3f, 1e-5);
    const Vector3 way = Vector3{7.2f, 0, 8.9f}.Normalized();
    EXPECT_NEAR(Vector3::Dot(steady / steady.Magnitude(), way), 1, 1e-6) << "along its way";
    for (int frame = 0; frame < 120; ++frame) {
        agent.Advance(1.0f / 60);
        ASSERT_EQ(agent.Velocity(), steady) << "frame " << frame;
    }
    EXPECT_TRUE(agent.HasPath());
}
