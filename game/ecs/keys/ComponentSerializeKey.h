#pragma once
// Save keys of components. A component class that the location save knows carries its key as a
// static member, and one that the save writes is also marked serializable:
//     struct UpgradeLevelComponent {
//         static constexpr std::string_view SerializeKey = "upgrade_level";   // its save key
//         static constexpr bool Serializable = true;                          // the save writes it
//         int Index = 0;
//     };
// A component without a key is never saved; one with a key but not serializable is never written,
// though its key still names its class when a save is read.
#include <concepts>
#include <string_view>

namespace game {

// The component class carries a save key.
template <class T>
concept HasComponentSerializeKey = requires {
    { T::SerializeKey } -> std::convertible_to<std::string_view>;
};

// The component class is marked for saving.
template <class T>
concept ISerializableComponent = requires {
    requires T::Serializable;
};

template <class... Ts> struct ComponentTypeList {};

} // namespace game
