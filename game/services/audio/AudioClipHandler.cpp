/*
 * Carries one sound from loading to disposal. Load starts a coroutine that fetches the clip's
 * asset and reports through a callback; Assign then puts the clip and the settings on a sound
 * object and subscribes to its end. Disposal can start from the handle or from the sound object;
 * either way it takes effect once, tells the OnDisposed subscribers and cancels a load still under
 * way. The current volume is kept in 0..1 and is a factor on the configured volume.
 */
#include "game/services/audio/AudioClipHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/SuppressCancel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "game/services/audio/AudioClipAsset.h"

namespace game {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Equal up to float rounding: a relative tolerance, with a floor for values near zero.
bool Approximately(float a, float b) {
    // The floor keeps the tolerance above zero, so that 0 and 0 pass the strict comparison below.
    // For 0.5 and 0.4 the tolerance is about 5e-7 and the difference 0.1, so they count as
    // different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

} // namespace

// A null configuration gives an empty category and the shared default settings. The category is
// read from _config and not from the parameter, which has been moved from by then.
AudioClipHandler::AudioClipHandler(std::string key, std::shared_ptr<const ISoundConfig> config)
    : _key(std::move(key)), _config(std::move(config)),
      _category(_config ? _config->CategoryKey() : std::string()) {
    // A configuration that overrides everything but has no custom settings falls through to the
    // volume test.
    if (_config && _config->OverrideConfig() && _config->CustomConfig()) {
        _actualConfig = std::make_shared<SoundPlayConfig>(*_config->CustomConfig());
    } else if (_config && _config->OverrideVolume()) {
        _actualConfig = std::make_shared<SoundPlayConfig>(SoundPlayConfig::Default());
        _actualConfig->volume = _config->MaxVolume();
    } else {
        _actualConfig = DefaultConfig();
    }
}

AudioClipHandler::~AudioClipHandler() = default;

const std::shared_ptr<SoundPlayConfig>& AudioClipHandler::DefaultConfig() {
    static const auto shared = std::make_shared<SoundPlayConfig>(SoundPlayConfig::Default());
    return shared;
}

SoundPlayConfig& AudioClipHandler::WritableConfig() {
    // Comparing the pointers tells whether this handle still uses the shared record; a write to
    // that one would change every handle on the defaults.
    if (_actualConfig == DefaultConfig()) _actualConfig = std::make_shared<SoundPlayConfig>(*DefaultConfig());
    return *_actualConfig;
}

eng::Connection AudioClipHandler::OnDisposed(std::function<void(IAudioClip&)> handler) {
    return _onDisposed.Connect(std::move(handler));
}

void AudioClipHandler::SetCurrentVolume(float volume) {
    if (Approximately(_currentVolume, volume)) return;
    // With a configured volume of 0.8, a request of 0.5 puts 0.4 on the source, and a request of 3
    // is clamped to 1 and puts 0.8 there. Without a sound object the value waits for Assign.
    _currentVolume = Clamp01(volume);
    if (AudioClipReference* reference = _audioClip.Get())
        reference->AudioSource().SetVolume(_currentVolume * _actualConfig->volume);
}

IAudioClip& AudioClipHandler::SetLoop(bool loop) {
    WritableConfig().loop = loop;
    if (AudioClipReference* reference = _audioClip.Get()) reference->AudioSource().SetLoop(loop);
    return *this;
}

IAudioClip& AudioClipHandler::SetMaxVolume(float maxVolume) {
    WritableConfig().volume = maxVolume;
    if (AudioClipReference* reference = _audioClip.Get()) {
        eng::AudioSource& source = reference->AudioSource();
        if (source.Volume() > maxVolume) source.SetVolume(maxVolume);
    }
    return *this;
}

float AudioClipHandler::GetAbsoluteVolume() const { return _actualConfig->volume * Clamp01(_currentVolume); }

void AudioClipHandler::Load(std::shared_ptr<eng::assets::AssetDatabase> assets, LoadedCallback onLoaded) {
    // The handle must already be owned by a shared_ptr here; the coroutine's own copy keeps it
    // alive until the load has reported.
    eng::async::Forget(LoadFlow(shared_from_this(), std::move(assets), std::move(onLoaded)));
}

eng::async::Task<> AudioClipHandler::LoadFlow(std::shared_ptr<AudioClipHandler> self,
                                              std::shared_ptr<eng::assets::AssetDatabase> assets,
                                              LoadedCallback onLoaded) {
    const eng::async::CancellationToken token = self->CancellationToken();
    if (token.IsCancellationRequested()) {
        onLoaded(false, self->_config, nullptr, self);
        co_return;
    }
    if (!assets) {
        eng::Log::Error("Cannot load the sound '{0}': no asset database", self->_key);
        onLoaded(false, self->_config, nullptr, self);
        co_return;
    }
    auto load = eng::async::SuppressCancel(assets->LoadAsync<AudioClipAsset>(self->_key, token));
    const std::optional<std::shared_ptr<const AudioClipAsset>> asset = co_await load;
    // The token is tested again because the handle may have been disposed during the wait. The
    // optional and the pointer in it can each be empty, so both are tested before the length is
    // read.
    if (token.IsCancellationRequested() || !asset || !*asset) {
        onLoaded(false, self->_config, nullptr, self);
        co_return;
    }
    // The clip stays with the asset database, which keeps what it has loaded.
    onLoaded(true, self->_config, eng::AudioClip::Create(self->_key, (*asset)->length), self);
}

void AudioClipHandler::Assign(AudioClipReference& reference, std::shared_ptr<eng::AudioClip> clip) {
    _audioClip = &reference;
    reference.Set(std::move(clip));
    // The sound object stores these handlers, so they hold the handle weakly and do not prolong
    // its life.
    const std::weak_ptr<AudioClipHandler> weak = weak_from_this();
    _referenceFinished = reference.OnFinished([weak](AudioClipReference&) {
        if (const auto self = weak.lock()) self->Dispose();
    });
    _referenceDisposed = reference.OnDisposed([weak](IAudioClipReference&) {
        if (const auto self = weak.lock()) self->Dispose();
    });
    eng::AudioSource& source = reference.AudioSource();
    ApplyConfig(source);
    source.SetVolume(Clamp01(_currentVolume) * _actualConfig->volume);
}

void AudioClipHandler::ApplyConfig(eng::AudioSource& audioSource) const {
    audioSource.SetLoop(_actualConfig->loop);
    audioSource.SetPriority(_actualConfig->priority);
    audioSource.SetPitch(_actualConfig->pitch);
    audioSource.SetSpatialBlend(_actualConfig->spatialBlend);
    audioSource.SetReverbZoneMix(_actualConfig->reverbZoneMix);
}

void AudioClipHandler::Dispose() {
    if (_isDisposed) return;
    // Set before anything is called, so a Dispose that comes back from the sound object or from a
    // subscriber returns at once.
    _isDisposed = true;
    // Whoever disposes may hold the last owner elsewhere (the manager's lists drop it below).
    const auto keep = weak_from_this().lock();
    _referenceFinished.Disconnect();
    _referenceDisposed.Disconnect();
    if (AudioClipReference* reference = std::exchange(_audioClip, nullptr).Get()) reference->Dispose();
    const auto disposed = std::exchange(_onDisposed, {});
    disposed.Emit(*this);
    // A load still waiting finds its token cancelled and reports that nothing was loaded.
    _cancellation.Cancel();
}

} // namespace game
