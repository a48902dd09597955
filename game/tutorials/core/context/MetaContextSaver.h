#pragma once
// The one ITutorialContextAffector of a location scene, bound by the tutorial chain: it turns the
// tutorials' limits into calls on the order and quest services. The daily-task count it puts back
// is the daily-task service's own count at the first limit (5 unless something set it before),
// not the number of tasks that happened to be active then, so a reset never leaves fewer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"

namespace game {

class MetaContextSaver final : public ITutorialContextAffector {
public:
    using Inject = eng::di::Deps<const LocationConfig, ITaskService, IQuestService, IDailyTasksService>;
    MetaContextSaver(std::shared_ptr<const LocationConfig> locationConfig,
                     std::shared_ptr<ITaskService> taskService, std::shared_ptr<IQuestService> questService,
                     std::shared_ptr<IDailyTasksService> dailyTasks);

    void SetOrdersForBuildings(const std::optional<std::vector<std::string>>& buildings) override;
    void SetOrdersForBuildings(const std::string& building) override;
    void ResetOrdersForBuildings() override;
    void SetDailyOrdersCount(int count) override;
    void ResetDailyOrdersCount() override;
    void SetQuestsCount(int count) override;
    void ResetOrdersCount() override;

private:
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<IDailyTasksService> _dailyTasks;
    std::optional<int> _dailyOrdersBefore;
};

} // namespace game
