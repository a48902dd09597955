#pragma once
// The game's three mixers: `sounds` (effects), `ui` (interface sounds) and `music`. Like mixer
// assets they are made once for the game and shared by every scene and template that plays
// through them: each location's SoundCategoryAffectHandler sets their volumes after the sound
// switches, the merge chime and the notification cards play through `sounds` and the interface
// click through `ui`.
#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"

namespace game {

struct SoundMixers {
    std::shared_ptr<eng::AudioMixer> sounds;
    std::shared_ptr<eng::AudioMixer> ui;
    std::shared_ptr<eng::AudioMixer> music;

    // The mixer under its member's name ("sounds", "ui", "music"), null for any other name.
    [[nodiscard]] std::shared_ptr<eng::AudioMixer> ByName(std::string_view name) const;

    // Each mixer with its volume parameter at 0 dB.
    [[nodiscard]] static SoundMixers Create();
};

} // namespace game
