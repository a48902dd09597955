#pragma once
// The sound container as designer data (content/audio/SoundsContainer.json): the categories with
// the mixer each plays through and the game's sounds as named configurations.
//
//   { "$asset": "SoundsContainer",
//     "mixers": [ { "category": "ui", "audioMixerGroup": "ui", "maxInstances": 4 }, ... ],
//     "soundConfigs": [ { "name": "click", "mixerKey": "ui", "reference": "audio/ui/click",
//                         "overrideSoundConfigType": 2,
//                         "soundPlayConfig": { "loop": false, "volume": 1 } }, ... ] }
//
// overrideSoundConfigType is a number: Default 0, CustomVolume 1, FullCustom 2. A category's group
// is the master group of the mixer it names; a name that is no mixer is an
// error line, and the category then plays on the default output.
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "game/services/audio/SoundMixers.h"
#include "game/services/audio/SoundsContainer.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

struct SoundsContainerAsset {
    static constexpr const char* Address = "audio/SoundsContainer";

    // The designer's container with each category's group taken from the game's mixers; an empty
    // container (after the error line) when the file does not load.
    [[nodiscard]] static std::shared_ptr<SoundsContainer> Load(eng::assets::AssetDatabase& assets,
                                                               const SoundMixers& mixers);
};

} // namespace game

template <> struct eng::json::Codec<game::SoundPlayConfig> {
    using T = game::SoundPlayConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("loop", &T::loop), Field("priority", &T::priority), Field("volume", &T::volume),
                        Field("pitch", &T::pitch), Field("spatialBlend", &T::spatialBlend),
                        Field("reverbZoneMix", &T::reverbZoneMix));
};

// A clip reference is the clip's address.
template <> struct eng::json::Codec<game::AudioReference> {
    static void Write(const game::AudioReference& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::AudioReference& value, const Serializer& serializer);
};

template <> struct eng::json::Codec<game::SoundConfig> {
    using T = game::SoundConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("name", &T::name), Field("mixerKey", &T::mixerKey),
                        Field("maxInstancesCount", &T::maxInstancesCount), Field("reference", &T::reference),
                        Field("overrideSoundConfigType", &T::overrideSoundConfigType),
                        Field("volume", &T::volume), Field("soundPlayConfig", &T::soundPlayConfig));
};

template <> struct eng::json::Codec<game::MixerData> {
    using T = game::MixerData;
    static constexpr auto Fields =
        std::make_tuple(Field("category", &T::category), Field("audioMixerGroup", &T::mixerName),
                        Field("maxInstances", &T::maxInstances));
};

template <> struct eng::json::Codec<game::ConfigsEditorView> {
    using T = game::ConfigsEditorView;
    static constexpr auto Fields = std::make_tuple(Field("name", &T::name), Field("configs", &T::configs));
};

template <> struct eng::json::Codec<game::SoundsContainer> {
    using T = game::SoundsContainer;
    static constexpr auto Fields = std::make_tuple(
        Field("mixers", &T::mixers), Field("soundConfigs", &T::soundConfigs), Field("configs", &T::configs));
};
