/*
 * Turns a location's configuration into entities in one synchronous pass driven by Start. The
 * location entity comes first and can stop the pass; then come the buffers, and then the buildings
 * with their workers. The later steps find those buildings again by key and add the parts that
 * depend on the kind of building. The steps share no state but the contexts and the configuration,
 * so their order in Start is what makes each lookup succeed. Components mostly hold shared
 * pointers into the configuration instead of copies, which keeps it alive as long as the entities
 * use it.
 */
#include "game/location/startup/LocationContextStartHandler.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/temperature/TemperatureSystems.h"
#include "game/foundation/contracts/FurnaceMode.h"

namespace game {

namespace {

// The location's clock at every start; saved progress moves it on later.
const eng::DateTime StartTime(2023, 1, 1, 9, 0, 0);

// An empty text counts as blank too, because all_of is true for an empty range. The lambda takes
// unsigned char since isspace is undefined for negative char values, which bytes outside ASCII can
// give.
[[nodiscard]] bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A pointer to a part of owner that keeps owner alive; empty when part is null.
template <typename Part, typename Owner>
[[nodiscard]] std::shared_ptr<const Part> PartOf(const std::shared_ptr<Owner>& owner, const Part* part) {
    // Without this test the result would hold a null pointer and still keep owner alive.
    if (!part) return nullptr;
    // The aliasing constructor: the result points at part but shares the reference count of owner,
    // so nothing is copied and part lives as long as the whole object around it.
    return std::shared_ptr<const Part>(owner, part);
}

// The configuration registered for the building, null when it has none.
template <typename Config>
[[nodiscard]] std::shared_ptr<const Config> SharedConfig(const BuildingConfigsById<Config>& configs,
                                                         const std::string& buildingId) {
    // A linear search in which the first entry with the id wins. An entry registered with a null
    // configuration gives null as well, so callers have one case to test.
    for (const auto& [id, config] : configs)
        if (id == buildingId) return config;
    return nullptr;
}

// The configuration that gives the building its title and price: the last present one of
// manufacture, furnace and hostel.
[[nodiscard]] std::shared_ptr<const BaseBuildingConfig> TitleConfig(const BuildingsStateConfig& building) {
    // Tested from the last kind to the first, so the first hit is the one that takes precedence: a
    // building with both a manufacture and a furnace configuration takes its title and price from
    // the furnace.
    if (building.hostelConfig) return building.hostelConfig.Shared();
    if (building.furnaceStateConfig) return building.furnaceStateConfig.Shared();
    if (building.manufactureConfig) return building.manufactureConfig.Shared();
    return nullptr;
}

// The highest level of the configuration's level table; nothing without a table.
void SetMaxLevel(BuildingEntity& building, const BaseBuildingConfig* config) {
    // The cast gives null both for a null config and for one that has no level table, so one test
    // covers both.
    const auto* levels = dynamic_cast<const ILevelBuildingConfig*>(config);
    if (!levels) return;
    int minLevel = 0;
    int maxLevel = 0;
    // GetLevel reports both ends of the table; only the upper one is kept.
    levels->GetLevel(minLevel, maxLevel);
    // Replace and not Add, because a building with several configurations comes here once for
    // each. The last call stands, and with the order in Start that is hostel over furnace over
    // manufacture, the same precedence as in TitleConfig.
    building.Replace<MaxLevelComponent>(maxLevel);
}

// Warns once per temperature table of the furnaces that does not cover the whole day.
void WarnOfTemperatureGaps(const std::string& locationId,
                           const BuildingConfigsById<FurnaceStateConfig>& furnaces) {
    // Keyed by address: a table shared by several states or furnaces is checked once, and its
    // warning names the first state that uses it.
    std::set<const TemperatureConfigSO*> seen;
    for (const auto& [id, furnace] : furnaces) {
        if (!furnace) continue;
        for (const FurnaceStateConfig::LevelUpgradeInfo& state : furnace->upgrades) {
            const TemperatureConfigSO* table = state.temperatures.Get();
            // The null test comes first, so a state without a table is passed over and never
            // enters the set.
            if (!table || !seen.insert(table).second) continue;
            const std::vector<MinuteRange> gaps = UncoveredMinutes(*table);
            if (!gaps.empty())
                eng::Log::Warning(LocationContextStartHandler::TemperatureGapWarning, locationId,
                                  state.stateKey, FormatMinuteRanges(gaps));
        }
    }
}

// Makes one hidden entity per key, tied to its building by id and not by pointer. Keys are not
// compared, so a key listed twice gives two entities.
void CreateThings(ThingContext& things, const std::string& buildingId, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        ThingEntity* thing = things.CreateEntity();
        thing->Add<BuildReferenceComponent>(buildingId);
        thing->Add<KeyComponent>(key);
        thing->Set<Visible>(false);
    }
}

} // namespace

