#pragma once
// A designer-set pair of a key and a value.
#include <string>
#include <tuple>

#include "engine/json/Codec.h"

namespace game {

template <typename T> struct SerializableKeyIdentifier {
    std::string Key;
    T Value{};
};

} // namespace game

template <typename T> struct eng::json::Codec<game::SerializableKeyIdentifier<T>> {
    static constexpr auto Fields =
        std::make_tuple(Field("Key", &game::SerializableKeyIdentifier<T>::Key),
                        Field("Value", &game::SerializableKeyIdentifier<T>::Value));
};
