#pragma once
// Takes a building's power requirement away while a change of its level runs.
//
// For each processor whose TargetBuildingKey was added or replaced: when the building exists and
// has UpgradeByPower, the requirement is recorded on the processor (UpgradeSpending, so a refused
// change can give it back) and removed from the building; the next level's requirement comes with
// the new level. Otherwise nothing.
#include <vector>

#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

namespace game {

class InitializeUpgradeRequestSystem final : public CustomReactiveSystem<UpgradeProcessorEntity> {
public:
    explicit InitializeUpgradeRequestSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<UpgradeProcessorEntity*>& processors) override;

private:
    Contexts& _contexts;
};

} // namespace game
