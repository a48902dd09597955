#pragma once
// A building's level and maximum level reach its level handler (the interface's level display and
// upgrade offer), and its level reaches its merge board:
//   ApplyLevelFeature     UpgradeLevel or LevelHandler added or replaced while both are present: the
//                         handler's Level; with a board key, the board's read model is copied with
//                         the building's level and handed back to the board service (which saves
//                         it); a board the service does not know is skipped. When several buildings
//                         of a board are handled, the one handled last gives the board its level.
//   ApplyMaxLevelFeature  MaxLevel or LevelHandler: the handler's MaxLevel.
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "game/board/model/IBoardService.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class ApplyLevelFeature final : public GroupReactiveSystem<BuildingEntity> {
public:
    using InjectMethod = eng::di::Deps<IBoardService>;

    explicit ApplyLevelFeature(Contexts& contexts)
        : GroupReactiveSystem(
              BuildingContextOf(contexts),
              {AllOf({BuildingComponentsLookup::UpgradeLevel, BuildingComponentsLookup::LevelHandler})}) {}
    void Construct(std::shared_ptr<IBoardService> boardService) { _boardService = std::move(boardService); }

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Has<UpgradeLevelComponent>() && b.Has<LevelHandlerComponent>();
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;

private:
    std::shared_ptr<IBoardService> _boardService;
};

class ApplyMaxLevelFeature final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ApplyMaxLevelFeature(Contexts& contexts)
        : GroupReactiveSystem(
              BuildingContextOf(contexts),
              {AllOf({BuildingComponentsLookup::MaxLevel, BuildingComponentsLookup::LevelHandler})}) {}

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Has<MaxLevelComponent>() && b.Has<LevelHandlerComponent>();
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

} // namespace game
