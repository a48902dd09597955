/*
 * Finds the first building in list order that is a furnace, reads its level and burn mode from its
 * building entity, and looks up the process configured for that pair. The process gives one input
 * and one output record. Nothing is cached, so each call reflects the entity's state at that
 * moment.
 */
#include "game/location/buildings/ActualFurnaceResourceCalculator.h"

#include <utility>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

ActualFurnaceResourceCalculator::ActualFurnaceResourceCalculator(std::shared_ptr<IEcsContext> ecsContext,
                                                                 std::shared_ptr<const LocationConfig> config)
    : _ecsContext(std::move(ecsContext)), _config(std::move(config)) {}

FurnaceResourcesByState ActualFurnaceResourceCalculator::Calulate() const {
    FurnaceResourcesByState result;
    const BuildingsConfig* buildings = _config ? _config->BuildingConfig() : nullptr;
    if (!buildings || !_ecsContext) return result;
    // The first furnace in the building list's order.
    const std::set<std::string> furnaces = buildings->Furnaces();
    const BuildingsStateConfig* first = nullptr;
    for (const BuildingsStateConfig& building : buildings->Buildings())
        if (furnaces.contains(building.BuildingId())) {
            first = &building;
            break;
        }
    // Only this first furnace counts: if its entity or its config is missing, the result stays
    // empty and no later furnace is tried.
    if (!first) return result;
    const BuildingEntity* entity =
        GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), first->BuildingId());
    if (!entity) return result;
    const auto configs = buildings->FurnaceConfigs();
    const FurnaceStateConfig* furnace = configs.Find(first->BuildingId());
    if (!furnace) return result;
    // An entity without these components reads as level index 0 and mode None.
    const int level = entity->Has<UpgradeLevelComponent>() ? entity->Get<UpgradeLevelComponent>().Index : 0;
    const FurnaceMode mode = entity->Has<ActualBurnModeComponent>()
                                 ? entity->Get<ActualBurnModeComponent>().Value
                                 : FurnaceMode::None;
    const ActualResourceProcessConfig* process = furnace->ActualResourceProcessConfig(level, mode);
    if (!process) return result;
    // Just the front entry of each list is reported, and either side can be empty on its own.
    result.InResource = ResourceUpgradeInfo::FirstNeeded(*process);
    result.OutResource = ResourceUpgradeInfo::FirstOut(*process);
    return result;
}

} // namespace game
