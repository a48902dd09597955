/*
 * Parses the JSON texts embedded in a task entry and assembles the order from them. The two texts
 * differ in weight: an unreadable TaskModel drops the whole order, while unreadable Rewards are
 * logged and the order is still returned with an empty reward list.
 */
#include "game/meta/tasks/TaskHelper.h"

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace game {

std::optional<OrderModelSerializable> TaskHelper::ConvertToOrder(const TaskModelScriptable& entry) {
    auto body = eng::json::Deserialize<OrderConvertingModel>(entry.TaskModel);
    if (!body) {
        eng::Log::Error("Task {0}: its TaskModel cannot be read ({1}); the task is left out", entry.Id,
                        body.Error());
        return std::nullopt;
    }
    OrderModelSerializable order;
    order.Id = entry.Id;
    order.Description = entry.Description;
    order.BuildingId = std::move(body.Value().BuildingId);
    order.CustomBuildingView = std::move(body.Value().CustomBuildingView);
    order.Items = std::move(body.Value().Items);
    if (auto rewards = ConvertRewardsToSerializable(entry.Rewards, entry.Id))
        order.Rewards = std::move(*rewards);
    return order;
}

// An empty text means no reward list and is not logged. The text [] is different: it parses, so
// the caller gets a present but empty list.
std::optional<std::vector<RewardSerializable>>
TaskHelper::ConvertRewardsToSerializable(const std::string& json, const std::string& taskId) {
    if (json.empty()) return std::nullopt;
    auto rewards = eng::json::Deserialize<std::vector<RewardSerializable>>(json);
    if (!rewards) {
        eng::Log::Error("Task {0}: its Rewards cannot be read ({1}); the task gives no reward", taskId,
                        rewards.Error());
        return std::nullopt;
    }
    return std::move(rewards).Value();
}

} // namespace game
