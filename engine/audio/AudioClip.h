#pragma once
// A sound asset: a name, a length in seconds and, when it was read from a sound file, its samples
// (mono, -1..1, at the file's rate). A clip without samples is silent: sources still keep its time.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length < 0 ? 0 : length) {}
    // Length is samples / sampleRate; a rate of 0 or less leaves the clip silent and empty.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, float length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }
    [[nodiscard]] static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                                int sampleRate) {
        return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate);
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float Length() const { return _length; }

    [[nodiscard]] bool HasSamples() const { return !_samples.empty(); }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    // Samples per second; 0 for a silent clip.
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    // The sound at a point of the clip, interpolated between its two nearest samples; 0 outside
    // the clip (and everywhere in a silent one).
    [[nodiscard]] float SampleAt(double seconds) const;

private:
    std::string _name;
    float _length;
    std::vector<float> _samples;
    int _sampleRate = 0;
};

} // namespace eng
