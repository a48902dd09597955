#include "game/services/audio/SoundMixers.h"

#include "game/services/audio/SoundCategoryAffectHandler.h"

namespace game {

SoundMixers SoundMixers::Create() {
    using Handler = SoundCategoryAffectHandler;
    return {eng::AudioMixer::Create("Sounds", {{Handler::SoundsParameter, Handler::OnVolume}}),
            eng::AudioMixer::Create("Ui", {{Handler::UiParameter, Handler::OnVolume}}),
            eng::AudioMixer::Create("Music", {{Handler::MusicParameter, Handler::OnVolume}})};
}

} // namespace game
