/*
 * Builds task assets in memory, in the shape the provider reads from content: Task writes one
 * entry with its model as JSON text, and Orders and Daily wrap such entries into an asset for one
 * location.
 */
#pragma once
// Task assets made in code for the order tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/meta/tasks/TaskConfigAssets.h"

namespace game::test {

// An entry of the building asking for the elements; rewards as given (JSON text).
inline TaskModelScriptable Task(std::string id, const std::string& building,
                                const std::vector<std::string>& elements, std::string rewards = "[]") {
    // Each item after the first is preceded by a comma. The ids go into the text as they are, so
    // they must hold no quotes or backslashes.
    std::string items;
    for (const std::string& element : elements)
        items +=
            std::string(items.empty() ? "" : ",") + R"({"ElementId":")" + element + R"(","ViewGUID":"v"})";
    TaskModelScriptable entry;
    entry.Id = std::move(id);
    entry.Description = entry.Id + " description";
    entry.TaskModel =
        R"({"BuildingId":")" + building + R"(","CustomBuildingView":"","Items":[)" + items + "]}";
    entry.Rewards = std::move(rewards);
    return entry;
}

inline std::shared_ptr<TaskScriptable> Orders(std::string location, std::vector<TaskModelScriptable> tasks) {
    auto asset = std::make_shared<TaskScriptable>();
    asset->Location = std::move(location);
    asset->tasks = std::move(tasks);
    return asset;
}

// All the tasks go into a single group, whose second member, the group's reward, stays empty.
inline std::shared_ptr<DailyTaskScriptable> Daily(std::string location,
                                                  std::vector<TaskModelScriptable> tasks) {
    auto asset = std::make_shared<DailyTaskScriptable>();
    asset->Location = std::move(location);
    asset->elements.push_back(DailyTasksGroup{std::move(tasks), {}});
    return asset;
}

} // namespace game::test
