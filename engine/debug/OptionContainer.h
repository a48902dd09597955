#pragma once
// The options a game service shows in the debug console under one category, in the order they
// are added. The service keeps the container and the handle DebugConsole::Add gives for it; the
// callbacks may refer to the service as long as the handle goes first.
#include <functional>
#include <string>
#include <vector>

#include "engine/debug/Option.h"

namespace eng::debug {

class OptionContainer {
public:
    explicit OptionContainer(std::string category = {}) : _category(std::move(category)) {}

    OptionContainer& AddAction(std::string name, Action action);
    OptionContainer& AddBool(std::string name, std::function<bool()> get, std::function<void(bool)> set = {});
    OptionContainer& AddInt(std::string name, std::function<int()> get, std::function<void(int)> set = {});
    OptionContainer& AddFloat(std::string name, std::function<float()> get,
                              std::function<void(float)> set = {});
    OptionContainer& AddString(std::string name, std::function<std::string()> get,
                               std::function<void(std::string)> set = {});

    [[nodiscard]] const std::string& Category() const { return _category; }
    [[nodiscard]] const std::vector<Option>& Options() const { return _options; }

private:
    OptionContainer& Add(std::string name, decltype(Option::value) value);

    std::string _category;
    std::vector<Option> _options;
};

} // namespace eng::debug
