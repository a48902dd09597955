/*
 * Keeps each source's place in its clip and the list of enabled sources that the mixer walks.
 * Update calls Advance once a frame, which moves the time and leaves a span behind for TakeSpan to
 * hand to the audio output. The list holds raw pointers in the App's run state, so a source has to
 * leave it when it is disabled or destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/AppStates.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

struct EnabledSources {
    std::vector<AudioSource*> list;
};

std::vector<AudioSource*>& EnabledList() { return AppState<EnabledSources>().list; }

void Forget(AudioSource* source) { std::erase(EnabledList(), source); }

} // namespace

AudioSource::~AudioSource() { Forget(this); }

const std::vector<AudioSource*>& AudioSource::Enabled() { return EnabledList(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing from where it is.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, 256); }

void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetReverbZoneMix(float mix) { _reverbZoneMix = std::clamp(mix, 0.0f, 1.1f); }

void AudioSource::Play() {
    _time = 0;
    _paused = false;
    _playing = _clip != nullptr;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::Pause() {
    // Pausing a stopped source does nothing, so no pause is left over for later.
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float dt) {
    // Cleared even when the source does not move, so a paused one cannot have its last span played
    // again.
    _span.reset();
    if (!IsPlaying() || dt <= 0) return;
    const float length = _clip->Length();
    // A negative pitch plays forwards at the same speed.
    const float covered = dt * std::fabs(_pitch);
    // The span starts at the time before the move and is not cut at the clip's end; the mixer
    // wraps or ends it. At 1.9 s of a 2 s clip, covering 0.2 s, a loop goes on at 0.1 s, while any
    // other source stops at 2 s.
    _span = AudioSpan{_time, covered, _loop && length > 0};
    _time += covered;
    if (_time < length) return;
    if (_loop && length > 0) {
        _time = std::fmod(_time, length);
        return;
    }
    _time = length;
    _playing = false;
}

void AudioSource::OnEnable() {
    // Removed before it is added, so a source is never listed twice.
    Forget(this);
    EnabledList().push_back(this);
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Forget(this);
    Stop();
    // Drops a span not yet taken, so it cannot be heard after the source is enabled again.
    _span.reset();
}

AudioSource& AddPlayedSource(GameObject& object, std::shared_ptr<AudioClip> clip,
                             std::shared_ptr<AudioMixerGroup> output) {
    auto& source = object.AddComponent<AudioSource>();
    // Turned off before the clip is set. Should OnEnable run within AddComponent, there is no clip
    // yet and nothing plays.
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    source.SetOutputAudioMixerGroup(std::move(output));
    return source;
}

// Unscaled time keeps sounds at their pace when the game's time scale slows or stops.
void AudioSource::Update() { Advance(static_cast<float>(App::Current().Time().unscaledDeltaTime)); }

} // namespace eng
