/*
 * Loads the sound container, joins its categories to the game's mixers, and reads and writes clip
 * references as plain JSON strings.
 */
#include "game/services/audio/SoundsContainerAsset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace game {

std::shared_ptr<SoundsContainer> SoundsContainerAsset::Load(eng::assets::AssetDatabase& assets,
                                                            const SoundMixers& mixers) {
    const std::shared_ptr<const SoundsContainer> loaded = assets.Load<SoundsContainer>(Address);
    // A failed load gives an empty container instead of null, so lookups on the result simply find
    // nothing.
    if (!loaded) return std::make_shared<SoundsContainer>();
    // Works on a copy because the loaded asset is const; the sound configurations themselves stay
    // shared through their pointers.
    auto container = std::make_shared<SoundsContainer>(*loaded);
    for (size_t i = 0; i < container->mixers.size(); ++i) {
        MixerData& data = container->mixers[i];
        const std::shared_ptr<eng::AudioMixer> mixer = mixers.ByName(data.mixerName);
        if (!mixer) {
            eng::Log::Error("{0}.json: mixers[{1}].audioMixerGroup names no mixer: '{2}'", Address, i,
                            data.mixerName);
            continue;
        }
        // Must happen before the first category lookup on this container, which copies the entries
        // into its table.
        data.audioMixerGroup = mixer->MasterGroup();
    }
    return container;
}

} // namespace game

void eng::json::Codec<game::AudioReference>::Write(const game::AudioReference& value, Json& out,
                                                   const Serializer&) {
    out = value.AssetGUID();
}

void eng::json::Codec<game::AudioReference>::Read(const Json& in, game::AudioReference& value,
                                                  const Serializer&) {
    if (!in.is_string()) Serializer::Fail("expected the clip's address as a string");
    value = game::AudioReference(in.get<std::string>());
}
