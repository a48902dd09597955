/*
 * Keeps a registry of the options that containers offer, and runs, reads and sets them by category
 * and name. Invoke and the getters and setters find the option, check its kind, copy its callback
 * out and run it through Guarded, so a failure becomes a log line and a false or empty result.
 * Callbacks may change the registry while they run, so nothing that Find returned is used after
 * one has been called. The registry belongs to the App's state, and the Connection from Add takes
 * a registration out again.
 */
#include "engine/debug/DebugConsole.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/core/AppStates.h"
#include "engine/core/Log.h"

namespace eng::debug {

namespace {

// What one Add call brought in. The options are stored by value, so lookups do not go back to the
// container.
struct Registration {
    uint64_t id = 0;
    std::string category;
    std::vector<Option> options;
};

struct State {
    bool enabled = true;
    // Ids are not reused, even after SetEnabled(false) empties the list, so an old Connection
    // cannot remove a later registration.
    uint64_t nextId = 1;
    std::vector<Registration> registrations;
};

// Shared so that a handle that outlives the registry (its App) finds it gone
// and does nothing.
struct ConsoleState {
    std::shared_ptr<State> state = std::make_shared<State>();
};

const std::shared_ptr<State>& SharedState() { return AppState<ConsoleState>().state; }

// Whatever is not bool, int or float counts as a string, so a further property type needs its own
// branch here.
template <typename T> constexpr OptionKind KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return OptionKind::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return OptionKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return OptionKind::Float;
    else
        return OptionKind::String;
}

// The pointer leads into the registry's vectors and holds only until a registration is added or
// removed. Registrations may share a category: they are searched in the order they were added and
// the first match wins, so a later option of the same name is out of reach until the earlier one
// goes.
const Option* Find(std::string_view category, std::string_view name) {
    for (const Registration& registration : SharedState()->registrations) {
        if (registration.category != category) continue;
        for (const Option& option : registration.options)
            if (option.name == name) return &option;
    }
    Log::Warning("Debug console: no option '{1}' in category '{0}'", category, name);
    return nullptr;
}

std::string WithArticle(OptionKind kind) {
    const bool vowel = kind == OptionKind::Action || kind == OptionKind::Int;
    return Format(vowel ? "an {0}" : "a {0}", ToString(kind));
}

// wanted comes with its article, since some callers pass a fixed phrase such as "an action".
void WarnKind(std::string_view category, std::string_view name, OptionKind kind, std::string_view wanted) {
    Log::Warning("Debug console: '{0}/{1}' is {2}, not {3}", category, name, WithArticle(kind), wanted);
}

// Runs a callback of the game; what it throws is logged, not passed to the
// console's caller.
template <typename Fn> bool Guarded(std::string_view category, std::string_view name, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, Format("Debug console option '{0}/{1}'", category, name));
    } catch (...) {
        // A thrown value not derived from std::exception has no message to read here, so it is
        // passed on as an exception_ptr.
        Log::Exception(std::current_exception(), Format("Debug console option '{0}/{1}'", category, name));
    }
    return false;
}

// Null when the option is missing or holds another type; either way a warning has been logged, so
// callers just return. Types must match exactly: asking for a float does not read an int property.
template <typename T> const Property<T>* FindProperty(std::string_view category, std::string_view name) {
    const Option* option = Find(category, name);
    if (!option) return nullptr;
    const auto* property = std::get_if<Property<T>>(&option->value);
    if (!property) WarnKind(category, name, option->Kind(), WithArticle(KindOf<T>()));
    return property;
}

template <typename T>
std::optional<T> GetValue(std::string_view category, std::string_view name, const Property<T>& property) {
    // A copy, as the getter too may remove its container, and property with it.
    const auto get = property.get;
    if (!get) {
        Log::Warning("Debug console: '{0}/{1}' cannot be read", category, name);
        return std::nullopt;
    }
    std::optional<T> value;
    if (!Guarded(category, name, [&] { value = get(); })) return std::nullopt;
    return value;
}

template <typename T>
bool SetValue(std::string_view category, std::string_view name, const Property<T>& property, T value) {
    // A copy: the setter may remove its own container.
    const auto set = property.set;
    if (!set) {
        Log::Warning("Debug console: '{0}/{1}' cannot be set", category, name);
        return false;
    }
    // value is this function's own parameter and the setter runs once, so it can be moved out.
    return Guarded(category, name, [&] { set(std::move(value)); });
}

