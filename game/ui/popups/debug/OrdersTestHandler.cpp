/*
 * Parses each task's stored JSON into an order model and looks up its items' elements in the merge
 * list. A console action starts the run over the handlers, and all output goes out as error-level
 * log lines. Parse failures become exceptions, so one catch per task reports them and the loop
 * goes on.
 */
#include "game/ui/popups/debug/OrdersTestHandler.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"

namespace game {

void OrdersTestHandler::ValidateElements() {
    const std::string& name = gameObject().Name();
    eng::Log::Error("Start check test `" + name + "`");
    if (source)
        for (const TaskModelScriptable& task : source->GetTasks()) {
            try {
                // Parsed to plain JSON first, so that a literal null can be told apart from text
                // that is malformed.
                const auto json = eng::json::Deserialize<eng::json::Json>(task.TaskModel);
                if (!json) throw std::runtime_error(json.Error());
                if (json.Value().is_null()) {
                    eng::Log::Error("Empty model for task #" + task.Id);
                    continue;
                }
                const auto model = eng::json::FromJson<OrderConvertingModel>(json.Value());
                if (!model) throw std::runtime_error(model.Error());
                for (const OrderItemSerializable& item : model.Value().Items) {
                    std::shared_ptr<const BoardElementScriptable> config;
                    // Without a merge list this branch is taken for each item.
                    if (!mergeElementsList || !mergeElementsList->TryGetConfig(item.ElementId, config) ||
                        !config)
                        eng::Log::Error("Empty element model for task #" + task.Id + " and element " +
                                        item.ElementId);
                }
            } catch (const std::exception& e) {
                eng::Log::Error(e.what());
                // The message alone does not name the task, so its raw JSON follows.
                eng::Log::Error(task.TaskModel);
            }
        }
    eng::Log::Error("Finish check test `" + name + "`");
}

void AllOrderTestsRunner::RunTest() {
    for (OrdersTestHandler* handler : handlers)
        if (handler) handler->ValidateElements();
}

void AllOrderTestsRunner::OnEnable() {
    // Drops an earlier registration before a new one is made.
    _registration.Disconnect();
    eng::debug::OptionContainer options(Category);
    options.AddAction("Check orders", [this] { RunTest(); });
    options.AddAction("Log tasks", [this] {
        if (taskLoggers) taskLoggers->SetActive(!taskLoggers->ActiveSelf());
    });
    _registration = eng::debug::DebugConsole::Add(options);
}

} // namespace game
