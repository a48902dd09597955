#pragma once
// A state class of the typed state machine as a run-time value: its identity, its name for error
// lines, and the test whether a state object is of that class.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace game::fsm {

// The class name as written in code ("game::WalkState").
[[nodiscard]] std::string StateClassName(const std::type_info& type);

template <class T> struct StateClass {
    std::type_index type;
    const std::type_info* info;
    bool (*isInstance)(const T& state);

    template <class TState> [[nodiscard]] static StateClass Of() {
        return StateClass{std::type_index(typeid(TState)), &typeid(TState),
                          [](const T& state) { return dynamic_cast<const TState*>(&state) != nullptr; }};
    }
    [[nodiscard]] std::string Name() const { return StateClassName(*info); }
};

} // namespace game::fsm
