#pragma once
// Applies a completed level change to its building and reports it.
//
// Every frame, for each processor with UpgradeFactor and TargetBuildingKey, in group order: one
// without an action flag, or whose factor is below 1, waits. A completed one is flagged Destroy and
// its building's level moves one step (UpgradeAction up, DowngradeAction down); a valid level
// (BuildingEntityValidators::ValidateLevel) replaces UpgradeLevel and sends "building_upgrade". A
// missing building logs "No building with key <key>"; a refused level logs "Not correct level
// {0} for {1}" and gives back what starting the change took (the free power spent and the power
// requirement removed, from UpgradeSpending), so the building can ask again. A failure of the report
// is dropped and the level stands.
#include <memory>
#include <string_view>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/services/analytics/IAnalyticsAdapter.h"

namespace game {

class ApplyUpgradeLevelSystem final : public BufferedExecuteSystem<UpgradeProcessorEntity> {
public:
    static constexpr std::string_view NoBuildingError = "No building with key ";
    static constexpr std::string_view NotCorrectLevelError = "Not correct level {0} for {1}";

    using InjectMethod = eng::di::Deps<IAnalyticsAdapter>;

    explicit ApplyUpgradeLevelSystem(Contexts& contexts);
    void Construct(std::shared_ptr<IAnalyticsAdapter> analyticsAdapter);

    void Execute() override;
    void SendEvent(const BuildingEntity& buildingEntity, int newLevel);

private:
    static void GiveBack(const UpgradeProcessorEntity& processor, BuildingEntity& building);

    Contexts& _contexts;
    eng::ecs::TypedGroup<UpgradeProcessorEntity>& _processors;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
};

} // namespace game
