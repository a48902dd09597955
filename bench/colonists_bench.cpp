// 500 colonists living a whole day of the location (600 s of game time at 30 frames a second) with
// their behaviour controllers: beds, workplaces with the kitchen's work, the kitchen's line, its
// seats and the food, walking the location's navigation mesh, with the day's phases from the
// location's schedule (content/location-1/MainScheduleConfig.json) driving them. Every frame of the
// day is a round: the same world without colonists, then the world with them. The summary gives the
// frame's microseconds against the goal of 1 ms and the ratio to the empty frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Rounds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/RecastNavigator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStorage.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/navigation/Agent.h"
#include "game/colonists/states/EatStates.h"
#include "game/colonists/states/ScheduleHandlers.h"
#include "game/colonists/view/StateControllers.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/systems/time/LocationTimeService.h"
#include "game/foundation/ai/BehaviourContext.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/places/LocationPlaces.h"
#include "game/location/schedule/MainScheduleService.h"
#include "tests/support/LocationWorld.h"

namespace {

// Measures what 500 colonists add to a frame by stepping two worlds side by side through the same
// day, one bare and one holding the settlement. A world owns the simulation and moves its game
// clock before each frame. The settlement fills a world with places, entities and controllers
// joined by string keys and entity ids, and it has to be destroyed before that world. The
// benchmark loads the mesh and the schedule first, since both worlds and the settlement are built
// from them.
constexpr int Colonists = 500;
// Colonists are dealt out by index modulo this count, so 500 over 20 gives 25 to a workplace.
constexpr int Workplaces = 20;
constexpr int Seats = 8;
constexpr double FrameSeconds = 1.0 / 30;
constexpr double DaySeconds = 600;
constexpr double GoalMicroseconds = 1000;

// Null when the source does not load or no navigator comes out of the build; the benchmark checks
// for it before anything uses the mesh.
std::shared_ptr<const eng::nav::INavigator> LocationMesh(eng::assets::AssetDatabase& assets) {
    const auto source = assets.Load<eng::nav::NavMeshSource>("location-1/NavMesh");
    std::string error;
    return source ? eng::nav::RecastNavigator::Build(*source, {}, error) : nullptr;
}

// A location world as the location scene composes it (its container and the real entity world,
// ticked by its app's frames): its simulation, the scene its agents and places live in, its clock
// and its day schedule.
struct World {
    // The location flag is set before the location entity is dereferenced, and the schedule and
    // the time are on that entity before the first frame. That frame has zero length, so it runs
    // the systems once without moving the clock.
    explicit World(std::shared_ptr<const game::MainScheduleConfigSO> scheduleConfig) {
        location.Initialize();
        game::Contexts& c = ecs->Contexts();
        c.location.SetLocation(true);
        c.location.GetLocationEntity()->Replace<game::MainScheduleConfigComponent>(std::move(scheduleConfig));
        SetTime(Start);
        location.Frame(0);
    }
    // The time is kept in two places, the time service and a component of the location entity.
    // Both are written here so that readers of either see the same moment.
    void SetTime(eng::DateTime now) {
        clock->SetValue(now);
        ecs->Contexts().location.GetLocationEntity()->Replace<game::CurrentTimeComponent>(now);
    }
    // A day of 86,400 s is squeezed into 600 s, so the clock runs 144 times faster than the
    // frames: one frame moves it 4.8 s, and after 300 s it shows 17:00. The frame itself still
    // gets the plain 1/30 s.
    void Step() {
        elapsed += FrameSeconds;
        // Computed from the start and the total elapsed time, not added to the last value, so
        // rounding in the time span does not pile up over the day.
        SetTime(Start + eng::TimeSpan::FromSeconds(elapsed * 86400.0 / DaySeconds));
        location.Frame(static_cast<float>(FrameSeconds));
    }
    // Callers reuse names such as "Seat" and "Bed" and count on a separate object from each call.
    eng::GameObject& Point(const std::string& name, eng::Vector3 at) {
        eng::GameObject& object = location.scene.Root(name);
        object.transform().SetPosition(at);
        return object;
    }

