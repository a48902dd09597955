#pragma once
// Free power that lands on a fully upgraded building moves to a building of the same merge board
// that can still use it.
//
// PowerRecalculateHandler(buildingId, contexts).Handle(): the buildings of the building's board (the
// board-key index, in the order they entered it) are looked at when there are at least two. Donors
// are those with a maximum level, fully upgraded and holding free power; the receiver is the first
// building that is built (Visible) and not both with a maximum level and fully upgraded. With power
// to give and a receiver, every donor is set to 0 and the receiver gets the whole sum; without a
// receiver the power stays with the donors and nothing is replaced.
//
// ProcessRecalculatePowerBetweenSameClassBuildings runs it for each building whose FreePowerCount is
// added or replaced, and for each building that becomes visible (a board whose power waited for a
// building to be built moves it then).
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class PowerRecalculateHandler {
public:
    PowerRecalculateHandler(std::string building, Contexts& contexts)
        : buildingId(std::move(building)), ecsContext(contexts) {}
    void Handle();

    std::string buildingId;
    Contexts& ecsContext;
};

class ProcessRecalculatePowerBetweenSameClassBuildings final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ProcessRecalculatePowerBetweenSameClassBuildings(Contexts& contexts)
        : GroupReactiveSystem(BuildingContextOf(contexts), {AllOf({BuildingComponentsLookup::FreePowerCount}),
                                                            AllOf({BuildingComponentsLookup::Visible})}),
          _contexts(contexts) {}

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Has<KeyComponent>() && (b.Has<FreePowerCountComponent>() || b.Is<Visible>());
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;

private:
    Contexts& _contexts;
};

} // namespace game