void LocationContextStartHandler::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                            std::shared_ptr<const LocationConfig> config,
                                            std::shared_ptr<IEnergyProvider> energyProvider,
                                            std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildings,
                                            std::shared_ptr<const StatusesContainer> statuses,
                                            eng::di::Container& container) {
    // Only stores what it is given; no entity is made before Start.
    _ecsContext = std::move(ecsContext);
    _config = std::move(config);
    _energyProvider = std::move(energyProvider);
    _activeBuildings = std::move(activeBuildings);
    _statuses = std::move(statuses);
    // Held as a plain address without ownership: the container must still exist when Start uses
    // it.
    _container = &container;
}

void LocationContextStartHandler::Start() {
    if (!_container || !_ecsContext || !_config) {
        eng::Log::Error(NotInjectedError);
        return;
    }
    _initialState = _container->Instantiate<InitalLocationStateInstaller>();
    Contexts& contexts = _ecsContext->Contexts();
    // On false the location entity already exists, but Fill is not reached, so the first-visit
    // marker stays as it was and a later start can still grant the initial counts.
    if (!CreateLocation(contexts)) return;
    CreateBuffers(contexts);
    const BuildingsConfig& buildings = *_config->BuildingConfig(); // present: CreateLocation checked it
    // Must precede the steps below: they look buildings up by key and skip those they do not find,
    // and SetUpFurnaces also needs the workers made here.
    CreateBuildings(contexts, buildings);
    SetUpManufactures(contexts, buildings);
    SetUpFurnaces(contexts, buildings);
    SetUpHostels(contexts, buildings);
    SetUpKitchens(contexts, buildings);
    SetTitlesAndPurchaseData(contexts, buildings);
    // Last, and in any case after CreateBuffers: Fill looks the buffers up by key and replaces
    // their zero. An initial count of 50 turns 0.0 into 50.0.
    _initialState->Fill();
}

bool LocationContextStartHandler::CreateLocation(Contexts& contexts) const {
    const LocationConfig& config = *_config;
    LocationEntity* location = contexts.location.CreateEntity();
    location->Set<LocationComponent>(true);
    location->Add<KeyComponent>(config.LocationId());
    location->Add<BuildingConfigsComponent>(config.locationState.Shared());
    location->Add<MainScheduleConfigComponent>(config.mainScheduleConfig.Shared());

    const BuildingsConfig* buildings = config.BuildingConfig();
    // A missing buildings configuration becomes an empty list, so the count test below catches it
    // together with a location that has no furnace. Start relies on this when it dereferences the
    // configuration.
    const BuildingConfigsById<FurnaceStateConfig> furnaces =
        buildings ? buildings->FurnaceConfigs() : BuildingConfigsById<FurnaceStateConfig>();
    if (furnaces.Count() == 0) {
        eng::Log::Error(NoFurnaceError, config.LocationId());
        return false;
    }
    const std::shared_ptr<const FurnaceStateConfig>& firstFurnace = furnaces.begin()->second;
    // The table is part of the furnace configuration, so PartOf ties its lifetime to that object.
    location->Add<TemperatureConfigComponent>(PartOf(firstFurnace, firstFurnace->ActualTemperatureConfig(0)));
    WarnOfTemperatureGaps(config.LocationId(), furnaces);

    // A missing time configuration is not fatal: the entity then has no day duration and no
    // lights, and the start-up goes on.
    if (const LocationTimeConfig* time = config.LocationTimeConfig()) {
        location->Add<DayDurationComponent>(time->DayDuration());
        std::map<std::string, std::shared_ptr<const LightConfig>> lights;
        // emplace leaves an existing key alone. Lights keyed a, b, a give two entries and one
        // error line, and a keeps its first configuration.
        for (const LightConfig& light : time->LightConfigs())
            if (!lights.emplace(light.lightKey, PartOf(config.locationTimeConfigSo.Shared(), &light)).second)
                eng::Log::Error(DuplicateLightError, config.LocationId(), light.lightKey);
        location->Add<LocationLightConfigsComponent>(std::move(lights));
    } else {
        eng::Log::Error(NoTimeConfigError, config.LocationId());
    }
    // Set outside the branch above, so the location has a clock even without a time configuration.
    location->Add<CurrentTimeComponent>(StartTime);
    location->Set<TickTimeComponent>(true);
    location->Add<LocationEnergyProviderComponent>(_energyProvider);
    // The entity gets its own copy of the queue, so changes to it do not reach the shared
    // configuration.
    location->Add<WorkQueueComponent>(std::vector<std::string>(config.WorkQueue()));
    location->Add<LocationAvailableStatusesComponent>(_statuses);
    return true;
}

