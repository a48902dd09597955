/*
 * Adds to the free power stored on the building's entity, which is found by the key of an
 * identifier looked up through this object's parents. The reactive power value is not touched
 * here, so it does not move until the simulation writes it.
 */
#include "game/location/buildings/LocationBuildingPowerHandler.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {

void LocationBuildingPowerHandler::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    _ecsContext = std::move(ecsContext);
}

void LocationBuildingPowerHandler::GivePower(int count) {
    const auto* identifier = gameObject().GetComponentInParent<GameObjectIdentifier>(true);
    if (!identifier || !_ecsContext) return;
    BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), identifier->Key());
    if (!building) return;
    // A missing component counts as 0: GivePower(5) then writes 5, and a following GivePower(3)
    // writes 8.
    const int current =
        building->Has<FreePowerCountComponent>() ? building->Get<FreePowerCountComponent>().Value : 0;
    building->Replace<FreePowerCountComponent>(current + count);
}

} // namespace game
