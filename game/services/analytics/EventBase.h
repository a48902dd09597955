#pragma once
// The base of every typed analytics event: a fixed name and a parameter map, null for an event
// without parameters. A subclass passes its name to this constructor and fills Params in its own.
//
//   class TaskCompleteEvent final : public EventBase {
//   public:
//       explicit TaskCompleteEvent(std::string taskId) : EventBase("task_complete") {
//           Params = std::make_shared<eng::sdk::ValueMap>(eng::sdk::ValueMap{{"task", std::move(taskId)}});
//       }
//   };
#include <memory>
#include <string>
#include <utility>

#include "engine/sdk/Value.h"

namespace game {

// A report's parameters: shared, never copied on the way to the analytics services, only read.
using AnalyticsParams = std::shared_ptr<const eng::sdk::ValueMap>;

class EventBase {
public:
    explicit EventBase(std::string name) : _name(std::move(name)) {}
    virtual ~EventBase() = default;

    [[nodiscard]] const std::string& Name() const { return _name; }

    AnalyticsParams Params;

private:
    std::string _name;
};

} // namespace game
