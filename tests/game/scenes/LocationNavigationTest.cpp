// Colonists walking the location's real navigation mesh: a colonist made as its creation makes one
// (its agent from the location's agent factory) is sent across the map, keeps out of every building
// and is drawn where it walks; a destination off the ground takes it to the nearest walkable point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/random/IRandomService.h"
#include "game/scenes/LocationPicture.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/FakeWalkers.h"

using namespace game;

namespace {

float Flat(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct Location {
    explicit Location(test::GameFixture& f) {
        container = f.StartOnLocation();
        if (!container) return;
        contexts = &container->Resolve<IEcsContext>()->Contexts();
        agents = container->Resolve<IAgentFactory>();
        ground = f.game->Environment().assets->Load<eng::nav::NavMeshSource>("location-1/NavMesh");
        for (eng::GameObject* root : f.scenes.GetSceneByName("Location-1")->RootObjects())
            if (root->GetComponent<LocationPicture>()) picture = root;
    }

    // A colonist standing at a point, with its real agent.
    test::Walker Colonist(eng::Vector3 at) {
        const std::string name =
            "Agent-For-Entity-" + std::to_string(contexts->agent.GetEntities().size() + 1);
        return test::SpawnColonist(*contexts, at, 3.0f, agents->CreateSimple(name));
    }

    // The building whose footprint holds the point, empty when none does.
    [[nodiscard]] std::string BuildingAt(eng::Vector3 point) const {
        for (const eng::nav::NavPolygon& footprint : ground->obstacles)
            if (eng::nav::PolygonContains(footprint.polygon, point)) return footprint.name;
        return {};
    }

    eng::di::Container* container = nullptr;
    Contexts* contexts = nullptr;
    std::shared_ptr<IAgentFactory> agents;
    std::shared_ptr<const eng::nav::NavMeshSource> ground;
    eng::GameObject* picture = nullptr;
};

struct Walk {
    bool arrived = false;
    std::vector<std::string> entered; // buildings walked into
    eng::Vector3 end;
};

// Frames until the colonist's agent stands again (at most two minutes of 1/60 s frames).
Walk WalkTo(test::GameFixture& f, const Location& location, test::Walker& colonist, eng::Vector3 target) {
    colonist.agentEntity->Replace<NavMeshDestinationComponent>(target);
    auto* navigation =
        dynamic_cast<Agent&>(*colonist.agentEntity->Get<AgentRefComponent>().Value).NavigationAgent();
    Walk walk;
    f.Frames(1);
    for (int i = 0; i < 7200 && navigation->HasPath(); ++i) {
        f.Frames(1);
        const std::string inside = location.BuildingAt(colonist.entity->Get<PositionComponent>().Value);
        if (!inside.empty() && (walk.entered.empty() || walk.entered.back() != inside))
            walk.entered.push_back(inside);
    }
    f.Frames(1);
    walk.arrived = !navigation->HasPath();
    walk.end = colonist.entity->Get<PositionComponent>().Value;
    return walk;
}

} // namespace

TEST(LocationNavigationTest, AColonistSentAcrossTheMapArrivesWithoutEnteringABuilding) {
    test::GameFixture f;
    Location location(f);
    ASSERT_TRUE(location.container);
    ASSERT_TRUE(location.ground);
    ASSERT_EQ(location.ground->obstacles.size(), 6u);
    test::Walker colonist = location.Colonist({-1.3f, 0, -40});
    struct Leg {
        const char* name;
        eng::Vector3 target;
    };
    // North past the fireplace and behind the outpost, then between the shelters to the sawmill.
    for (const Leg& leg :
         {Leg{"to the north edge", {0, 0, 30}}, Leg{"to the sawmill's side", {-8, 0, -17}}}) {
        SCOPED_TRACE(leg.name);
        const Walk walk = WalkTo(f, location, colonist, leg.target);
        EXPECT_TRUE(walk.arrived);
        EXPECT_TRUE(walk.entered.empty()) << walk.entered.front();
        EXPECT_LT(Flat(walk.end, leg.target), 0.05f) << walk.end.x << ", " << walk.end.z;
    }
}

TEST(LocationNavigationTest, ADestinationOffTheGroundTakesTheColonistToTheNearestPointOnIt) {
    test::GameFixture f;
    Location location(f);
    ASSERT_TRUE(location.container);
    test::Walker colonist = location.Colonist({5, 0, -30});
    const Walk walk = WalkTo(f, location, colonist, {5, 0, 80});
    EXPECT_TRUE(walk.arrived);
    EXPECT_NEAR(walk.end.x, 5.0f, 0.1f);
    EXPECT_NEAR(walk.end.z, 34.0f, 0.5f) << "the ground's north edge, less the clearance";
}

TEST(LocationNavigationTest, ThePictureDrawsTheColonistWhereItWalks) {
    test::GameFixture f;
    Location location(f);
    ASSERT_TRUE(location.picture);
    test::Walker colonist = location.Colonist({-1.3f, 0, -40});
    f.Frames(2);
    eng::GameObject* drawn = nullptr;
    for (eng::GameObject* child : location.picture->Children())
        if (child->Name() == "Colonist" && child->ActiveSelf()) drawn = child;
    ASSERT_NE(drawn, nullptr);
    const auto anchor = [&] { return drawn->GetComponent<eng::RectTransform>()->AnchorMin(); };
    // -1.3 of -22.5..22.5 and -40 of -45..35.
    EXPECT_NEAR(anchor().x, 21.2f / 45, 1e-4);
    EXPECT_NEAR(anchor().y, 5.0f / 80, 1e-4);

    colonist.agentEntity->Replace<NavMeshDestinationComponent>(eng::Vector3{-1.3f, 0, -30});
    f.Frames(60);
    EXPECT_GT(anchor().y, 5.0f / 80 + 0.01f) << "it moved up the screen with the colonist";
    const eng::Vector3 at = colonist.entity->Get<PositionComponent>().Value;
    EXPECT_NEAR(anchor().y, (at.z + 45) / 80, 1e-4);
}

TEST(LocationNavigationTest, AColonistAtRestFollowsItsAgentWhenItIsPlacedTurnedSentOrStopped) {
    test::GameFixture f;
    Location location(f);
    ASSERT_TRUE(location.container);
    test::Walker colonist = location.Colonist({5, 0, -30});
    f.Frames(2);
    IAgent& agent = *colonist.agentEntity->Get<AgentRefComponent>().Value;
    ASSERT_TRUE(agent.AtRest());

    // Placed and turned where it stands, as a behaviour puts it at its workstation.
    const eng::Quaternion turned = eng::Quaternion::Euler(0, 90, 0);
    agent.SetPosition({6, 0, -30});
    f.Frames(1);
    EXPECT_LT(Flat(colonist.entity->Get<PositionComponent>().Value, {6, 0, -30}), 1e-3f);
    agent.SetRotation(turned);
    f.Frames(1);
    const eng::Quaternion shown = colonist.entity->Get<RotationComponent>().Value;
    const float alike = shown.x * turned.x + shown.y * turned.y + shown.z * turned.z + shown.w * turned.w;
    EXPECT_NEAR(std::abs(alike), 1.0f, 1e-5f) << "the same turn";

    // Sent off, then stopped on the way: told its speed, then that it stands, where it stands.
    colonist.agentEntity->Replace<NavMeshDestinationComponent>(eng::Vector3{6, 0, -20});
    f.Frames(30);
    ASSERT_FALSE(colonist.animation->moves.empty());
    EXPECT_GT(colonist.animation->moves.back(), 0.0f);
    colonist.agentEntity->Remove<NavMeshDestinationComponent>();
    for (int i = 0; i < 120 && !agent.AtRest(); ++i)
        f.Frames(1);
    f.Frames(1);
    ASSERT_TRUE(agent.AtRest());
    EXPECT_EQ(colonist.animation->moves.back(), 0.0f);
    const eng::Vector3 stood = colonist.entity->Get<PositionComponent>().Value;
    EXPECT_GT(stood.z, -29.0f) << "it had walked";
    EXPECT_LT(stood.z, -20.5f) << "and stopped on the way";
    EXPECT_EQ(stood, agent.Position().Value());
}

TEST(LocationNavigationTest, TheLocationComposesTheColonistsServices) {
    test::GameFixture f;
    Location location(f);
    ASSERT_TRUE(location.container);
    EXPECT_TRUE(location.container->Resolve<IFindBedToColonistService>());
    EXPECT_TRUE(location.container->Resolve<IFindManufactureToColonistService>());
    EXPECT_TRUE(location.container->Resolve<IRandomService>());
    // Agents are made with the random draws of their avoidance priority.
    auto agent = location.agents->CreateSimple("Agent-For-Entity-0");
    test::Walker colonist = test::SpawnColonist(*location.contexts, {0, 0, -30}, 2.0f, agent);
    EXPECT_GE(dynamic_cast<Agent&>(*agent).AvoidancePeriod(), 2);
}
