/*
 * Hands a building's power requirement over to the processor that targets it. The base class
 * collects processors by TargetBuildingKey, and Execute looks each building up by that key. The
 * requirement is then written into the processor's UpgradeSpending before it is taken off the
 * building.
 */
#include "game/ecs/systems/upgrades/InitializeUpgradeRequestSystem.h"

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

InitializeUpgradeRequestSystem::InitializeUpgradeRequestSystem(Contexts& contexts)
    : CustomReactiveSystem(UpgradeProcessorContextOf(contexts),
                           UpgradeProcessorComponentsLookup::TargetBuildingKey),
      _contexts(contexts) {}

void InitializeUpgradeRequestSystem::Execute(const std::vector<UpgradeProcessorEntity*>& processors) {
    for (UpgradeProcessorEntity* processor : processors) {
        BuildingEntity* building =
            GetEntityWithKey(BuildingContextOf(_contexts), processor->Get<TargetBuildingKey>().Value);
        // A building whose requirement was already taken is skipped too, so the UpgradeSpending of
        // its processor is not overwritten.
        if (!building || !building->Has<UpgradeByPowerComponent>()) continue;
        // Replace rewrites the whole component, so power already recorded as spent has to be
        // carried over.
        const int spent = processor->Has<UpgradeSpendingComponent>()
                              ? processor->Get<UpgradeSpendingComponent>().SpentPower
                              : 0;
        processor->Replace<UpgradeSpendingComponent>(spent, true,
                                                     building->Get<UpgradeByPowerComponent>().Value);
        // Must follow the Replace above, which still reads the value from the building.
        building->Remove<UpgradeByPowerComponent>();
    }
}

} // namespace game
