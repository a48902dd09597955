// One frame of a location's simulation, as the location scene runs it, with its economy at work:
// 200 buildings, 500 colonists with their stats entities and 500 manufacturers (two or three per
// building, each with its processor), all working - half of them sawmills that fill the wood
// buffers, half kitchens that turn wood into food - beside an empty location frame in the same run
// (the frame pump and the simulation with nothing to do). The goal for the economy is at most
// 0.5 ms a frame above the empty one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "tests/support/LocationWorld.h"

namespace {

using namespace game;

constexpr int Buildings = 200;
constexpr int Colonists = 500;
constexpr int Manufacturers = 500;
constexpr float FrameSeconds = 1.0f / 60;

std::shared_ptr<const LocationConfig> Config() {
    auto config = std::make_shared<LocationConfig>();
    auto buffers = std::make_shared<ResourcesBufferContainer>();
    buffers->items = {{"wood-1", "gr_wood", false, 0, 0, ""},
                      {"wood-2", "gr_wood", false, 0, 0, ""},
                      {"food", "gr_food", false, 0, 0, ""}};
    config->resourcesBufferContainer = AssetRef<ResourcesBufferContainer>(buffers);
    return config;
}

std::shared_ptr<const ActualResourceProcessConfig> Recipe(bool kitchen, float seconds) {
    auto recipe = std::make_shared<ActualResourceProcessConfig>();
    recipe->processTime = seconds;
    if (kitchen) {
        ResourceInInfo wood;
        wood.ResourceKey = "gr_wood";
        wood.ResourcesCount = 1;
        recipe->neededResource.push_back(wood);
    }
    ResourceOutInfo out;
    out.ResourceKey = kitchen ? "gr_food" : "gr_wood";
    out.ResourcesCount = 2;
    out.BufferKey = kitchen ? "food" : "wood-1";
    recipe->outResource.push_back(out);
    return recipe;
}

struct Settlement {
    test::LocationWorld world;

    explicit Settlement(bool populated) {
        world.container.BindInstance(Config());
        world.CreateLocation();
        if (populated) Populate();
        world.Frames(2, FrameSeconds); // processors made, first cycles started
    }

    void Populate() {
        Contexts& c = world.c;
        for (const char* key : {"wood-1", "wood-2", "food"}) {
            ResourcesBufferEntity* buffer = c.resourcesBuffer.CreateEntity();
            buffer->Add<ResourcesBufferKey>(key);
            buffer->Add<ResourceKeyComponent>(key[0] == 'w' ? "gr_wood" : "gr_food");
            buffer->Add<ResourcesCountComponent>(1e9);
        }
        for (int i = 0; i < Buildings; ++i) {
            BuildingEntity* building = c.building.CreateEntity();
            building->Add<KeyComponent>("building-" + std::to_string(i));
            building->Add<UpgradeLevelComponent>(i % 4);
            building->Set<Visible>(true);
        }
        for (int i = 0; i < Colonists; ++i) {
            ColonistsEntity* colonist = c.colonists.CreateEntity();
            colonist->Add<KeyComponent>("colonist-" + std::to_string(i));
            const int64_t id = colonist->Get<IdComponent>().Value;
            c.colonistsStats.CreateEntity()->Add<LinkedColonistIdComponent>(id);
            c.colonistsStatus.CreateEntity()->Add<LinkedColonistIdComponent>(id);
            c.colonistsAffectors.CreateEntity()->Add<LinkedColonistIdComponent>(id);
        }
        const auto sawmill = Recipe(false, 6);
        const auto kitchen = Recipe(true, 12);
        for (int i = 0; i < Manufacturers; ++i) {
            ResourceManufacturerEntity* m = c.resourceManufacturer.CreateEntity();
            m->Add<KeyComponent>("worker-" + std::to_string(i));
            m->Add<BuildReferenceComponent>("building-" + std::to_string(i % Buildings));
            m->Add<ResourceProcessorLinkComponent>(std::vector<ResourceProcessorEntity*>());
            m->Add<ManufacturerCountAffector>(1.0f);
            m->Set<WaitStartComponent>(true);
            m->Set<Visible>(true);
            m->Set<WorkComponent>(true);
            m->Replace<ActualWorkConfigComponent>(i % 2 ? kitchen : sawmill);
        }
    }
};

void BM_EmptyLocationFrame(benchmark::State& state) {
    Settlement settlement(false);
    for (auto _ : state)
        settlement.world.Frame(FrameSeconds);
}
BENCHMARK(BM_EmptyLocationFrame)->Unit(benchmark::kMicrosecond);

void BM_LocationFrameWithItsEconomy(benchmark::State& state) {
    Settlement settlement(true);
    for (auto _ : state)
        settlement.world.Frame(FrameSeconds);
    state.counters["processors"] = static_cast<double>(settlement.world.c.resourceProcessor.Count());
}
BENCHMARK(BM_LocationFrameWithItsEconomy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
