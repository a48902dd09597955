#pragma once
// Gives every manufacturer of a manufacture building the recipe of the building's level: when the
// building's SimpleManufactureConfig or UpgradeLevel is added or replaced while both are present,
// the level's recipe (ActualResourceProcessConfig(level)) replaces the ActualWorkConfig of every
// manufacturer of the building, visible or not. A level without a recipe changes nothing (the
// configuration logs why).
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class ApplyActualManufactureConfigByLevel final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ApplyActualManufactureConfigByLevel(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(BuildingEntity& building) override;
    void Execute(const std::vector<BuildingEntity*>& buildings) override;

private:
    Contexts& _contexts;
};

} // namespace game