void LocationContextStartHandler::CreateBuffers(Contexts& contexts) const {
    const ResourcesBufferContainer* container = _config->ResourcesBufferContainer();
    // The start-up goes on without buffers; Fill then logs an error for each initial count, as it
    // finds no buffer to put it in.
    if (!container) {
        eng::Log::Error(NoBuffersError, _config->LocationId());
        return;
    }
    for (const BufferResourceInfo& info : container->items) {
        ResourcesBufferEntity* buffer = contexts.resourcesBuffer.CreateEntity();
        buffer->Add<ResourcesBufferKey>(info.key);
        buffer->Add<ResourceKeyComponent>(info.resourceKey);
        // A buffer without a limit gets neither of the two components, so readers must test for
        // them before using a maximum.
        if (info.hasMaxValue) {
            buffer->Add<MaxResourcesCountComponent>(info.maxValue);
            buffer->Add<TooMaxResourcesCountComponent>(info.tooMaxValue);
        }
        // Each buffer has a count from the moment it is made, even one that the initial counts do
        // not name.
        buffer->Add<ResourcesCountComponent>(0.0);
    }
}

void LocationContextStartHandler::CreateBuildings(Contexts& contexts,
                                                  const BuildingsConfig& buildings) const {
    for (const BuildingsStateConfig& config : buildings.Buildings()) {
        BuildingEntity* building = contexts.building.CreateEntity();
        building->Add<KeyComponent>(config.BuildingId());
        building->Add<BuildingIndexComponent>(config.Index());
        // A building with a blank board id gets no board key and is not reported to the active
        // buildings, so no blank key gets in there.
        if (!IsBlank(config.BoardId())) {
            building->Add<BoardKeyComponent>(config.BoardId());
            _activeBuildings->AddKey(config.BoardId());
        }
        building->Set<Visible>(config.OpenByDefault());
        building->Set<HideOrdersOnMaxLevel>(config.HideOrdersOnMaxLevel());
        building->Add<UpgradeLevelComponent>(config.DefaultLevel());
        building->Add<FreePowerCountComponent>(0);
        // Workers are made along with their building, before any SetUp step runs.
        CreateManufacturers(contexts, config);
    }
}

void LocationContextStartHandler::CreateManufacturers(Contexts& contexts,
                                                      const BuildingsStateConfig& building) const {
    ResourceManufacturerContext& manufacturers = contexts.resourceManufacturer;
    for (const BaseBuildingConfig* config : building.BaseConfigs()) {
        for (const std::string& workerId : config->WorkerIds()) {
            // The lookup covers all workers made so far, not just those of this building. If
            // buildings A and B both list worker w1, it stays with A, and B gets an error line and
            // no such worker.
            if (GetEntityWithKey(manufacturers, workerId)) {
                eng::Log::Error(DuplicateWorkerError + workerId);
                continue;
            }
            ResourceManufacturerEntity* manufacturer = manufacturers.CreateEntity();
            manufacturer->Add<KeyComponent>(workerId);
            manufacturer->Add<BuildReferenceComponent>(building.BuildingId());
            manufacturer->Add<ResourceProcessorLinkComponent>(std::vector<ResourceProcessorEntity*>());
            manufacturer->Add<ManufacturerCountAffector>(1.0f);
            manufacturer->Add<ManufacturerTimeAffector>(1.0f);
            // Every worker starts idle; SetUpFurnaces later switches those of the furnaces to
            // work.
            manufacturer->Set<WaitStartComponent>(true);
            manufacturer->Set<WorkComponent>(false);
        }
    }
}

