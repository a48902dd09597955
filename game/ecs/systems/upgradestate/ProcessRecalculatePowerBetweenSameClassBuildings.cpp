/*
 * Pools the free power of fully upgraded buildings and gives it to one building on the same board.
 * Execute runs a handler per collected building; the handler finds the board through that
 * building, sums the donors and picks the receiver in one pass, and writes only in a second step.
 */
#include "game/ecs/systems/upgradestate/ProcessRecalculatePowerBetweenSameClassBuildings.h"

#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

namespace {

bool AtItsTop(const BuildingEntity& b) { return b.Has<MaxLevelComponent>() && b.Is<FullUpgradedComponent>(); }

int PowerOf(const BuildingEntity& b) {
    return b.Has<FreePowerCountComponent>() ? b.Get<FreePowerCountComponent>().Value : 0;
}

} // namespace

void PowerRecalculateHandler::Handle() {
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(ecsContext), buildingId);
    if (!building || !building->Has<BoardKeyComponent>()) return;
    const std::vector<BuildingEntity*> board =
        GetEntitiesWithBoardKey(BuildingContextOf(ecsContext), building->Get<BoardKeyComponent>().Key)
            .ToVector();
    // A building alone on its board has no one to give to.
    if (board.size() < 2) return;

    int sum = 0;
    BuildingEntity* receiver = nullptr;
    for (BuildingEntity* member : board) {
        if (AtItsTop(*member)) {
            sum += PowerOf(*member);
            continue;
        }
        // The first match is kept, so board order decides who receives.
        if (!receiver && member->Is<Visible>()) receiver = member;
    }
    // Nothing to give, or nobody to take it: the power stays where it is, untouched.
    if (sum == 0 || !receiver) return;
    // Donors are emptied before the receiver is paid. With donors at 30 and 20 and a receiver at
    // 5, the receiver ends at 55. When another building of this board follows in the same batch,
    // its sum is 0 and nothing moves twice.
    for (BuildingEntity* member : board)
        if (AtItsTop(*member) && PowerOf(*member) != 0) member->Replace<FreePowerCountComponent>(0);
    receiver->Replace<FreePowerCountComponent>(PowerOf(*receiver) + sum);
}

void ProcessRecalculatePowerBetweenSameClassBuildings::Execute(
    const std::vector<BuildingEntity*>& buildings) {
    for (BuildingEntity* building : buildings)
        PowerRecalculateHandler(building->Get<KeyComponent>().Value, _contexts).Handle();
}

} // namespace game
