/*
 * Holds back orders, quests and the location's clock during a tutorial and remembers what is
 * needed to undo it. Setting a limit leaves a trace (a flag, a saved count or the affector);
 * Restore undoes only what left one and then clears the traces, so a repeated call changes
 * nothing. The clock can also be given back alone, while the other limits stay.
 */
#include "game/tutorials/presentation/TutorialLimits.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"

namespace game {

TutorialLimits::TutorialLimits(eng::di::Container& container, std::shared_ptr<ITaskService> taskService,
                               std::shared_ptr<IEcsContext> ecsContext)
    : _taskService(std::move(taskService)), _ecsContext(std::move(ecsContext)),
      _dailyTasks(container.TryResolve<IDailyTasksService>()),
      _questService(container.TryResolve<IQuestService>()) {}

void TutorialLimits::SilenceOrders(const LocationConfig* locationConfig) {
    if (!_taskService) return;
    std::vector<std::pair<std::string, int>> pairs;
    // Two buildings a and b give the pairs (a, 0) and (b, 0). Without a config the list is empty,
    // but it is still sent and the daily count still drops to 0.
    if (locationConfig && locationConfig->BuildingConfig())
        for (const auto& building : locationConfig->BuildingConfig()->Buildings())
            pairs.emplace_back(building.BuildingId(), 0);
    // Read before the count is set to 0 and kept from the first call only, so a repeated call
    // cannot replace the saved value with the lowered one.
    if (!_dailyBefore && _dailyTasks) _dailyBefore = _dailyTasks->MaxActiveOrdersCount();
    LimitOrders(pairs);
    _taskService->SetActiveDailyTasksCount(0);
}

void TutorialLimits::LimitOrders(const std::vector<std::pair<std::string, int>>& counts) {
    if (!_taskService) return;
    // Set here rather than in SilenceOrders, so Restore also resets counts that a caller passes in
    // directly.
    _ordersSilenced = true;
    _taskService->SetActiveOrdersCountForBuilding(counts);
}

void TutorialLimits::StopClock() {
    if (!_ecsContext) return;
    // Remembered so that GiveClockBack restarts only a clock stopped through this object.
    _clockStopped = true;
    SetClockTicking(*_ecsContext, false);
}

void TutorialLimits::GiveClockBack() {
    if (_clockStopped && _ecsContext) SetClockTicking(*_ecsContext, true);
    _clockStopped = false;
}

void TutorialLimits::BeforeQuestLimit() {
    // Has to run before the quest count is changed. If the count is 3, is saved, then lowered to
    // 1, a second call still keeps 3 for Restore.
    if (!_questsBefore && _questService) _questsBefore = _questService->QuestsCount().Value();
}

void TutorialLimits::LimitMeta(std::shared_ptr<ITutorialContextAffector> affector, int quests, int daily,
                               const std::optional<std::vector<std::string>>& orders) {
    _affector = std::move(affector);
    if (!_affector) return;
    _affector->SetQuestsCount(quests);
    _affector->SetDailyOrdersCount(daily);
    _affector->SetOrdersForBuildings(orders);
}

void TutorialLimits::Restore() {
    if (const auto affector = std::exchange(_affector, nullptr)) {
        affector->ResetOrdersForBuildings();
        affector->ResetDailyOrdersCount();
        affector->ResetOrdersCount();
    }
    if (_ordersSilenced && _taskService) {
        _taskService->ResetActiveOrdersCountForBuilding();
        // The daily count is saved only by SilenceOrders; after LimitOrders alone, just the
        // building counts are reset.
        if (_dailyBefore) _taskService->SetActiveDailyTasksCount(*_dailyBefore);
    }
    if (_questsBefore && _questService) _questService->QuestsCount().SetValue(*_questsBefore);
    GiveClockBack();
    _ordersSilenced = false;
    _dailyBefore.reset();
    _questsBefore.reset();
}

// A missing building or level throws instead of giving a number that a step could take for a real
// level. Under the guard of TutorialFlow's Run, the exception text ends up in the error line and
// the tutorial is stopped.
int TutorialLimits::LevelOf(IEcsContext& ecsContext, const std::string& buildingKey) {
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(ecsContext.Contexts()), buildingKey);
    if (!building) throw std::runtime_error("no building entity for '" + buildingKey + "'");
    if (!building->Has<UpgradeLevelComponent>())
        throw std::runtime_error("the building '" + buildingKey + "' has no upgrade level");
    return building->Get<UpgradeLevelComponent>().Index;
}

// The Visible tag decides, not the upgrade level. False means the entity exists without the tag; a
// missing entity throws.
bool TutorialLimits::IsBuilt(IEcsContext& ecsContext, const std::string& buildingKey) {
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(ecsContext.Contexts()), buildingKey);
    if (!building) throw std::runtime_error("no building entity for '" + buildingKey + "'");
    return building->Is<Visible>();
}

void TutorialLimits::SetClockTicking(IEcsContext& ecsContext, bool ticking) {
    // With no location entity nothing is set, yet StopClock has already noted the stop, so a later
    // GiveClockBack still sets ticking to true if a location exists by then.
    if (LocationEntity* location = LocationContextOf(ecsContext.Contexts()).GetLocationEntity())
        location->Set<TickTimeComponent>(ticking);
}

} // namespace game
