// One frame of the location world's root feature (the twenty-two simulation features and the
// destroy system) over a settlement of 200 buildings and 500 colonists with their stats entities:
// first with nothing to do, then with the destroy system taking 100 flagged entities - task
// requests, which every upgrade creates and flags, and colonists, whose destruction also runs their
// dispose handlers and takes their stats, status and affector entities with them. Only the frame is
// timed; making and flagging the entities before it, and putting the settlement back after it, is
// not. Every frame starts from the same settlement, so the time of one does not depend on how many
// ran before it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/Rounds.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"
#include "tests/support/LocationWorld.h"

namespace {

constexpr int Buildings = 200;
constexpr int Colonists = 500;
constexpr int Destroys = 100;

game::ColonistsEntity* AddColonist(game::Contexts& c, int n) {
    game::ColonistsEntity* colonist = c.colonists.CreateEntity();
    colonist->Add<game::KeyComponent>("colonist-" + std::to_string(n));
    const int64_t id = colonist->Get<game::IdComponent>().Value;
    c.colonistsStats.CreateEntity()->Add<game::LinkedColonistIdComponent>(id);
    c.colonistsStatus.CreateEntity()->Add<game::LinkedColonistIdComponent>(id);
    c.colonistsAffectors.CreateEntity()->Add<game::LinkedColonistIdComponent>(id);
    return colonist;
}

// A settled location world as the location scene composes it (its container with the services the
// systems take), its simulation set up.
struct Settlement {
    game::test::LocationWorld location;
    game::EcsContext& ecs = *location.ecs;
    game::Contexts& c = ecs.Contexts();
    int colonistsMade = 0;

    Settlement() {
        location.CreateLocation();
        for (int i = 0; i < Buildings; ++i) {
            game::BuildingEntity* building = c.building.CreateEntity();
            building->Add<game::KeyComponent>("building-" + std::to_string(i));
            building->Add<game::UpgradeLevelComponent>(i % 4);
            building->Set<game::Visible>(true);
        }
        for (; colonistsMade < Colonists; ++colonistsMade)
            AddColonist(c, colonistsMade);
        ecs.OnTick();
    }
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FrameNothingToDo(benchmark::State& state) {
    Settlement world;
    for (auto _ : state)
        world.ecs.OnTick();
}
BENCHMARK(BM_FrameNothingToDo)->Unit(benchmark::kMicrosecond);

// Each request also starts the upgrade of its building. An upgrade runs for five seconds of frame
// time - here, with no delta time, for ever - so the frame's upgrades are taken away after it: left
// in place, every frame would tick the upgrades of all the frames before it as well.
void BM_FrameDestroying100TaskRequests(benchmark::State& state) {
    Settlement world;
    for (auto _ : state) {
        for (int i = 0; i < Destroys; ++i) {
            game::TaskRequestEntity* request = world.c.taskRequest.CreateEntity();
            request->Add<game::RequestBuildingUpgradeComponent>(
                "building-" + std::to_string(i), game::RequestBuildingUpgradeComponent::Data{false, 1});
            request->Set<game::DestroyComponent>(true);
        }
        const auto start = std::chrono::steady_clock::now();
        world.ecs.OnTick();
        state.SetIterationTime(Seconds(start));
        for (game::UpgradeProcessorEntity* upgrade : world.c.upgradeProcessor.GetEntities())
            upgrade->Destroy();
    }
    state.counters["destroys"] = Destroys;
}
BENCHMARK(BM_FrameDestroying100TaskRequests)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The 100 destroyed colonists are replaced by new ones before the next frame, so the settlement
// keeps its size.
void BM_FrameDestroying100Colonists(benchmark::State& state) {
    Settlement world;
    for (auto _ : state) {
        int flagged = 0;
        for (game::ColonistsEntity* colonist : world.c.colonists.GetEntities()) {
            if (flagged == Destroys) break;
            game::IDisposeHandlersEntityExtensions::PutDisposable(
                colonist, eng::rx::Disposable::Create([] {}).Release());
            colonist->Set<game::DestroyComponent>(true);
            ++flagged;
        }
        const auto start = std::chrono::steady_clock::now();
        world.ecs.OnTick();
        state.SetIterationTime(Seconds(start));
        for (int i = 0; i < Destroys; ++i)
            AddColonist(world.c, world.colonistsMade++);
    }
    state.counters["destroys"] = Destroys;
}
BENCHMARK(BM_FrameDestroying100Colonists)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCH_MAIN_WITH_RATIOS();
