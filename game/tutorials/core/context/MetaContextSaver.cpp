/*
 * Turns a tutorial's limits into counts for the task and quest services. Order and quest resets
 * lean on what those services know themselves, while the daily count to return to is remembered
 * here, so it depends on the first limit having gone through this object.
 */
#include "game/tutorials/core/context/MetaContextSaver.h"

#include <algorithm>
#include <utility>

#include "game/foundation/contracts/BuildingsConfig.h"

namespace game {

MetaContextSaver::MetaContextSaver(std::shared_ptr<const LocationConfig> locationConfig,
                                   std::shared_ptr<ITaskService> taskService,
                                   std::shared_ptr<IQuestService> questService,
                                   std::shared_ptr<IDailyTasksService> dailyTasks)
    : _locationConfig(std::move(locationConfig)), _taskService(std::move(taskService)),
      _questService(std::move(questService)), _dailyTasks(std::move(dailyTasks)) {}

// Unlisted buildings get an explicit 0 instead of being left out: with buildings A, B, C and the
// list {B} the service receives A 0, B 1, C 0.
void MetaContextSaver::SetOrdersForBuildings(const std::optional<std::vector<std::string>>& buildings) {
    std::vector<std::pair<std::string, int>> pairs;
    if (_locationConfig && _locationConfig->BuildingConfig()) {
        for (const auto& building : _locationConfig->BuildingConfig()->Buildings()) {
            const bool listed = buildings && std::find(buildings->begin(), buildings->end(),
                                                       building.BuildingId()) != buildings->end();
            pairs.emplace_back(building.BuildingId(), listed ? 1 : 0);
        }
    }
    _taskService->SetActiveOrdersCountForBuilding(pairs);
}

void MetaContextSaver::SetOrdersForBuildings(const std::string& building) {
    SetOrdersForBuildings(std::optional<std::vector<std::string>>(std::vector<std::string>{building}));
}

void MetaContextSaver::ResetOrdersForBuildings() { _taskService->ResetActiveOrdersCountForBuilding(); }

void MetaContextSaver::SetDailyOrdersCount(int count) {
    // Filled once and kept, even after a reset: limits of 0 and then 1 over a count of 5 still
    // lead back to 5.
    if (!_dailyOrdersBefore) _dailyOrdersBefore = _dailyTasks->MaxActiveOrdersCount();
    _taskService->SetActiveDailyTasksCount(count);
}

void MetaContextSaver::ResetDailyOrdersCount() {
    if (_dailyOrdersBefore) _taskService->SetActiveDailyTasksCount(*_dailyOrdersBefore);
}

void MetaContextSaver::SetQuestsCount(int count) { _questService->QuestsCount().SetValue(count); }

void MetaContextSaver::ResetOrdersCount() {
    _questService->QuestsCount().SetValue(_questService->DefaultCount());
}

} // namespace game
