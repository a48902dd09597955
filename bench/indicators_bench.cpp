// The world indicators' pass over a large settlement: 200 buildings with their level and order marks,
// 500 colonists with their status marks (a third eating, with the satiety bar), and 500 workplaces
// with their progress marks, all on screen, beside the same settlement's frame without indicators
// and an empty location frame. The goal for the indicator pass is at most 1 ms a frame above the
// frame without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Rounds.h"
#include "engine/json/Serializer.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/scenes/StartupContent.h"
#include "game/ui/indicators/world/BuildingInformationUIController.h"
#include "game/ui/indicators/world/ColonistStatusesController.h"
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"
#include "game/ui/indicators/world/ManufactureProgressUIController.h"
#include "game/ui/indicators/world/ResourceProcessorsProvider.h"
#include "game/ui/popups/PopupTemplates.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"

namespace {

using namespace game;

// These three counts size the settlement and the marks counter alike, so a change here shifts both
// together.
constexpr int Buildings = 200;
constexpr int Colonists = 500;
constexpr int Workplaces = 500;

// Stands in for a full colonist view and answers only where its marks hang. The anchor is not
// owned: it is the transform of a scene object, which has to outlive this view.
class Colonist final : public IColonist {
public:
    explicit Colonist(eng::Transform& anchor) : _anchor(&anchor) {}
    [[nodiscard]] eng::Transform* GetStatusIndicatorsPositions() const override { return _anchor; }

private:
    eng::Transform* _anchor;
};

class Workplace final : public IManufactureView {
public:
    explicit Workplace(eng::Transform& anchor) : _anchor(&anchor) {}
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsVisible() override { return _visible; }
    [[nodiscard]] eng::Transform* IndicatorTransform() const override { return _anchor; }

private:
    eng::Transform* _anchor;
    // Starts true and nothing in this benchmark changes it, so no workplace is hidden while frames
    // are timed.
    eng::rx::ReactiveProperty<bool> _visible{true};
};

// A point of the game screen, spread over the whole of it.
eng::Vector3 At(int i, int count) {
    // 37 and 1000 share no factor, so x repeats only after 1000 indices and no two of 500
    // colonists get the same column. For i = 30, 1110 % 1000 + 40 gives 150; the range is 40 to
    // 1039.
    const float x = static_cast<float>((i * 37) % 1000) + 40;
    // Multiplying as floats keeps the fraction that integer division would drop: i = 100 of 200
    // gives 950. As i stays below count, y runs from 100 to just under 1800.
    const float y = 100 + 1700 * static_cast<float>(i) / static_cast<float>(count);
    return {x, y, static_cast<float>(i % 7)};
}

// The world the three benchmarks share, with two switches for what goes into it. Members are
// destroyed in reverse order, so the views and the provider are released before the world whose
// scene holds their anchors.
struct Settlement {
    test::IndicatorWorld w;
    std::shared_ptr<ResourceProcessorsProvider> processors;
    std::vector<std::shared_ptr<IColonist>> colonists;
    std::vector<std::shared_ptr<IManufactureView>> workplaces;

    // The provider is initialised and bound first, so it is in place before entities are created
    // and before controllers are added. The controllers come last and meet a settlement that is
    // already full.
    Settlement(bool populated, bool indicators) {
        RegisterIcons();
        w.features->Set(FeatureType::Orders_MainScreen, true);
        w.features->Set(FeatureType::BuildingLevel_MainScreen, true);
        processors = std::make_shared<ResourceProcessorsProvider>(w.world.ecs, w.world.readyManufactures);
        processors->Initialize();
        w.world.Bind<ResourceProcessorsProvider, IResourceProcessorsProvider>(processors);
        if (populated) Populate();
        if (indicators) {
            w.Add<BuildingInformationUIController>(WorldIndicatorTemplates::BuildingLevel);
            w.Add<LocationOrderIndicatorUIController>(WorldIndicatorTemplates::Order);
            w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
            w.Add<ManufactureProgressUIController>(WorldIndicatorTemplates::ManufactureProgress);
        }
        // These frames run in all three variants and before the timed loop, so first-time work
        // stays out of the figures.
        for (int i = 0; i < 3; ++i) // the marks made
            w.Frame();
    }
    // A destructor body runs before the members go, so the provider is disposed while the world it
    // was built on still exists.
    ~Settlement() { processors->Dispose(); }

