#pragma once
// The handle of one sound the audio manager plays. Its play settings are chosen when it is made:
//   1. a configuration that overrides everything and has custom settings: a copy of them;
//   2. else one that overrides the volume: default settings at its maximum volume;
//   3. else the shared default settings.
// SetLoop and SetMaxVolume change this handle's settings only: a handle on the shared defaults
// takes its own copy first.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/scene/ObjectRef.h"
#include "game/services/audio/AudioClipReference.h"
#include "game/services/audio/IAudioClip.h"
#include "game/services/audio/ISoundConfig.h"
#include "game/services/audio/SoundPlayConfig.h"

namespace eng {
class AudioSource;
}
namespace eng::assets {
class AssetDatabase;
}

namespace game {

class AudioClipHandler final : public IAudioClipWritable,
                               public std::enable_shared_from_this<AudioClipHandler> {
public:
    // (loaded, the handle's configuration, the clip, the handle)
    using LoadedCallback =
        std::function<void(bool, std::shared_ptr<const ISoundConfig>, std::shared_ptr<eng::AudioClip>,
                           std::shared_ptr<AudioClipHandler>)>;

    // key: the address the clip is loaded from.
    AudioClipHandler(std::string key, std::shared_ptr<const ISoundConfig> config);
    ~AudioClipHandler() override;

    [[nodiscard]] eng::Connection OnDisposed(std::function<void(IAudioClip&)> handler) override;
    [[nodiscard]] const std::string& Category() const override { return _category; }
    [[nodiscard]] const std::string& AudioKey() const override { return _key; }
    [[nodiscard]] IAudioClipReference* AudioClip() const override { return _audioClip.Get(); }
    [[nodiscard]] float CurrentVolume() const override { return _currentVolume; }
    void SetCurrentVolume(float volume) override;
    IAudioClip& SetLoop(bool loop) override;
    IAudioClip& SetMaxVolume(float maxVolume) override;
    void Dispose() override;

    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }
    [[nodiscard]] const std::shared_ptr<const ISoundConfig>& Config() const { return _config; }
    [[nodiscard]] const SoundPlayConfig& ActualConfig() const { return *_actualConfig; }
    [[nodiscard]] eng::async::CancellationToken CancellationToken() const { return _cancellation.Token(); }

    // Loads the clip by the handle's key and reports through onLoaded (not loaded when the handle is
    // disposed before or while it loads, or when there is no such clip).
    void Load(std::shared_ptr<eng::assets::AssetDatabase> assets, LoadedCallback onLoaded);
    // Puts the clip on the sound object and the handle's settings on its source.
    void Assign(AudioClipReference& reference, std::shared_ptr<eng::AudioClip> clip);
    void ApplyConfig(eng::AudioSource& audioSource) const;
    // The actual volume times the current volume clamped to 0..1.
    [[nodiscard]] float GetAbsoluteVolume() const;
    void OverrideGroup(std::string category) { _category = std::move(category); }

private:
    static eng::async::Task<> LoadFlow(std::shared_ptr<AudioClipHandler> self,
                                       std::shared_ptr<eng::assets::AssetDatabase> assets,
                                       LoadedCallback onLoaded);
    [[nodiscard]] static const std::shared_ptr<SoundPlayConfig>& DefaultConfig();
    // This handle's own settings record, copied from the shared defaults on first write.
    SoundPlayConfig& WritableConfig();

    std::string _key;
    std::shared_ptr<const ISoundConfig> _config;
    std::shared_ptr<SoundPlayConfig> _actualConfig;
    float _currentVolume = 1;
    bool _isDisposed = false;
    eng::ObjectRef<AudioClipReference> _audioClip;
    eng::Signal<IAudioClip&> _onDisposed;
    std::string _category;
    eng::async::CancellationTokenSource _cancellation;
    eng::Connection _referenceFinished;
    eng::Connection _referenceDisposed;
};

} // namespace game