    const eng::DateTime Start{2026, 1, 1, 5, 0};
    // Declared ahead of the members below because their initializers read from it; the schedule
    // service in turn needs the clock and the entity context.
    game::test::LocationWorld location;
    eng::App& app = location.scene.t.app();
    std::shared_ptr<game::EcsContext> ecs = location.ecs;
    std::shared_ptr<game::LocationTimeService> clock = location.time;
    std::shared_ptr<game::MainScheduleService> schedule =
        std::make_shared<game::MainScheduleService>(clock, ecs);
    double elapsed = 0;
};

// The settlement's places and its 500 colonists, each with its controller.
struct Settlement {
    Settlement(World& w, std::shared_ptr<const eng::nav::INavigator> mesh) : world(w) {
        game::Contexts& c = world.ecs->Contexts();
        // The controllers read the frame time of the world's app, which outlives them.
        const std::shared_ptr<const eng::FrameTime> frameTime(std::shared_ptr<const eng::FrameTime>(),
                                                              &world.app.Time());
        // The generator has a fixed seed, so the layout repeats from run to run. A draw for which
        // the mesh returns no nearest point falls back to the origin, so places may coincide.
        const auto random = [this, &mesh] {
            std::uniform_real_distribution<float> x(-20, 20);
            std::uniform_real_distribution<float> z(-20, 30);
            return mesh->NearestPoint({x(draw), 0, z(draw)}, 1).value_or(eng::Vector3{});
        };
        // The kitchen: its building with its line, the food, and its seats.
        eng::GameObject& kitchenObject = world.Point("Kitchen", {21.3f, 0, -1.37f});
        auto& line = kitchenObject.AddComponent<game::LocationQueueProvider>();
        // Five places, 1.2 apart along negative z, from -1.37 down to -6.17.
        for (int i = 0; i < 5; ++i)
            line.places.push_back(&world.Point("Place", {20.6f, 0, -1.37f - 1.2f * static_cast<float>(i)})
                                       .AddComponent<game::QueuePositionHandler>());
        game::BuildingEntity& kitchen = *c.building.CreateEntity();
        kitchen.Add<game::KeyComponent>(game::AIEatControllerState::KitchenKey);
        kitchen.Add<game::BuildingQueueComponent>(game::NotOwned<game::ILocationQueueProvider>(&line));
        kitchen.Add<game::EatTakePositionComponent>(eng::Vector3{21.5f, 0, -0.22f});
        food = c.resourcesBuffer.CreateEntity();
        food->Add<game::ResourcesBufferKey>(game::AIGetEatFromBufferState::bufferKey);
        food->Add<game::ResourcesCountComponent>(1e6);
        // Two rows of four: seat 5 has column 1 and row 1, which puts it at x 16.7, z -3.6.
        for (int i = 0; i < Seats; ++i) {
            game::ThingEntity& seat = *c.thing.CreateEntity();
            seat.Set<game::Visible>(true);
            seat.Set<game::FreePlaceComponent>(true);
            seat.Add<game::SitPlaceHandlerComponent>(game::NotOwned<game::ITableSitHandler>(
                &world
                     .Point("Seat", {16.0f + 0.7f * static_cast<float>(i % 4), 0,
                                     -2.4f - 1.2f * static_cast<float>(i / 4)})
                     .AddComponent<game::TableSitHandler>()));
        }
        // The workplaces, with the kitchen's work.
        for (int i = 0; i < Workplaces; ++i) {
            // This key ties three things together: the workplace entity, its transform in the
            // provider and the link each assigned colonist carries. All three must be spelled
            // alike.
            const std::string key = "workplace-" + std::to_string(i);
            game::ResourceManufacturerEntity& workplace = *c.resourceManufacturer.CreateEntity();
            workplace.Add<game::KeyComponent>(key);
            eng::GameObject& station = world.Point("Workstation", random());
            workplace.Add<game::ManufactureScheduleHandlerComponent>(
                game::NotOwned<game::ILocationManufactureScheduleHandler>(
                    &station.AddComponent<game::LocationKitchenScheduleHandler>()));
            workstations->AddWorkstationTransform(key, &station.transform());
        }
        // One context is shared by all the controllers, while each colonist also gets a store of
        // its own below.
        auto shared = std::make_shared<game::BehaviourContext>();
        for (int i = 0; i < Colonists; ++i) {
            // A bed of its own: stepped onto at a walkable point, slept in beside it.
            const std::string bedKey = "bed-" + std::to_string(i);
            // The bed, the agent and the colonist all use this point, so everyone starts the day
            // beside their own bed.
            const eng::Vector3 stand = random();
            eng::GameObject& bedObject = world.Point("Bed", stand);
            auto& bedView = bedObject.AddComponent<game::LocationBedHandler>();
            bedView.standTransform = &bedObject.transform();
            bedView.sleepTransform = &world.Point("Sleep", stand + eng::Vector3{0, 0, 0.5f}).transform();
            game::BedEntity& bed = *c.bed.CreateEntity();
            bed.Add<game::KeyComponent>(bedKey);
            bed.Set<game::Visible>(true);
            // Taken once both transforms are set, so the view has them whether it copies them or
            // refers to the handler.
            bed.Add<game::BedViewComponent>(bedView.BedView());

            // The agent and the colonist entities hold the same state controller, so a state set
            // through one is seen through the other.
            auto state = std::make_shared<game::ColonistStateController>();
            game::AgentEntity& agent = *c.agent.CreateEntity();
            agent.Set<game::SimpleAgentComponent>(true);
            agent.Add<game::PositionComponent>(stand);
            agent.Add<game::RotationComponent>(eng::Quaternion::Identity());
            agent.Add<game::MaxSpeedComponent>(2.5f);
            agent.Add<game::DefaultMaxSpeedComponent>(2.5f);
            agent.Add<game::RadiusComponent>(0.35f);
            agent.Add<game::CloseDistanceComponent>(1.0f);
            agent.Add<game::AgentStateControllerComponent>(state);
            auto& navigation = world.location.scene.Root("Agent").AddComponent<game::Agent>();
            // The context goes in before the initialization by id, and the navigator is set last,
            // on the navigation agent that is dereferenced after both.
            navigation.Construct(world.ecs);
            navigation.Initialize(agent.Get<game::IdComponent>().Value);
            navigation.NavigationAgent()->SetNavigator(mesh);
            // An aliasing pointer made from an empty one: it points at the component but owns
            // nothing, so dropping it never deletes the component.
            agent.Add<game::AgentRefComponent>(
                std::shared_ptr<game::IAgent>(std::shared_ptr<game::IAgent>(), &navigation));
            game::ColonistsEntity& colonist = *c.colonists.CreateEntity();
            colonist.Set<game::FollowByAgentComponent>(true);
            colonist.Add<game::PositionComponent>(stand);
            colonist.Add<game::RotationComponent>(eng::Quaternion::Identity());
            colonist.Add<game::ColonistStateControllerComponent>(state);
            colonist.Add<game::LinkedAgent>(&agent);
            colonist.Add<game::KeyComponent>("colonist-" + std::to_string(i));
            colonist.Add<game::LinkedBedKeyComponent>(bedKey);
            colonist.Add<game::LinkedResourceManufacturerKey>("workplace-" + std::to_string(i % Workplaces));
            // The stats, the status and the controller find their colonist by this id, not by its
            // key.
            const int64_t id = colonist.Get<game::IdComponent>().Value;
            game::ColonistsStatsEntity& stats = *c.colonistsStats.CreateEntity();
            stats.Add<game::LinkedColonistIdComponent>(id);
            stats.Add<game::SatietyComponent>(1.0f);
            stats.Add<game::TemperatureComponent>(36.0f);
            game::ColonistsStatusEntity& status = *c.colonistsStatus.CreateEntity();
            status.Add<game::LinkedColonistIdComponent>(id);

            auto store = std::make_shared<game::BehaviourContext>();
            store->Put(game::AIContextConstants::EcsContext,
                       std::static_pointer_cast<game::IEcsContext>(world.ecs));
            store->Put(
                game::AIContextConstants::WorkstationTransformProvider,
                std::static_pointer_cast<game::IManufactureWorkstationTransformProvider>(workstations));
            store->Put(game::AIContextConstants::MainScheduleService,
                       std::static_pointer_cast<game::IMainScheduleService>(world.schedule));
            store->Put(game::AIContextConstants::SharedBehaviourContext,
                       std::static_pointer_cast<game::IBehaviourContext>(shared));
            store->Put(game::AIContextConstants::LocationTimeService,
                       std::static_pointer_cast<game::ILocationTimeService>(world.clock));
            // Created last, when the entities, links and services for this id are all in place.
            controllers.push_back(std::make_shared<game::AISimpleColonistController>(store, id, frameTime));
        }
    }
    // Runs before the members are destroyed, so the controllers are disposed while the
    // workstations and the world still exist.
    ~Settlement() {
        for (const auto& controller : controllers)
            controller->Dispose();
    }

