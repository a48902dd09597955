#pragma once
// The designer assets of the tasks, found by the label "tasks_config": per location one list of
// orders (TaskScriptable) and one of daily-task groups (DailyTaskScriptable). Each entry carries its
// building, wanted elements and rewards as JSON text (TaskModelScriptable).
//
// Content form: {"$asset": "TaskScriptable" | "DailyTaskScriptable", "Location": ..., ...}; an order
// list keeps its entries under "tasks" (older files under "Tasks", which read the same). TasksAsset
// reads either kind by its "$asset" name.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "game/foundation/contracts/TaskType.h"

namespace eng::json {
class Serializer;
}

namespace game {

// One task: its id and description, its body ({"BuildingId", "CustomBuildingView", "Items": [{"ElementId",
// "ViewGUID"}]}) and its rewards ([{"Name", "Type", "ViewGUID", "TotalCount"}]) as JSON text.
struct TaskModelScriptable {
    std::string Id;
    std::string Description;
    std::string TaskModel;
    std::string Rewards;
};

class BaseTasksScriptable {
public:
    virtual ~BaseTasksScriptable() = default;
    [[nodiscard]] virtual game::TaskType TaskType() const = 0;
    [[nodiscard]] virtual const std::vector<TaskModelScriptable>& GetTasks() const = 0;

    std::string Location; // the location id the asset belongs to
};

class TaskScriptable final : public BaseTasksScriptable {
public:
    static constexpr std::string_view AssetName = "TaskScriptable";

    [[nodiscard]] game::TaskType TaskType() const override { return TaskType::Order; }
    [[nodiscard]] const std::vector<TaskModelScriptable>& GetTasks() const override { return tasks; }

    // Authoring: replaces the orders.
    void Replace(std::vector<TaskModelScriptable> list) { tasks = std::move(list); }
    // Authoring: interleaves the orders by building, in each building's order: a1 a2 b1 a3 becomes
    // a1 b1 a2 a3.
    void Shuffle();

    std::vector<TaskModelScriptable> tasks; // in priority order
};

struct DailyTaskReward {
    std::string Type;
    std::string Name;
    std::string TotalCount;
};

struct DailyTasksGroup {
    std::vector<TaskModelScriptable> tasks;
    std::vector<DailyTaskReward> reward;
};

class DailyTaskScriptable final : public BaseTasksScriptable {
public:
    static constexpr std::string_view AssetName = "DailyTaskScriptable";

    [[nodiscard]] game::TaskType TaskType() const override { return TaskType::DailyTask; }
    // The current group's tasks; none when there are no groups.
    [[nodiscard]] const std::vector<TaskModelScriptable>& GetTasks() const override;

    [[nodiscard]] int Day() const { return _day; }
    // A negative day is taken as 0.
    void Day(int day) { _day = day < 0 ? 0 : day; }
    // The group of the current day (day modulo the groups), null when there are no groups.
    [[nodiscard]] const DailyTasksGroup* ActualData() const;
    // The current group's reward; empty when there are no groups.
    [[nodiscard]] const std::vector<DailyTaskReward>& Reward() const;

    std::vector<DailyTasksGroup> elements;

private:
    int _day = 0; // not stored
};

// Any task asset, read by its "$asset" name; another name is an error of the file.
struct TasksAsset {
    std::shared_ptr<const BaseTasksScriptable> asset;
};

} // namespace game

template <> struct eng::json::Codec<game::TaskModelScriptable> {
    using T = game::TaskModelScriptable;
    static constexpr auto Fields =
        std::make_tuple(Field("Id", &T::Id), Field("Description", &T::Description),
                        Field("TaskModel", &T::TaskModel), Field("Rewards", &T::Rewards));
};
template <> struct eng::json::Codec<game::DailyTaskReward> {
    using T = game::DailyTaskReward;
    static constexpr auto Fields = std::make_tuple(Field("Type", &T::Type), Field("Name", &T::Name),
                                                   Field("TotalCount", &T::TotalCount));
};
template <> struct eng::json::Codec<game::DailyTasksGroup> {
    using T = game::DailyTasksGroup;
    static constexpr auto Fields = std::make_tuple(Field("tasks", &T::tasks), Field("reward", &T::reward));
};
template <> struct eng::json::Codec<game::TaskScriptable> {
    static void Write(const game::TaskScriptable& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::TaskScriptable& value, const Serializer& serializer);
};
template <> struct eng::json::Codec<game::DailyTaskScriptable> {
    static void Write(const game::DailyTaskScriptable& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::DailyTaskScriptable& value, const Serializer& serializer);
};
template <> struct eng::json::Codec<game::TasksAsset> {
    static void Write(const game::TasksAsset& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::TasksAsset& value, const Serializer& serializer);
};