    // The resources' icons that the progress marks show, registered as the game registers them.
    void RegisterIcons() {
        // When the icon config does not load, registration is skipped and the benchmark still
        // runs.
        if (const auto icons =
                ConfigLoader::Load<RewardIconsProvider>(*w.assets, StartupContent::RewardIconsAddress))
            PopupTemplates::RegisterIcons(*icons);
    }

    void Populate() {
        Contexts& c = w.world.c;
        w.world.Location()->Replace<Temperature>(-31.0f);
        for (int i = 0; i < Buildings; ++i) {
            // The building and its order share this key, which ties order-7 to building-7.
            const std::string key = "building-" + std::to_string(i);
            BuildingEntity& building = w.Building(key, At(i, Buildings));
            building.Replace<UpgradeLevelComponent>(i % 4);
            w.tasks->AddOrder("order-" + std::to_string(i), key, {"wood_1", "wood_2"});
        }
        for (int i = 0; i < Colonists; ++i) {
            ColonistsEntity* colonist = c.colonists.CreateEntity();
            // The stats and status entities are separate and find their colonist through this id
            // alone.
            const int64_t id = colonist->Get<IdComponent>().Value;
            eng::GameObject& anchor = w.world.scene.Root("Colonist");
            anchor.transform().SetPosition(At(i, Colonists));
            colonists.push_back(std::make_shared<Colonist>(anchor.transform()));
            colonist->Replace<ColonistComponent>(colonists.back());
            ColonistsStatsEntity* stats = c.colonistsStats.CreateEntity();
            stats->Add<LinkedColonistIdComponent>(id);
            // Satiety cycles through 0.0 to 0.9. The cast comes before the division, so i = 7
            // gives 0.7 and not 0.
            stats->Add<SatietyComponent>(static_cast<float>(i % 10) / 10);
            ColonistsStatusEntity* status = c.colonistsStatus.CreateEntity();
            status->Add<LinkedColonistIdComponent>(id);
            // True for i = 0, 3, 6 up to 498, which is 167 of the 500 colonists.
            status->Set<EatingStatusComponent>(i % 3 == 0);
        }
        for (int i = 0; i < Workplaces; ++i) {
            ResourceManufacturerEntity* manufacturer = c.resourceManufacturer.CreateEntity();
            const int64_t id = manufacturer->Get<IdComponent>().Value;
            manufacturer->Add<KeyComponent>("worker-" + std::to_string(i));
            eng::GameObject& anchor = w.world.scene.Root("Workplace");
            anchor.transform().SetPosition(At(i, Workplaces));
            workplaces.push_back(std::make_shared<Workplace>(anchor.transform()));
            manufacturer->Replace<ManufactureView>(workplaces.back());
            ResourceProcessorEntity* processor = c.resourceProcessor.CreateEntity();
            // The processor points at its workplace by the manufacturer's id, the same id that is
            // marked as ready below.
            processor->Add<ManufacturerSourceComponent>(id);
            processor->Add<ResourceOutComponent>(std::string(i % 2 ? "gr_wood" : "gr_food"));
            // Progress cycles through 0, 0.2, 0.4, 0.6 and 0.8, so the marks show different fills
            // and none reaches 1.
            processor->Add<ReadyFactorComponent>(static_cast<float>(i % 5) / 5);
            w.world.readyManufactures->MarkAsReady(id);
        }
    }
};

// The floor for the other two: the provider, features and icons are set up here too, but there are
// no entities from Populate and no controllers.
void BM_EmptyLocationFrame(benchmark::State& state) {
    Settlement settlement(false, false);
    for (auto _ : state)
        settlement.w.Frame();
}
BENCHMARK(BM_EmptyLocationFrame)->Unit(benchmark::kMicrosecond);

// Subtract this time from that of the frame with indicators to get the cost of the indicator pass
// alone.
void BM_SettlementFrameWithoutIndicators(benchmark::State& state) {
    Settlement settlement(true, false);
    for (auto _ : state)
        settlement.w.Frame();
}
BENCHMARK(BM_SettlementFrameWithoutIndicators)->Unit(benchmark::kMicrosecond);

void BM_SettlementFrameWithIndicators(benchmark::State& state) {
    Settlement settlement(true, true);
    for (auto _ : state)
        settlement.w.Frame();
    // Worked out from the constants, not counted in the scene: two marks for each building and one
    // for each colonist and workplace, 400 + 500 + 500 = 1400.
    state.counters["marks"] = static_cast<double>(Buildings * 2 + Colonists + Workplaces);
}
BENCHMARK(BM_SettlementFrameWithIndicators)->Unit(benchmark::kMicrosecond);

} // namespace

BENCH_MAIN_WITH_RATIOS();
