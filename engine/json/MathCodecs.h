/*
 * Lists the members of three math types as Fields tuples, which makes them records to Serializer:
 * keys are written in tuple order but looked up by name on reading.
 */
#pragma once
// Vectors as {"x","y","z"}, quaternions as {"x","y","z","w"} and colours as {"r","g","b","a"}.
#include <tuple>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"

namespace eng::json {

// Reading {"y":2} into (1,0,0) gives (1,2,0), as absent keys are skipped.
template <> struct Codec<Vector3> {
    static constexpr auto Fields =
        std::make_tuple(Field("x", &Vector3::x), Field("y", &Vector3::y), Field("z", &Vector3::z));
};

template <> struct Codec<Quaternion> {
    static constexpr auto Fields = std::make_tuple(Field("x", &Quaternion::x), Field("y", &Quaternion::y),
                                                   Field("z", &Quaternion::z), Field("w", &Quaternion::w));
};

template <> struct Codec<Color> {
    static constexpr auto Fields = std::make_tuple(Field("r", &Color::r), Field("g", &Color::g),
                                                   Field("b", &Color::b), Field("a", &Color::a));
};

} // namespace eng::json
