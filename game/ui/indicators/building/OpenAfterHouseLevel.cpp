/*
 * Lets a building be bought once another building, found by key, has reached a given level, and
 * switches the disable root to match at each check.
 */
#include "game/ui/indicators/building/OpenAfterHouseLevel.h"

#include "engine/scene/GameObject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

void OpenAfterHouseLevel::Construct(std::shared_ptr<IAllowToBuyBuildingsHandle> allowToBuyBuildingsHandle,
                                    std::shared_ptr<IEcsContext> ecsContext) {
    // Stored before the base call, so a check made during that call would already find the
    // context.
    _ecsContext = std::move(ecsContext);
    CanBuyBuildHandler::Construct(std::move(allowToBuyBuildingsHandle));
}

bool OpenAfterHouseLevel::CheckAvailable() {
    const BuildingEntity* previous =
        _ecsContext ? GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), previousBuildingKey)
                    : nullptr;
    // A missing building or one without an upgrade level counts as too low. The bound is
    // inclusive: neededLevel 2 passes at Index 2.
    const bool available = previous && previous->Has<UpgradeLevelComponent>() &&
                           previous->Get<UpgradeLevelComponent>().Index >= neededLevel;
    if (eng::GameObject* root = disableRoot.Get(); root && root->ActiveSelf() != available)
        root->SetActive(available);
    return available;
}

} // namespace game
