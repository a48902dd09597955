/*
 * Answers task questions for a location from a list of task assets held in memory. There are two
 * ways to search: First picks one asset by location and kind and feeds the order and daily task
 * lists, while FindEntry looks for an id through every asset of the location and feeds rewards and
 * task types.
 */
#include "game/meta/tasks/TasksConfigProvider.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/meta/tasks/TaskHelper.h"

namespace game {

// Null assets are dropped here because the lookups dereference each list element without a check.
TasksList TasksConfigProvider::Load(eng::assets::AssetDatabase& assets) {
    TasksList tasks;
    for (const auto& loaded : assets.LoadAllWithLabel<TasksAsset>(TasksLabel))
        if (loaded->asset) tasks.push_back(loaded->asset);
    return tasks;
}

const BaseTasksScriptable* TasksConfigProvider::First(const std::string& locationId, TaskType type) const {
    for (const auto& asset : _tasks)
        if (asset->Location == locationId && asset->TaskType() == type) return asset.get();
    return nullptr;
}

// A null asset gives an empty list, and an entry that does not convert is skipped, so the result
// can be shorter than the asset's list.
std::vector<OrderModelSerializable> TasksConfigProvider::Convert(const BaseTasksScriptable* asset) const {
    std::vector<OrderModelSerializable> orders;
    if (!asset) return orders;
    for (const TaskModelScriptable& entry : asset->GetTasks())
        if (auto order = TaskHelper::ConvertToOrder(entry)) orders.push_back(std::move(*order));
    return orders;
}

std::vector<OrderModelSerializable> TasksConfigProvider::LoadOrders(const std::string& locationId) const {
    return Convert(First(locationId, TaskType::Order));
}

std::vector<OrderModelSerializable> TasksConfigProvider::LoadDailyTasks(const std::string& locationId) const {
    return Convert(First(locationId, TaskType::DailyTask));
}

// Only the location's first order asset is searched, so a daily task's id gives nullopt here
// although GetTaskType recognises it.
std::optional<OrderModelSerializable> TasksConfigProvider::LoadOrder(const std::string& locationId,
                                                                     const std::string& taskId) const {
    const BaseTasksScriptable* asset = First(locationId, TaskType::Order);
    if (!asset) return std::nullopt;
    for (const TaskModelScriptable& entry : asset->GetTasks())
        if (entry.Id == taskId) return TaskHelper::ConvertToOrder(entry);
    return std::nullopt;
}

// Returns borrowed pointers, both set or both null, so callers need to test only one.
std::pair<const BaseTasksScriptable*, const TaskModelScriptable*>
TasksConfigProvider::FindEntry(const std::string& locationId, const std::string& taskId) const {
    for (const auto& asset : _tasks) {
        if (asset->Location != locationId) continue;
        for (const TaskModelScriptable& entry : asset->GetTasks())
            if (entry.Id == taskId) return {asset.get(), &entry};
    }
    return {nullptr, nullptr};
}

// Nullopt means the id is unknown in this location, which differs from a known task whose reward
// list is empty.
std::optional<std::vector<RewardSerializable>>
TasksConfigProvider::LoadRewards(const std::string& location, const std::string& taskId) const {
    const auto [asset, entry] = FindEntry(location, taskId);
    if (!entry) return std::nullopt;
    return TaskHelper::ConvertRewardsToSerializable(entry->Rewards, taskId);
}

TaskType TasksConfigProvider::GetTaskType(const std::string& locationId, const std::string& taskId) const {
    const auto [asset, entry] = FindEntry(locationId, taskId);
    return asset ? asset->TaskType() : TaskType::None;
}

} // namespace game
