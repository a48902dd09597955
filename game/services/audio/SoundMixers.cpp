/*
 * Builds the game's mixers and finds them by name.
 */
#include "game/services/audio/SoundMixers.h"

#include "game/services/audio/SoundCategoryAffectHandler.h"

namespace game {

std::shared_ptr<eng::AudioMixer> SoundMixers::ByName(std::string_view name) const {
    if (name == "sounds") return sounds;
    if (name == "ui") return ui;
    if (name == "music") return music;
    return nullptr;
}

SoundMixers SoundMixers::Create() {
    using Handler = SoundCategoryAffectHandler;
    // The order must match the members sounds, ui, music; the handler's own constants are used so
    // that it finds the parameters it sets.
    return {eng::AudioMixer::Create("Sounds", {{Handler::SoundsParameter, Handler::OnVolume}}),
            eng::AudioMixer::Create("Ui", {{Handler::UiParameter, Handler::OnVolume}}),
            eng::AudioMixer::Create("Music", {{Handler::MusicParameter, Handler::OnVolume}})};
}

} // namespace game