void LocationContextStartHandler::SetUpManufactures(Contexts& contexts, const BuildingsConfig& buildings) {
    for (const auto& [buildingId, config] : buildings.ManufactureConfigs()) {
        BuildingEntity* building = GetEntityWithKey(contexts.building, buildingId);
        // A configuration whose id matches no building entity is passed over without a log line.
        if (!building) continue;
        building->Add<SimpleManufactureConfigComponent>(config);
        SetMaxLevel(*building, config.get());
        CreateThings(contexts.thing, buildingId, config->Things());
    }
}

void LocationContextStartHandler::SetUpFurnaces(Contexts& contexts, const BuildingsConfig& buildings) {
    const BuildingConfigsById<FurnaceStateConfig> configs = buildings.FurnaceConfigs();
    for (const std::string& buildingId : buildings.Furnaces()) {
        BuildingEntity* building = GetEntityWithKey(contexts.building, buildingId);
        // The list of furnace ids and the configurations are separate sources; a building is set
        // up only when it has an entity and a configuration.
        const std::shared_ptr<const FurnaceStateConfig> config = SharedConfig(configs, buildingId);
        if (!building || !config) continue;
        SetMaxLevel(*building, config.get());
        building->Set<FurnaceComponent>(true);
        building->Add<FurnaceStateConfigComponent>(config);
        building->Add<ActualBurnModeComponent>(FurnaceMode::None);
        building->Add<FurnaceBurnModeComponent>(FurnaceMode::None);
        // The furnace is tended from the start.
        for (ResourceManufacturerEntity* worker :
             GetEntitiesWithBuildReference(contexts.resourceManufacturer, buildingId)) {
            // Overrides the idle state from CreateManufacturers. The workers are found by their
            // building id, so one refused there as a duplicate is not among them.
            worker->Set<Visible>(true);
            worker->Set<WorkComponent>(true);
            worker->Add<WorkTimeEffectivityComponent>(1.0f);
        }
    }
}

void LocationContextStartHandler::SetUpHostels(Contexts& contexts, const BuildingsConfig& buildings) {
    for (const auto& [buildingId, config] : buildings.HostelConfigs()) {
        BuildingEntity* building = GetEntityWithKey(contexts.building, buildingId);
        if (!building) continue;
        building->Set<HostelComponent>(true);
        building->Add<SimpleHostelConfigComponent>(config);
        // A blank reference leaves the component out, so its presence means that a building is
        // named.
        if (!IsBlank(config->InitialBuildingRef()))
            building->Add<BuildingOrderReferenceComponent>(config->InitialBuildingRef());
        SetMaxLevel(*building, config.get());
        for (const std::string& bedKey : config->beds) {
            BedEntity* bed = contexts.bed.CreateEntity();
            bed->Add<BuildReferenceComponent>(buildingId);
            bed->Add<KeyComponent>(bedKey);
            bed->Set<Visible>(false);
        }
        CreateThings(contexts.thing, buildingId, config->Things());
    }
}

void LocationContextStartHandler::SetUpKitchens(Contexts& contexts, const BuildingsConfig& buildings) {
    for (const auto& [buildingId, config] : buildings.KitchenConfigs()) {
        for (const std::string& sitPlace : config->SitPlaces()) {
            // Sit places are things like those of CreateThings, told apart by FreePlaceComponent.
            // They refer to the building by id alone, so no building entity is looked up.
            ThingEntity* thing = contexts.thing.CreateEntity();
            thing->Add<KeyComponent>(sitPlace);
            thing->Add<BuildReferenceComponent>(buildingId);
            thing->Set<Visible>(false);
            thing->Set<FreePlaceComponent>(true);
        }
    }
}

void LocationContextStartHandler::SetTitlesAndPurchaseData(Contexts& contexts,
                                                           const BuildingsConfig& buildings) {
    for (const BuildingsStateConfig& config : buildings.Buildings()) {
        BuildingEntity* building = GetEntityWithKey(contexts.building, config.BuildingId());
        const std::shared_ptr<const BaseBuildingConfig> titled = TitleConfig(config);
        // A building with none of the three configurations, such as one that has only a kitchen,
        // gets neither title nor price.
        if (!building || !titled) continue;
        if (const auto* title = dynamic_cast<const ITitleConfig*>(titled.get()))
            building->Add<TitleComponent>(title->Title());
        // Only a price above zero is attached: a count of 0 leaves the component out, a count of
        // 250 adds it. It points into the configuration, which PartOf keeps alive after titled
        // goes out of scope.
        if (titled->PurchaseData().resourceCount > 0)
            building->Add<PurchaseDataComponent>(PartOf(titled, &titled->PurchaseData()));
    }
}

} // namespace game
