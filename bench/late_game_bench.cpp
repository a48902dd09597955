// A crowded late game: the game runs headless as the binary runs it, on a saved game past the
// tutorials, into location-1. Colonists come in through the location's own colonist provider (the
// factory, their views, agents and behaviour controllers), each with a bed and a workplace of its
// own, in steps of 100, 250, 500, 1,000 and 2,000. At each step the settlement settles, then
//
//   LateGameFrame/N   the frames of a working morning (from 09:00)
//   LateGameMeal/N    the frames of the midday meal hour (12:00 to 13:00), the kitchen's line and
//                     its seats full
//
// are timed frame by frame, on the thread's CPU clock (the machine is shared). Each morning starts
// from a fed crowd. The whole run is played five times, each on a fresh game, so that a round or two
// that the machine's other work disturbed do not decide a figure. The summary gives each figure's
// median over the rounds (of each round's median frame) in microseconds, the frame's goal at 500
// colonists (220 us) and the median over the rounds of the growth from 500 to 2,000 (at most 4.4
// times: linear).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/Session.h"
#include "bench/Rounds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/json/Serializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/RecastNavigator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SqliteStorage.h"
#include "game/colonists/states/EatStates.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/places/LocationPlaces.h"
#include "tests/support/TutorialPasses.h"

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int SettleFrames = 600;
constexpr int MorningFrames = 600;
constexpr double GoalAt500 = 220;
constexpr double GrowthGoal = 4.4;
const int Steps[] = {100, 250, 500, 1000, 2000};
// Whole rounds, each on a fresh game; every figure is the median of the rounds' (the machine is
// shared, and its load drifts over a round's seconds).
constexpr int Rounds = 5;

fs::path FreshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "thawline-late-game-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// A saved game past the tutorials, so that nothing holds the settlement.
void SaveLateGame(const fs::path& dataDir) {
    eng::SqliteStorage storage(dataDir);
    storage.SetInt("__pp_accept__", 1);
    storage.SetString(game::test::PassedTutorialsKey, game::test::PastTheTutorials);
    storage.Save();
}

eng::di::Container* LocationContainer(eng::SceneManager& scenes) {
    eng::Scene* scene = scenes.GetSceneByName("Location-1");
    if (!scene) return nullptr;
    for (eng::GameObject* root : scene->RootObjects())
        if (auto* context = root->GetComponent<eng::di::SceneContext>()) return context->GetContainer();
    return nullptr;
}

// The running location and what the benchmark adds to it.
struct Settlement {
    Settlement(app::Session& s, eng::di::Container& container)
        : session(s), scene(session.scenes.ActiveScene()), ecs(container.Resolve<game::IEcsContext>()),
          colonists(container.Resolve<game::IColonistsProvider>()),
          workstations(container.Resolve<game::IManufactureWorkstationTransformProvider>()) {
        eng::assets::AssetDatabase assets;
        if (const auto source = assets.Load<eng::nav::NavMeshSource>("location-1/NavMesh")) {
            std::string error;
            mesh = eng::nav::RecastNavigator::Build(*source, {}, error);
        }
        // The work of a workplace of the location's own, best one of a building that stands: a
        // place that refers to a building still on its plot is passed over by the staffing, so the
        // added places borrow the building only where it is built.
        for (const game::ResourceManufacturerEntity* manufacturer :
             ecs->Contexts().resourceManufacturer.GetEntities()) {
            if (!manufacturer->Has<game::ManufactureScheduleHandlerComponent>()) continue;
            const std::string building = manufacturer->Has<game::BuildReferenceComponent>()
                                             ? manufacturer->Get<game::BuildReferenceComponent>().Key
                                             : std::string();
            const bool built = IsBuilt(building);
            if (work && !built) continue;
            work = manufacturer->Get<game::ManufactureScheduleHandlerComponent>().Value;
            workBuilding = built ? building : std::string();
            if (built) break;
        }
    }

    [[nodiscard]] bool IsBuilt(const std::string& buildingKey) const {
        if (buildingKey.empty()) return false;
        const game::BuildingEntity* building = game::GetEntityWithKey(ecs->Contexts().building, buildingKey);
        return building && building->Is<game::Visible>();
    }

    [[nodiscard]] bool Ready() const { return mesh && work; }

    eng::Vector3 WalkablePoint() {
        std::uniform_real_distribution<float> x(-20, 20);
        std::uniform_real_distribution<float> z(-20, 30);
        return mesh->NearestPoint({x(draw), 0, z(draw)}, 1).value_or(eng::Vector3{});
    }
    eng::GameObject& Point(const std::string& name, eng::Vector3 at) {
        eng::GameObject& object = scene.CreateRoot(name);
        object.transform().SetPosition(at);
        return object;
    }

