#pragma once
// The task assets of the game, read once, before any service needs them: Load reads every asset of
// the label "tasks_config" (label loads do not wait for frames), and the provider is made over the
// list, so no answer ever waits for a load. Assets are kept in the label's order; where several
// carry the same location and kind, the first wins.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "game/meta/tasks/ITaskConfigProvider.h"
#include "game/meta/tasks/TaskConfigAssets.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

using TasksList = std::vector<std::shared_ptr<const BaseTasksScriptable>>;

class TasksConfigProvider final : public ITaskConfigProvider, public ITaskTypeProvider {
public:
    static constexpr const char* TasksLabel = "tasks_config";

    // Every labelled task asset that loads (a faulty one is an error line and left out).
    [[nodiscard]] static TasksList Load(eng::assets::AssetDatabase& assets);

    using Inject = eng::di::Deps<>;
    explicit TasksConfigProvider(TasksList tasks) : _tasks(std::move(tasks)) {}

    [[nodiscard]] std::vector<OrderModelSerializable>
    LoadOrders(const std::string& locationId) const override;
    [[nodiscard]] std::vector<OrderModelSerializable>
    LoadDailyTasks(const std::string& locationId) const override;
    [[nodiscard]] std::optional<OrderModelSerializable> LoadOrder(const std::string& locationId,
                                                                  const std::string& taskId) const override;
    [[nodiscard]] std::optional<std::vector<RewardSerializable>>
    LoadRewards(const std::string& location, const std::string& taskId) const override;
    [[nodiscard]] TaskType GetTaskType(const std::string& locationId,
                                       const std::string& taskId) const override;

private:
    [[nodiscard]] const BaseTasksScriptable* First(const std::string& locationId, TaskType type) const;
    [[nodiscard]] std::vector<OrderModelSerializable> Convert(const BaseTasksScriptable* asset) const;
    // The first asset of the location, of any kind, with an entry of that id, and the entry.
    [[nodiscard]] std::pair<const BaseTasksScriptable*, const TaskModelScriptable*>
    FindEntry(const std::string& locationId, const std::string& taskId) const;

    TasksList _tasks;
};

} // namespace game
