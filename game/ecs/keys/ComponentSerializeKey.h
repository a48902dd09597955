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

// The save key as an attribute of a component class, for GetAttributeValue: whether a class
// carries it (inherited ones included), and the attribute a class carries.
struct ComponentSerializeKeyAttribute {
    std::string_view Key;

    template <class T> static constexpr bool IsOn = HasComponentSerializeKey<T>;
    template <class T> [[nodiscard]] static constexpr ComponentSerializeKeyAttribute Of() {
        return {T::SerializeKey};
    }
};

// The selector's value of the attribute that TClass carries, or TValue's default when it carries
// none. An attribute type names its presence (IsOn<T>) and gives itself (Of<T>()).
template <class TAttribute, class TValue, class TClass, class Selector>
[[nodiscard]] constexpr TValue GetAttributeValue(Selector selector) {
    if constexpr (TAttribute::template IsOn<TClass>)
        return selector(TAttribute::template Of<TClass>());
    else
        return TValue{};
}

} // namespace game
