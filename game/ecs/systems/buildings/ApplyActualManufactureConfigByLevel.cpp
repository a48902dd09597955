/*
 * Reacts to a building's level or configuration and passes the matching recipe on to the
 * manufacturers that refer to the building by its key. Filter guarantees the components Execute
 * reads, and Execute handles each building on its own.
 */
#include "game/ecs/systems/buildings/ApplyActualManufactureConfigByLevel.h"

#include <memory>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/buildings/ConfigPart.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"

namespace game {

ApplyActualManufactureConfigByLevel::ApplyActualManufactureConfigByLevel(Contexts& contexts)
    : GroupReactiveSystem(BuildingContextOf(contexts),
                          {AllOf({BuildingComponentsLookup::SimpleManufactureConfig,
                                  BuildingComponentsLookup::UpgradeLevel})}),
      _contexts(contexts) {}

// The trigger does not cover the key or a null configuration pointer, yet Execute uses both
// unchecked.
bool ApplyActualManufactureConfigByLevel::Filter(BuildingEntity& building) {
    return building.Has<UpgradeLevelComponent>() && building.Has<SimpleManufactureConfigComponent>() &&
           building.Get<SimpleManufactureConfigComponent>().Value && building.Has<KeyComponent>();
}

void ApplyActualManufactureConfigByLevel::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings) {
        const auto& config = building->Get<SimpleManufactureConfigComponent>().Value;
        // The result shares ownership with the configuration, so the recipe stays valid in a
        // manufacturer even after the building gives its configuration up.
        const auto process = ConfigPart(
            config, config->ActualResourceProcessConfig(building->Get<UpgradeLevelComponent>().Index));
        // Skips this building alone; its manufacturers keep their present recipe and the remaining
        // buildings are still handled.
        if (!process) continue;
        for (ResourceManufacturerEntity* manufacturer : GetEntitiesWithBuildReference(
                 ResourceManufacturerContextOf(_contexts), building->Get<KeyComponent>().Value))
            manufacturer->Replace<ActualWorkConfigComponent>(process);
    }
}

} // namespace game
