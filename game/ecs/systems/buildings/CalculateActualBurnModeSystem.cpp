/*
 * Polls the furnaces each frame and publishes a burn mode when it differs from the one last
 * published. ActualBurnMode on the furnace serves as the memory for that comparison.
 */
#include "game/ecs/systems/buildings/CalculateActualBurnModeSystem.h"

#include <utility>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"

namespace game {

CalculateActualBurnModeSystem::CalculateActualBurnModeSystem(Contexts& contexts)
    : _contexts(contexts),
      _furnaces(BuildingContextOf(contexts).GetGroup(BuildingMatcher::AllOf(
          {BuildingComponentsLookup::Furnace, BuildingComponentsLookup::FurnaceBurnMode}))) {}

void CalculateActualBurnModeSystem::Construct(std::shared_ptr<IFurnaceModeProvider> furnaceModeProvider) {
    _furnaceModeProvider = std::move(furnaceModeProvider);
}

void CalculateActualBurnModeSystem::Execute() {
    _furnaces.GetEntities(Buffer);
    for (BuildingEntity* furnace : Buffer) {
        const FurnaceMode chosen = furnace->Get<FurnaceBurnModeComponent>().Value;
        // A missing actual mode counts as different, so a furnace's first pass publishes even
        // FurnaceMode::None.
        if (furnace->Has<ActualBurnModeComponent>() &&
            furnace->Get<ActualBurnModeComponent>().Value == chosen)
            continue;
        furnace->Replace<ActualBurnModeComponent>(chosen);
        // The provider is null until Construct has run; a change met before that is not handed
        // over later, as the modes already agree.
        if (_furnaceModeProvider && furnace->Has<KeyComponent>())
            _furnaceModeProvider->ApplyState(furnace->Get<KeyComponent>().Value, chosen);
        // With several changed furnaces, the location ends up with the last one's mode.
        if (LocationEntity* location = LocationContextOf(_contexts).GetLocationEntity())
            location->Replace<ActualBurnModeComponent>(chosen);
    }
}

} // namespace game
