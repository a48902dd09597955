#pragma once
// The in-game debug console: a process-wide registry of option containers, grouped by category,
// that the front end draws (a header per category, a button per action, a field per property)
// and that tests and scripts drive by category and option name.
//
// The console may be absent (SetEnabled(false), as in a build without it): then Add registers
// nothing and returns an empty handle, and nothing else changes for the caller. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/debug/OptionContainer.h"

namespace eng::debug {

template <typename T>
concept PropertyType = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string>;

class DebugConsole {
public:
    struct OptionEntry {
        std::string name;
        OptionKind kind = OptionKind::Action;
        bool readOnly = false; // a property without a setter
    };
    struct CategoryEntry {
        std::string name;
        std::vector<OptionEntry> options;
    };

    // Disabling drops every registration; their handles then do nothing.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    // Registers a copy of the container's options under its category until the handle is
    // disconnected or destroyed. Empty handle when the console is absent.
    [[nodiscard]] static Connection Add(const OptionContainer& container);

    // Runs the action; false with a warning when there is no such action.
    static bool Invoke(std::string_view category, std::string_view name);

    // Properties as text: bools "true"/"false", numbers in their shortest form. SetText reads the
    // same forms (and "1"/"0" for bools). A missing property, a read-only one or unreadable text
    // gives nullopt/false with a warning.
    [[nodiscard]] static std::optional<std::string> GetText(std::string_view category, std::string_view name);
    static bool SetText(std::string_view category, std::string_view name, std::string_view text);

    // Typed access for bool, int, float and std::string properties; a property of another type
    // gives nullopt/false with a warning.
    template <typename T>
    requires PropertyType<T>
    [[nodiscard]] static std::optional<T> Get(std::string_view category, std::string_view name);
    template <typename T>
    requires PropertyType<T>
    static bool Set(std::string_view category, std::string_view name, T value);

    // Categories in the order they were first registered, each with its options in the order of
    // registration and declaration. A snapshot: drawing may invoke options that change the registry.
    [[nodiscard]] static std::vector<CategoryEntry> List();
};

} // namespace eng::debug
