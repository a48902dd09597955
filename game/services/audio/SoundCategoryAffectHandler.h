#pragma once
// Mutes and unmutes whole mixers after the sound and music switches, so that no sound source needs
// to know them. For the first three seconds after its injection every mixer is held at -80 dB;
// then "MasterVolume1" on the effects mixer and "MasterVolume2" on the interface mixer follow the
// sounds switch and "MasterVolume" on the music mixer follows the music switch (0 dB on, -80 dB
// off), for as long as the component lives.
#include <memory>

#include "engine/async/Task.h"
#include "engine/audio/AudioMixer.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/services/audio/ISoundsEnableService.h"

namespace game {

class SoundCategoryAffectHandler final : public eng::Component {
public:
    static constexpr const char* SoundsParameter = "MasterVolume1";
    static constexpr const char* UiParameter = "MasterVolume2";
    static constexpr const char* MusicParameter = "MasterVolume";
    static constexpr float OnVolume = 0;
    static constexpr float OffVolume = -80;
    static constexpr double StartUpSeconds = 3;

    // Set by the scene.
    std::shared_ptr<eng::AudioMixer> sounds;
    std::shared_ptr<eng::AudioMixer> ui;
    std::shared_ptr<eng::AudioMixer> music;

    using InjectMethod = eng::di::Deps<ISoundsEnableService>;
    // Starts the muted start-up phase; the switches take over when it ends.
    void Construct(std::shared_ptr<ISoundsEnableService> soundsEnableService);

    [[nodiscard]] bool IsFollowingSwitches() const { return _following; }

private:
    eng::async::Task<> Run();
    void MuteAll() const;
    // Subscribes the mixers to the switches.
    void Initialize();
    // One error line for each mixer parameter the scene did not provide.
    void CheckMixers() const;

    std::shared_ptr<ISoundsEnableService> _soundsEnableService;
    bool _startUpPassed = false;
    bool _following = false;
};

} // namespace game
