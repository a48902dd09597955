#pragma once
// One saved component of the location progress: the component class's save key and the component
// itself as a JSON text (an object with its fields under their JSON names), kept as a string inside
// the outer JSON.
#include <string>
#include <tuple>

#include "engine/json/Codec.h"

namespace game {

struct SerializedEcsComponent {
    std::string Key;
    std::string Value;

    bool operator==(const SerializedEcsComponent&) const = default;
};

} // namespace game

template <> struct eng::json::Codec<game::SerializedEcsComponent> {
    static constexpr auto Fields = std::make_tuple(Field("Key", &game::SerializedEcsComponent::Key),
                                                   Field("Value", &game::SerializedEcsComponent::Value));
};