std::string ToText(bool value) { return value ? "true" : "false"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(const std::string& value) { return value; }
// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale: 0.1f gives "0.1". 32 characters hold any float in this form.
std::string ToText(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Case is ignored but spaces are not trimmed: "TRUE" and "1" are true, while " true" and "yes" are
// refused.
std::optional<bool> ParseBool(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return std::nullopt;
}

template <typename T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits T: "12" passes, while "12a", " 12", "+12" and
    // the empty text do not, nor does 3000000000 for an int.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

// An empty value means that the text could not be parsed; text itself is used only in the warning.
// The setter does not run in that case.
template <typename T>
bool SetParsed(std::string_view category, std::string_view name, const Property<T>& property,
               std::optional<T> value, std::string_view text) {
    if (!value) {
        Log::Warning("Debug console: '{2}' is not a value for the {3} '{0}/{1}'", category, name, text,
                     ToString(KindOf<T>()));
        return false;
    }
    return SetValue(category, name, property, std::move(*value));
}

} // namespace

void DebugConsole::SetEnabled(bool enabled) {
    State& state = *SharedState();
    state.enabled = enabled;
    // Enabling the console again does not bring these back; containers have to be added anew.
    // Connections handed out earlier then find nothing to remove.
    if (!enabled) state.registrations.clear();
}

bool DebugConsole::IsEnabled() { return SharedState()->enabled; }

Connection DebugConsole::Add(const OptionContainer& container) {
    State& state = *SharedState();
    // The empty Connection reports that it is not connected and does nothing when destroyed.
    if (!state.enabled) return {};
    const uint64_t id = state.nextId++;
    state.registrations.push_back(Registration{id, container.Category(), container.Options()});
    // The closure keeps the id rather than an index or a pointer, as registrations shift within
    // the vector when others come and go. Locking keeps the state alive while the entry is erased.
    return Connection([weak = std::weak_ptr<State>(SharedState()), id] {
        if (const auto locked = weak.lock())
            std::erase_if(locked->registrations, [id](const Registration& r) { return r.id == id; });
    });
}

bool DebugConsole::Invoke(std::string_view category, std::string_view name) {
    const Option* option = Find(category, name);
    if (!option) return false;
    const auto* action = std::get_if<Action>(&option->value);
    if (!action) {
        WarnKind(category, name, option->Kind(), "an action");
        return false;
    }
    if (!*action) {
        Log::Warning("Debug console: '{0}/{1}' has nothing to run", category, name);
        return false;
    }
    // A copy: the action may remove its own container (a reset that rebuilds the
    // service).
    const Action run = *action;
    return Guarded(category, name, run);
}

// Numbers and booleans come back in a form that SetText accepts, so a value that was read can be
// written again.
std::optional<std::string> DebugConsole::GetText(std::string_view category, std::string_view name) {
    const Option* option = Find(category, name);
    if (!option) return std::nullopt;
    return std::visit(
        [&](const auto& value) -> std::optional<std::string> {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Action>) {
                WarnKind(category, name, OptionKind::Action, "a property");
                return std::nullopt;
            } else {
                const auto read = GetValue(category, name, value);
                if (!read) return std::nullopt;
                return ToText(*read);
            }
        },
        option->value);
}

bool DebugConsole::SetText(std::string_view category, std::string_view name, std::string_view text) {
    const Option* option = Find(category, name);
    if (!option) return false;
    return std::visit(
        [&](const auto& value) -> bool {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Action>) {
                WarnKind(category, name, OptionKind::Action, "a property");
                return false;
            } else if constexpr (std::is_same_v<V, Property<bool>>) {
                return SetParsed(category, name, value, ParseBool(text), text);
            } else if constexpr (std::is_same_v<V, Property<int>>) {
                return SetParsed(category, name, value, ParseNumber<int>(text), text);
            } else if constexpr (std::is_same_v<V, Property<float>>) {
                return SetParsed(category, name, value, ParseNumber<float>(text), text);
            } else {
                // A string needs no parsing, so any text is passed on to the setter, the empty one
                // included.
                return SetValue(category, name, value, std::string(text));
            }
        },
        option->value);
}

template <typename T>
requires PropertyType<T> std::optional<T> DebugConsole::Get(std::string_view category,
                                                            std::string_view name) {
    const Property<T>* property = FindProperty<T>(category, name);
    if (!property) return std::nullopt;
    return GetValue(category, name, *property);
}

template <typename T>
requires PropertyType<T>
bool DebugConsole::Set(std::string_view category, std::string_view name, T value) {
    const Property<T>* property = FindProperty<T>(category, name);
    if (!property) return false;
    return SetValue(category, name, *property, std::move(value));
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here. A new property type needs its lines here, besides a ToText overload and a
// branch in KindOf and SetText.
template std::optional<bool> DebugConsole::Get<bool>(std::string_view, std::string_view);
template std::optional<int> DebugConsole::Get<int>(std::string_view, std::string_view);
template std::optional<float> DebugConsole::Get<float>(std::string_view, std::string_view);
template std::optional<std::string> DebugConsole::Get<std::string>(std::string_view, std::string_view);
template bool DebugConsole::Set<bool>(std::string_view, std::string_view, bool);
template bool DebugConsole::Set<int>(std::string_view, std::string_view, int);
template bool DebugConsole::Set<float>(std::string_view, std::string_view, float);
template bool DebugConsole::Set<std::string>(std::string_view, std::string_view, std::string);

// Registrations that share a category are merged into one entry, placed where the first of them
// was added. Options of the same name are all listed, although a lookup reaches only the first.
std::vector<DebugConsole::CategoryEntry> DebugConsole::List() {
    std::vector<CategoryEntry> categories;
    for (const Registration& registration : SharedState()->registrations) {
        auto category = std::find_if(categories.begin(), categories.end(),
                                     [&](const CategoryEntry& c) { return c.name == registration.category; });
        if (category == categories.end()) {
            categories.push_back(CategoryEntry{registration.category, {}});
            // push_back may move the entries to new memory, so the iterator is taken again
            // afterwards.
            category = std::prev(categories.end());
        }
        for (const Option& option : registration.options) {
            // Only a property without a setter counts as read-only. An action reports false, and a
            // property that lacks a getter is not marked in any way.
            const bool readOnly = std::visit(
                [](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Action>)
                        return false;
                    else
                        return !value.set;
                },
                option.value);
            category->options.push_back(OptionEntry{option.name, option.Kind(), readOnly});
        }
    }
    return categories;
}

} // namespace eng::debug
