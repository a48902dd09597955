#pragma once
// The price of a building's next level: when its UpgradeLevel or its configuration component
// TConfig is added or replaced while both are present, the upgradeInfo of the level's entry
// (GetLevelConfig(level)) is copied into a new BuyData held by UpgradeDataComponent - never the
// configuration's own object. A level without an entry keeps the price it had (the configuration
// logs the missing entry). One system per kind of configured building: furnace, hostel, manufacture.
#include <memory>
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/foundation/contracts/FurnaceStateConfig.h"
#include "game/foundation/contracts/SimpleHostelConfig.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"

namespace game {

template <class TConfig> class SetBuildingUpgradeCostSystem : public GroupReactiveSystem<BuildingEntity> {
protected:
    explicit SetBuildingUpgradeCostSystem(Contexts& contexts)
        : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({BuildingComponentsLookup::UpgradeLevel,
                                                                   BuildingEntity::IndexOf<TConfig>})}) {}

    [[nodiscard]] bool Filter(BuildingEntity& building) override {
        return building.Has<UpgradeLevelComponent>() && building.Has<TConfig>() &&
               building.Get<TConfig>().Value;
    }

    void Execute(const std::vector<BuildingEntity*>& buildings) override {
        for (BuildingEntity* building : buildings) {
            const auto* entry =
                building->Get<TConfig>().Value->GetLevelConfig(building->Get<UpgradeLevelComponent>().Index);
            if (!entry) continue;
            building->Replace<UpgradeDataComponent>(std::make_shared<const BuyData>(entry->upgradeInfo));
        }
    }
};

class SetFurnaceBuildingUpgradeCostSystem final
    : public SetBuildingUpgradeCostSystem<FurnaceStateConfigComponent> {
public:
    explicit SetFurnaceBuildingUpgradeCostSystem(Contexts& contexts)
        : SetBuildingUpgradeCostSystem(contexts) {}
};

class SetHostelBuildingUpgradeCostSystem final
    : public SetBuildingUpgradeCostSystem<SimpleHostelConfigComponent> {
public:
    explicit SetHostelBuildingUpgradeCostSystem(Contexts& contexts)
        : SetBuildingUpgradeCostSystem(contexts) {}
};

class SetManufactureBuildingUpgradeCostSystem final
    : public SetBuildingUpgradeCostSystem<SimpleManufactureConfigComponent> {
public:
    explicit SetManufactureBuildingUpgradeCostSystem(Contexts& contexts)
        : SetBuildingUpgradeCostSystem(contexts) {}
};

} // namespace game