    World& world;
    std::mt19937 draw{11};
    game::ResourcesBufferEntity* food = nullptr;
    std::shared_ptr<game::ManufactureWorkstationTransformProvider> workstations =
        std::make_shared<game::ManufactureWorkstationTransformProvider>();
    std::vector<std::shared_ptr<game::AISimpleColonistController>> controllers;
};

void ColonistsDayFrame(benchmark::State& state) {
    // The states' lines of every colonist are left out of the measurement; warnings still show.
    auto quiet = std::make_shared<eng::StderrSink>();
    quiet->SetMinLevel(eng::LogLevel::Warning);
    eng::Log::SetSinks({quiet, bench::ErrorLines::Installed()});
    eng::assets::AssetDatabase assets;
    const auto mesh = LocationMesh(assets);
    const auto schedule =
        game::ConfigLoader::Load<game::MainScheduleConfigSO>(assets, "location-1/MainScheduleConfig");
    // Checked before the worlds are built, because placing the settlement calls the mesh without a
    // null test.
    if (!mesh || !schedule) {
        state.SkipWithError("the location's navigation mesh or day schedule did not load");
        return;
    }
    World empty(schedule);
    World living(schedule);
    Settlement settlement(living, mesh);
    // One untimed step for each world keeps the first frame with colonists out of the rounds and
    // leaves both clocks equal.
    living.Step();
    empty.Step();
    bench::Rounds rounds(state, "ColonistsDayFrame/500");
    // 600 s at 30 frames a second makes 18,000 frames.
    const int frames = static_cast<int>(DaySeconds / FrameSeconds);
    for (auto _ : state)
        for (int frame = 0; frame < frames; ++frame) {
            // The two worlds alternate frame by frame, so each pair is at the same time of day and
            // meets much the same load on the machine.
            rounds.Baseline([&] { empty.Step(); });
            rounds.Measured([&] { living.Step(); });
        }
    rounds.Report("the empty frame", 0);
    // The median is in nanoseconds, hence the division by 1e3: 850,000 ns is reported as 850 us
    // against the goal of 1000. A few slow frames hardly move it.
    bench::AddSummary("ColonistsDayFrame/500", "us per frame", rounds.MeasuredMedian() / 1e3,
                      GoalMicroseconds);
}

// A single iteration already covers the whole day. The worlds are built outside the loop, so a
// second one would carry them on into the next day.
BENCHMARK(ColonistsDayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);

} // namespace

BENCH_MAIN_WITH_RATIOS();
