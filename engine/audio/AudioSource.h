#pragma once
// A sound player on a scene object. While playing, Time() advances by the real frame time times
// the pitch: that is where the source is, and what the audio output plays (each frame it takes the
// span of the clip the source's time covered, see AudioMixing.h). A looping source wraps at the
// end of its clip; any other stops there with Time() left at the clip's length, so code that waits
// for "time reached the length" sees it. Stop rewinds to 0.
//
// With PlayOnAwake the source plays when its object becomes active; deactivating it stops it.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace eng {

// The part of its clip a source went through in one Advance: from start, length seconds of clip
// time (the frame's real time times the pitch), wrapping at the clip's end when looping, else
// ending there.
struct AudioSpan {
    double start = 0;
    double length = 0;
    bool loop = false;
};

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // The live App's sources that are enabled on active objects, in the order they were enabled.
    [[nodiscard]] static const std::vector<AudioSource*>& Enabled();

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }

    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume); // clamped to 0..1
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    [[nodiscard]] int Priority() const { return _priority; }
    void SetPriority(int priority); // clamped to 0..256
    [[nodiscard]] float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend); // clamped to 0..1
    [[nodiscard]] float ReverbZoneMix() const { return _reverbZoneMix; }
    void SetReverbZoneMix(float mix); // clamped to 0..1.1
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    // From the start; without a clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    [[nodiscard]] bool IsPlaying() const { return _playing && !_paused; }

    // Seconds into the clip; set clamps to the clip's length.
    [[nodiscard]] float Time() const { return _time; }
    void SetTime(float seconds);

    // Moves a playing source on by dt real seconds, as a frame does.
    void Advance(float dt);
    // The span of the last Advance that moved the source, once: the audio output's to play.
    [[nodiscard]] std::optional<AudioSpan> TakeSpan() { return std::exchange(_span, std::nullopt); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _output;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    int _priority = 128;
    float _spatialBlend = 0;
    float _reverbZoneMix = 1;
    bool _playOnAwake = true;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    std::optional<AudioSpan> _span;
};

// An audio source added to object for code to play (not on awake), with its clip and output group.
AudioSource& AddPlayedSource(GameObject& object, std::shared_ptr<AudioClip> clip,
                             std::shared_ptr<AudioMixerGroup> output);

} // namespace eng
