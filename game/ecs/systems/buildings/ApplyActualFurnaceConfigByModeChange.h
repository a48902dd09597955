#pragma once
// The furnace's recipe and temperature table follow its level and chosen burn mode.
//
// ApplyActualConfig(contexts, furnace): the recipe of the furnace's level for its chosen mode
// (FurnaceStateConfig.ActualResourceProcessConfig(level, mode): None the disabled state, Mode1 and
// Mode2 their own) replaces the ActualWorkConfig of every manufacturer of the furnace, and the
// level's temperature table (ActualTemperatureConfig(level), empty when the level gives none)
// replaces the location's TemperatureConfig. A level or mode without a recipe changes nothing, the
// table included (the configuration logs why).
//
// ApplyActualFurnaceConfigByModeChange runs it for furnaces whose FurnaceBurnMode is added or
// replaced (a replace with the same mode counts); ApplyActualFurnaceConfigByLevelChange for
// furnaces whose UpgradeLevel is. Both keep furnaces with a level, a chosen mode and a configuration.
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class ApplyActualFurnaceConfigByModeChange final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ApplyActualFurnaceConfigByModeChange(Contexts& contexts);

    static void ApplyActualConfig(Contexts& contexts, BuildingEntity& entity);
    [[nodiscard]] static bool IsConfiguredFurnace(const BuildingEntity& building);

protected:
    [[nodiscard]] bool Filter(BuildingEntity& building) override { return IsConfiguredFurnace(building); }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;

private:
    Contexts& _contexts;
};

class ApplyActualFurnaceConfigByLevelChange final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ApplyActualFurnaceConfigByLevelChange(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(BuildingEntity& building) override {
        return ApplyActualFurnaceConfigByModeChange::IsConfiguredFurnace(building);
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;

private:
    Contexts& _contexts;
};

} // namespace game