    // A bed and a workplace for one more colonist, then the colonist.
    void AddColonist() {
        game::Contexts& c = ecs->Contexts();
        const std::string suffix = std::to_string(added);
        const eng::Vector3 stand = WalkablePoint();
        eng::GameObject& bedObject = Point("Bed", stand);
        auto& bedView = bedObject.AddComponent<game::LocationBedHandler>();
        bedView.standTransform = &bedObject.transform();
        bedView.sleepTransform = &Point("Sleep", stand + eng::Vector3{0, 0, 0.5f}).transform();
        game::BedEntity& bed = *c.bed.CreateEntity();
        bed.Add<game::KeyComponent>("bench-bed-" + suffix);
        bed.Set<game::Visible>(true);
        bed.Add<game::BedViewComponent>(bedView.BedView());

        const std::string workplaceKey = "bench-workplace-" + suffix;
        game::ResourceManufacturerEntity& workplace = *c.resourceManufacturer.CreateEntity();
        workplace.Add<game::KeyComponent>(workplaceKey);
        workplace.Set<game::Visible>(true);
        if (!workBuilding.empty()) workplace.Add<game::BuildReferenceComponent>(workBuilding);
        workplace.Add<game::ManufactureScheduleHandlerComponent>(work);
        workstations->AddWorkstationTransform(workplaceKey,
                                              &Point("Workstation", WalkablePoint()).transform());
        // Staffed in the location's order of work, ahead of the places it has (which stops at the
        // first one not built yet).
        game::LocationEntity* location = c.location.GetLocationEntity();
        std::vector<std::string> queue;
        if (location->Has<game::WorkQueueComponent>())
            queue = location->Get<game::WorkQueueComponent>().manufactures;
        queue.insert(queue.begin() + added, workplaceKey);
        location->Replace<game::WorkQueueComponent>(std::move(queue));

        colonists->CreateColonist();
        ++added;
    }

    // The location's clock set to hh:00 of the next day, so that time only goes forward.
    void StartHour(int hour) {
        game::LocationEntity* location = ecs->Contexts().location.GetLocationEntity();
        const eng::DateTime now = location->Get<game::CurrentTimeComponent>().Value;
        const eng::DateTime next =
            eng::DateTime(now.Year(), now.Month(), now.Day(), hour, 0) + eng::TimeSpan::FromDays(1);
        location->Replace<game::CurrentTimeComponent>(next);
    }
    // Every colonist full. The kitchen seats a few colonists for a whole meal hour and the others
    // pay for the meal they missed, so a colonist that came in at an earlier step is hungrier, and
    // slower, the more meal hours it has lived through; each step's morning starts from the same
    // fed crowd.
    void FeedEveryone() {
        for (game::ColonistsStatsEntity* stats : ecs->Contexts().colonistsStats.GetEntities())
            if (stats->Has<game::SatietyComponent>()) stats->Replace<game::SatietyComponent>(1.0f);
    }
    void FillTheLarder() {
        if (game::ResourcesBufferEntity* food = game::GetEntityWithResourcesBufferKey(
                ecs->Contexts().resourcesBuffer, game::AIGetEatFromBufferState::bufferKey))
            food->Replace<game::ResourcesCountComponent>(1e6);
    }
    // How many colonists have a bed, a workplace and a view: the settlement lives as it should.
    [[nodiscard]] std::string Housed() const {
        int beds = 0, staffed = 0, views = 0;
        for (const game::ColonistsEntity* colonist : ecs->Contexts().colonists.GetEntities()) {
            beds += colonist->Has<game::LinkedBedKeyComponent>();
            staffed += colonist->Has<game::LinkedResourceManufacturerKey>();
            views += colonist->Has<game::ColonistComponent>();
        }
        return std::to_string(beds) + " beds, " + std::to_string(staffed) + " with a workplace, " +
               std::to_string(AtWork()) + " at work, " + std::to_string(views) + " views";
    }
    // How many of the added workplaces someone is working at right now.
    [[nodiscard]] int AtWork() const {
        int working = 0;
        for (int i = 0; i < added; ++i)
            if (const game::ResourceManufacturerEntity* workplace = game::GetEntityWithKey(
                    ecs->Contexts().resourceManufacturer, "bench-workplace-" + std::to_string(i)))
                working += workplace->Is<game::WorkComponent>();
        return working;
    }
    [[nodiscard]] int Hour() const {
        return ecs->Contexts().location.GetLocationEntity()->Get<game::CurrentTimeComponent>().Value.Hour();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            session.app.Step(FrameSeconds);
    }
    // The thread's CPU time of each of the frames.
    std::vector<double> TimedFrames(int count) {
        std::vector<double> frames;
        frames.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const double start = bench::ThreadCpuNanos();
            session.app.Step(FrameSeconds);
            frames.push_back(bench::ThreadCpuNanos() - start);
        }
        return frames;
    }

    app::Session& session;
    eng::Scene& scene;
    std::shared_ptr<game::IEcsContext> ecs;
    std::shared_ptr<game::IColonistsProvider> colonists;
    std::shared_ptr<game::IManufactureWorkstationTransformProvider> workstations;
    std::shared_ptr<const eng::nav::INavigator> mesh;
    std::shared_ptr<game::ILocationManufactureScheduleHandler> work;
    std::string workBuilding;
    std::mt19937 draw{11};
    int added = 0;
};

