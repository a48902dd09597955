#pragma once
// The data asset of an audio clip: its length in seconds. The asset's address is the clip's name
// and the key a sound is loaded by, e.g. content/audio/ui/click.json = { "length": 0.25 }.
#include <tuple>

#include "engine/json/Codec.h"

namespace game {

struct AudioClipAsset {
    float length = 0;
};

} // namespace game

template <> struct eng::json::Codec<game::AudioClipAsset> {
    static constexpr auto Fields = std::make_tuple(eng::json::Field("length", &game::AudioClipAsset::length));
};
