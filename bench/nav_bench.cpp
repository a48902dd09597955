// 500 walkers on the location's navigation mesh (content/location-1/NavMesh.json), each sent to
// another random walkable point whenever it arrives, beside the same frame without them:
// - NavAgentsFrame: the engine's navigation agents alone (a frame's Update pump moves them);
// - ColonistsWalkingFrame: 500 colonists as the game makes them (agent entity, colonist entity,
//   the game's Agent over the navigation agent) with the location's simulation running its agent
//   and colonist features, against the same world with no colonists.
// Measured and baseline frames alternate; the summary gives the frame's microseconds against the
// goal of 1 ms and the ratio to the empty frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Rounds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/json/Serializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/RecastNavigator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStorage.h"
#include "game/colonists/navigation/Agent.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "tests/support/LocationWorld.h"

namespace {

constexpr int Walkers = 500;
constexpr double FrameSeconds = 1.0 / 60;
constexpr double GoalMicroseconds = 1000;

std::shared_ptr<const eng::nav::INavigator> LocationMesh() {
    eng::assets::AssetDatabase assets;
    const auto source = assets.Load<eng::nav::NavMeshSource>("location-1/NavMesh");
    std::string error;
    if (!source) return nullptr;
    return eng::nav::RecastNavigator::Build(*source, {}, error);
}

// A random walkable point of the ground.
struct Targets {
    explicit Targets(std::shared_ptr<const eng::nav::INavigator> navigator) : mesh(std::move(navigator)) {}
    eng::Vector3 Next() {
        std::uniform_real_distribution<float> x(-21, 21);
        std::uniform_real_distribution<float> z(-43, 33);
        return mesh->NearestPoint({x(random), 0, z(random)}, eng::nav::NavAreas::AllAreas)
            .value_or(eng::Vector3{});
    }
    std::shared_ptr<const eng::nav::INavigator> mesh;
    std::mt19937 random{7};
};

// One round: the empty frame, then (untimed) the next walk for every walker that arrived, then the
// walkers' frame.
template <class Base, class Resend, class Measured>
void Round(bench::Rounds& rounds, Base&& base, Resend&& resend, Measured&& measured) {
    rounds.Baseline(base);
    resend();
    rounds.Measured(measured);
}

void NavAgentsFrame(benchmark::State& state) {
    const auto mesh = LocationMesh();
    if (!mesh) {
        state.SkipWithError("the location's navigation mesh did not build");
        return;
    }
    Targets targets(mesh);
    // Two worlds side by side: one empty, one with the walkers.
    eng::App empty(std::make_shared<eng::ManualClock>());
    eng::SceneManager emptyScenes(empty);
    emptyScenes.CreateScene("Empty");
    eng::App walking(std::make_shared<eng::ManualClock>());
    eng::SceneManager scenes(walking);
    eng::Scene& scene = scenes.CreateScene("Location");
    std::vector<eng::nav::NavMeshAgent*> agents;
    for (int i = 0; i < Walkers; ++i) {
        auto& agent = scene.CreateRoot("Agent").AddComponent<eng::nav::NavMeshAgent>();
        agent.SetNavigator(mesh);
        agent.speed = 2;
        agent.acceleration = 4;
        agent.transform().SetPosition(targets.Next());
        agent.SetDestination(targets.Next());
        agents.push_back(&agent);
    }
    walking.Step(FrameSeconds);
    empty.Step(FrameSeconds);
    bench::Rounds rounds(state, "NavAgentsFrame/500");
    for (auto _ : state)
        Round(
            rounds, [&] { empty.Step(FrameSeconds); },
            [&] {
                for (eng::nav::NavMeshAgent* agent : agents)
                    if (!agent->HasPath()) agent->SetDestination(targets.Next());
            },
            [&] { walking.Step(FrameSeconds); });
    rounds.Report("the empty frame", 0);
    bench::AddSummary("NavAgentsFrame/500", "us per frame", rounds.MeasuredMedian() / 1e3, GoalMicroseconds);
}

// A location world as the location scene composes it (its container with the services the systems
// take), its simulation set up, and the scene its agents live in.
struct World {
    World() {
        location.Initialize();
        location.Frame(0);
    }
    void Step() { location.Frame(static_cast<float>(FrameSeconds)); }

    game::test::LocationWorld location;
    std::shared_ptr<game::EcsContext> ecs = location.ecs;
};

void ColonistsWalkingFrame(benchmark::State& state) {
    const auto mesh = LocationMesh();
    if (!mesh) {
        state.SkipWithError("the location's navigation mesh did not build");
        return;
    }
    Targets targets(mesh);
    World empty;
    World walking;
    game::Contexts& c = walking.ecs->Contexts();
    std::vector<game::AgentEntity*> agents;
    std::vector<game::Agent*> navigation;
    for (int i = 0; i < Walkers; ++i) {
        game::AgentEntity& agent = *c.agent.CreateEntity();
        agent.Set<game::SimpleAgentComponent>(true);
        agent.Add<game::PositionComponent>(targets.Next());
        agent.Add<game::RotationComponent>(eng::Quaternion::Identity());
        agent.Add<game::MaxSpeedComponent>(2.0f);
        agent.Add<game::DefaultMaxSpeedComponent>(2.0f);
        auto& component = walking.location.scene.Root("Agent").AddComponent<game::Agent>();
        component.Construct(walking.ecs);
        component.Initialize(agent.Get<game::IdComponent>().Value);
        component.NavigationAgent()->SetNavigator(mesh);
        agent.Add<game::AgentRefComponent>(
            std::shared_ptr<game::IAgent>(std::shared_ptr<game::IAgent>(), &component));
        agent.Add<game::NavMeshDestinationComponent>(targets.Next());
        game::ColonistsEntity& colonist = *c.colonists.CreateEntity();
        colonist.Set<game::FollowByAgentComponent>(true);
        colonist.Add<game::PositionComponent>(agent.Get<game::PositionComponent>().Value);
        colonist.Add<game::RotationComponent>(eng::Quaternion::Identity());
        colonist.Add<game::LinkedAgent>(&agent);
        agents.push_back(&agent);
        navigation.push_back(&component);
    }
    walking.Step();
    empty.Step();
    bench::Rounds rounds(state, "ColonistsWalkingFrame/500");
    for (auto _ : state)
        Round(
            rounds, [&] { empty.Step(); },
            [&] {
                for (size_t i = 0; i < agents.size(); ++i)
                    if (!navigation[i]->NavigationAgent()->HasPath())
                        agents[i]->Replace<game::NavMeshDestinationComponent>(targets.Next());
            },
            [&] { walking.Step(); });
    rounds.Report("the empty frame", 0);
    bench::AddSummary("ColonistsWalkingFrame/500", "us per frame", rounds.MeasuredMedian() / 1e3,
                      GoalMicroseconds);
}

BENCHMARK(NavAgentsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ColonistsWalkingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCH_MAIN_WITH_RATIOS();
