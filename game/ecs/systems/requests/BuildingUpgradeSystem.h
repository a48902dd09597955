#pragma once
// Turns a building level request into an upgrade processor, paying the building's power
// requirement out of its free power.
//
// For each RequestBuildingUpgrade request, in the order received: the request is flagged Destroy
// first. A deltaLevel of 0, or a key with no building, ends it. The power check: a building without
// UpgradeByPower passes at no cost; otherwise it needs FreePowerCount >= UpgradeByPower, and a
// failed check ends the request with the power untouched (level decreases are checked too). A
// passed request creates a processor with UpgradeAction (deltaLevel > 0) or DowngradeAction (< 0) -
// one step whatever the size of deltaLevel -, takes the requirement off the free power, records what
// it spent (UpgradeSpending, given back if the change is refused) and names the building, with
// factor 0 and Immediately as asked. The upgrade processing takes the processor over in this frame.
#include <vector>

#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/extensions/CustomReactiveSystem.h"

namespace game {

class BuildingUpgradeSystem final : public CustomReactiveSystem<TaskRequestEntity> {
public:
    explicit BuildingUpgradeSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<TaskRequestEntity*>& requests) override;

private:
    Contexts& _contexts;
};

} // namespace game
