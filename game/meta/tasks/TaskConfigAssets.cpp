/*
 * Picks the task entries that apply now and moves the assets to and from JSON. The list getters
 * return references into the asset, or to a static empty list, so callers copy nothing but must
 * not keep a reference across a change of the lists. Each concrete codec writes its "$asset" name,
 * and the TasksAsset codec uses that name on reading to choose the concrete type.
 */
#include "game/meta/tasks/TaskConfigAssets.h"

#include <map>

#include "engine/json/Serializer.h"
#include "game/meta/quests/QuestsConfig.h"

namespace game {
namespace {

// Static, because GetTasks returns a reference that has to outlive the call.
const std::vector<TaskModelScriptable>& NoTasks() {
    static const std::vector<TaskModelScriptable> none;
    return none;
}

// The "BuildingId" text of an entry's body; empty when the body has none or is not JSON.
std::string BuildingOf(const TaskModelScriptable& entry) {
    // An unreadable body is not an error here. Shuffle puts such entries together in one group
    // under the empty key, so no task is lost.
    const auto json = eng::json::Deserialize<eng::json::Json>(entry.TaskModel);
    if (!json || !json.Value().is_object()) return {};
    const auto it = json.Value().find("BuildingId");
    return it != json.Value().end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// Works in rounds, taking the entry at position index from each building that still has one. For
// b1 b2 a1 b3 the rounds give b1 a1, then b2, then b3.
void TaskScriptable::Shuffle() {
    std::vector<std::string> keys;
    std::map<std::string, std::vector<TaskModelScriptable>> groups;
    for (const TaskModelScriptable& entry : tasks) {
        std::string key = BuildingOf(entry);
        auto& group = groups[key];
        // keys remembers the order in which buildings first appear; the map alone would visit them
        // alphabetically. The check has to come before the push, while a new group is still empty.
        if (group.empty()) keys.push_back(key);
        group.push_back(entry);
    }
    std::vector<TaskModelScriptable> result;
    for (size_t index = 0;; ++index) {
        bool appended = false;
        for (const std::string& key : keys) {
            const auto& group = groups[key];
            if (index >= group.size()) continue;
            result.push_back(group[index]);
            appended = true;
        }
        // A round that adds nothing means index has passed the longest group. An empty task list
        // ends this way in the first round.
        if (!appended) break;
    }
    tasks = std::move(result);
}

// The result points into elements and is valid only until that list changes.
const DailyTasksGroup* DailyTaskScriptable::ActualData() const {
    if (elements.empty()) return nullptr;
    // Day never stores a negative value, so the cast cannot wrap, and the check above rules out a
    // modulo by zero. With 3 groups, day 7 picks index 1.
    return &elements[static_cast<size_t>(_day) % elements.size()];
}

const std::vector<TaskModelScriptable>& DailyTaskScriptable::GetTasks() const {
    const DailyTasksGroup* group = ActualData();
    return group ? group->tasks : NoTasks();
}

const std::vector<DailyTaskReward>& DailyTaskScriptable::Reward() const {
    static const std::vector<DailyTaskReward> none;
    const DailyTasksGroup* group = ActualData();
    return group ? group->reward : none;
}

} // namespace game

namespace eng::json {

void Codec<game::TaskScriptable>::Write(const game::TaskScriptable& value, Json& out,
                                        const Serializer& serializer) {
    out = Json::object();
    // Without this name the TasksAsset reader could not tell which kind of list the object holds.
    out["$asset"] = std::string(game::TaskScriptable::AssetName);
    out["Location"] = value.Location;
    out["tasks"] = serializer.Write(value.tasks);
}

void Codec<game::TaskScriptable>::Read(const Json& in, game::TaskScriptable& value,
                                       const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("a task list is a JSON object");
    // A missing key is tolerated: the field keeps whatever value held before the read.
    if (const auto it = in.find("Location"); it != in.end()) serializer.Read(*it, value.Location);
    // Older files keep the list under its former name.
    const auto list = in.contains("tasks") ? in.find("tasks") : in.find("Tasks");
    // If both names are present, "tasks" wins and "Tasks" is ignored. Write uses only "tasks", so
    // saving an older file again renames the key.
    if (list != in.end()) serializer.Read(*list, value.tasks);
}

void Codec<game::DailyTaskScriptable>::Write(const game::DailyTaskScriptable& value, Json& out,
                                             const Serializer& serializer) {
    out = Json::object();
    out["$asset"] = std::string(game::DailyTaskScriptable::AssetName);
    out["Location"] = value.Location;
    out["elements"] = serializer.Write(value.elements);
}

void Codec<game::DailyTaskScriptable>::Read(const Json& in, game::DailyTaskScriptable& value,
                                            const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("a daily task list is a JSON object");
    if (const auto it = in.find("Location"); it != in.end()) serializer.Read(*it, value.Location);
    if (const auto it = in.find("elements"); it != in.end()) serializer.Read(*it, value.elements);
}

// Dispatches on the concrete type behind the base pointer. A null asset fails both casts and is
// written as JSON null.
void Codec<game::TasksAsset>::Write(const game::TasksAsset& value, Json& out, const Serializer& serializer) {
    if (const auto* orders = dynamic_cast<const game::TaskScriptable*>(value.asset.get()))
        serializer.Write(*orders, out);
    else if (const auto* daily = dynamic_cast<const game::DailyTaskScriptable*>(value.asset.get()))
        serializer.Write(*daily, out);
    else
        out = nullptr;
}

void Codec<game::TasksAsset>::Read(const Json& in, game::TasksAsset& value, const Serializer& serializer) {
    const auto name = in.is_object() ? in.find("$asset") : in.end();
    // Input that is not an object, or whose name is missing or not text, gives an empty type,
    // which matches no asset and reaches the failure below.
    const std::string type = name != in.end() && name->is_string() ? name->get<std::string>() : std::string();
    if (type == game::TaskScriptable::AssetName) {
        value.asset = std::make_shared<const game::TaskScriptable>(serializer.Read<game::TaskScriptable>(in));
    } else if (type == game::DailyTaskScriptable::AssetName) {
        value.asset =
            std::make_shared<const game::DailyTaskScriptable>(serializer.Read<game::DailyTaskScriptable>(in));
    } else if (type == game::QuestsConfig::AssetName) {
        // This counts as a successful read, so users of a TasksAsset have to expect a null asset.
        value.asset = nullptr; // the quests' asset of the same label
    } else {
        Serializer::Fail("a task asset names \"$asset\" TaskScriptable or DailyTaskScriptable, not '" + type +
                         "'");
    }
}

} // namespace eng::json