[[nodiscard]] double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// What one round measured at each step, in microseconds.
struct StepFigures {
    double frame = 0;
    double frameP95 = 0;
    double meal = 0;
    double mealP95 = 0;
};
using RoundFigures = std::map<int, StepFigures>;

// One whole round on a fresh saved game: the steps one after another. False, with the state's
// error set, when the settlement does not live as it should.
bool PlayRound(benchmark::State& state, RoundFigures& figures) {
    const fs::path dataDir = FreshDataDir();
    SaveLateGame(dataDir);
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 1;
    bool played = true;
    {
        app::Session session(options);
        for (int i = 0; i < SettleFrames; ++i)
            session.app.Step(FrameSeconds);
        eng::di::Container* container = LocationContainer(session.scenes);
        std::unique_ptr<Settlement> settlement =
            container ? std::make_unique<Settlement>(session, *container) : nullptr;
        if (!container) {
            state.SkipWithError("the location did not load");
            played = false;
        } else if (!settlement->Ready()) {
            state.SkipWithError("no navigation mesh or no workplace with work");
            played = false;
        }
        for (const int count : Steps) {
            if (!played) break;
            while (settlement->added < count)
                settlement->AddColonist();
            settlement->FillTheLarder();
            settlement->StartHour(8);
            // The last meal hour's penalties are taken in the first frame.
            settlement->Frames(1);
            settlement->FeedEveryone();
            settlement->Frames(SettleFrames - 1);
            settlement->StartHour(9);
            const std::vector<double> morning = settlement->TimedFrames(MorningFrames);
            std::fprintf(stderr, "%d colonists: %s\n", count, settlement->Housed().c_str());
            // A morning is measured only where the crowd works in it (most of them at their place; a
            // few may still be on their way).
            if (settlement->AtWork() < count * 3 / 4) {
                state.SkipWithError("the colonists do not work in the morning");
                played = false;
                break;
            }
            settlement->StartHour(12);
            settlement->FillTheLarder();
            std::vector<double> meal;
            while (settlement->Hour() == 12) {
                const std::vector<double> frame = settlement->TimedFrames(1);
                meal.push_back(frame.front());
            }
            figures[count] = {bench::Median(morning) / 1e3, Percentile(morning, 0.95) / 1e3,
                              bench::Median(meal) / 1e3, Percentile(meal, 0.95) / 1e3};
        }
        session.Leave();
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return played;
}

// The median over the rounds of one figure of a step.
double MedianOver(const std::vector<RoundFigures>& rounds, int count, double StepFigures::*figure) {
    std::vector<double> values;
    for (const RoundFigures& round : rounds)
        values.push_back(round.at(count).*figure);
    return bench::Median(values);
}

void LateGame(benchmark::State& state) {
    std::vector<RoundFigures> rounds;
    for (auto _ : state) {
        RoundFigures figures;
        if (!PlayRound(state, figures)) break;
        std::fprintf(stderr, "round %zu: 2,000 over 500 = %.2f\n", rounds.size() + 1,
                     figures[2000].frame / figures[500].frame);
        rounds.push_back(std::move(figures));
    }
    if (rounds.empty()) return;
    for (const int count : Steps) {
        const std::string n = std::to_string(count);
        const double frame = MedianOver(rounds, count, &StepFigures::frame);
        const double meal = MedianOver(rounds, count, &StepFigures::meal);
        state.counters["frame_us_" + n] = frame;
        state.counters["meal_us_" + n] = meal;
        bench::AddSummary("LateGameFrame/" + n, "us per frame", frame, count == 500 ? GoalAt500 : 0);
        bench::AddSummary("LateGameFrame/" + n, "us p95", MedianOver(rounds, count, &StepFigures::frameP95),
                          0);
        bench::AddSummary("LateGameMeal/" + n, "us per frame", meal, 0);
        bench::AddSummary("LateGameMeal/" + n, "us p95", MedianOver(rounds, count, &StepFigures::mealP95), 0);
    }
    std::vector<double> growth;
    for (const RoundFigures& round : rounds)
        if (round.at(500).frame > 0) growth.push_back(round.at(2000).frame / round.at(500).frame);
    if (!growth.empty())
        bench::AddSummary("LateGameFrame/2000 over /500", "x", bench::Median(growth), GrowthGoal);
}

BENCHMARK(LateGame)->Iterations(Rounds)->Unit(benchmark::kMillisecond);

} // namespace

BENCH_MAIN_WITH_RATIOS();
