/*
 * Hands the recipe and temperature table that fit a furnace's level and burn mode to its
 * manufacturers and to the location. Two reactive systems, one for the mode and one for the level,
 * share the IsConfiguredFurnace filter and the static ApplyActualConfig. Each run reads both
 * values from the entity, so the outcome does not depend on which of them changed.
 */
#include "game/ecs/systems/buildings/ApplyActualFurnaceConfigByModeChange.h"

#include <memory>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/buildings/ConfigPart.h"
#include "game/foundation/contracts/FurnaceStateConfig.h"

namespace game {

namespace {

// One empty table, made on first use and shared by all levels without a table of their own.
const std::shared_ptr<const TemperatureConfigSO>& NoTemperatures() {
    static const std::shared_ptr<const TemperatureConfigSO> empty =
        std::make_shared<const TemperatureConfigSO>();
    return empty;
}

} // namespace

ApplyActualFurnaceConfigByModeChange::ApplyActualFurnaceConfigByModeChange(Contexts& contexts)
    : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({BuildingComponentsLookup::Furnace,
                                                               BuildingComponentsLookup::FurnaceBurnMode})}),
      _contexts(contexts) {}

// Covers everything ApplyActualConfig reads unchecked, including a null configuration. The
// triggers guarantee just two of these components each.
bool ApplyActualFurnaceConfigByModeChange::IsConfiguredFurnace(const BuildingEntity& building) {
    return building.Is<FurnaceComponent>() && building.Has<UpgradeLevelComponent>() &&
           building.Has<FurnaceBurnModeComponent>() && building.Has<FurnaceStateConfigComponent>() &&
           building.Get<FurnaceStateConfigComponent>().Value && building.Has<KeyComponent>();
}

void ApplyActualFurnaceConfigByModeChange::ApplyActualConfig(Contexts& contexts, BuildingEntity& entity) {
    const auto& config = entity.Get<FurnaceStateConfigComponent>().Value;
    const int level = entity.Get<UpgradeLevelComponent>().Index;
    const FurnaceMode mode = entity.Get<FurnaceBurnModeComponent>().Value;
    const auto process = ConfigPart(config, config->ActualResourceProcessConfig(level, mode));
    // Leaving before the location is touched keeps the old recipe and old table together, instead
    // of pairing a new table with an old recipe.
    if (!process) return;
    // A furnace without manufacturers passes through this loop with no effect and still sets the
    // table below.
    for (ResourceManufacturerEntity* manufacturer : GetEntitiesWithBuildReference(
             ResourceManufacturerContextOf(contexts), entity.Get<KeyComponent>().Value))
        manufacturer->Replace<ActualWorkConfigComponent>(process);
    LocationEntity* location = LocationContextOf(contexts).GetLocationEntity();
    if (!location) return;
    auto temperatures = ConfigPart(config, config->ActualTemperatureConfig(level));
    // The table is replaced even when the level has none, so the previous level's temperatures do
    // not linger. With two furnaces in one run, the later one's table stays on the location.
    location->Replace<TemperatureConfigComponent>(temperatures ? std::move(temperatures) : NoTemperatures());
}

void ApplyActualFurnaceConfigByModeChange::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* furnace : buildings)
        ApplyActualConfig(_contexts, *furnace);
}

// A furnace with a level but no mode yet is collected here and then filtered out; adding the mode
// later brings it in through the other system.
ApplyActualFurnaceConfigByLevelChange::ApplyActualFurnaceConfigByLevelChange(Contexts& contexts)
    : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({BuildingComponentsLookup::Furnace,
                                                               BuildingComponentsLookup::UpgradeLevel})}),
      _contexts(contexts) {}

void ApplyActualFurnaceConfigByLevelChange::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* furnace : buildings)
        ApplyActualFurnaceConfigByModeChange::ApplyActualConfig(_contexts, *furnace);
}

} // namespace game
