#pragma once
// One entry of the debug console: an action (a button) or a property the console can read and,
// when it has a setter, edit.
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace eng::debug {

// In the order of Option::Value's alternatives.
enum class OptionKind { Action, Bool, Int, Float, String };

[[nodiscard]] std::string_view ToString(OptionKind kind);

template <typename T> struct Property {
    std::function<T()> get;
    std::function<void(T)> set; // empty: read-only
};

using Action = std::function<void()>;

struct Option {
    std::string name;
    std::variant<Action, Property<bool>, Property<int>, Property<float>, Property<std::string>> value;

    [[nodiscard]] OptionKind Kind() const { return static_cast<OptionKind>(value.index()); }
};

} // namespace eng::debug
