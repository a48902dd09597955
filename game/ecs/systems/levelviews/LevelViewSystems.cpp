/*
 * Pushes levels out of the building entities to their level handlers and to the stored board
 * configurations.
 */
#include "game/ecs/systems/levelviews/LevelViewSystems.h"

#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

void ApplyLevelFeature::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings) {
        // Filter lets through only buildings with both components, so both can be read unchecked.
        const int level = building->Get<UpgradeLevelComponent>().Index;
        if (const auto& handler = building->Get<LevelHandlerComponent>().Value)
            handler->Level().SetValue(level);
        // Reached with a null handler too, so the board gets its level either way; a missing board
        // key or service ends the work for this building only.
        if (!building->Has<BoardKeyComponent>() || !_boardService) continue;
        const auto board = _boardService->LoadBoard(building->Get<BoardKeyComponent>().Key);
        if (!board || !board->Value()) continue;
        std::shared_ptr<BoardConfigSerializable> copy = board->Value()->ToSerializable();
        copy->Level = level;
        _boardService->UpdateBoard(std::move(copy));
    }
}

void ApplyMaxLevelFeature::Execute(const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings)
        if (const auto& handler = building->Get<LevelHandlerComponent>().Value)
            handler->MaxLevel().SetValue(building->Get<MaxLevelComponent>().Index);
}

} // namespace game
