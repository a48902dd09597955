/*
 * Builds clips from decoded samples and reads them back at any moment by linear interpolation,
 * which lets the mixer play a clip at another rate or pitch.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _length(0) {
    if (sampleRate <= 0 || samples.empty()) return;
    _samples = std::move(samples);
    _sampleRate = sampleRate;
    _length = static_cast<float>(static_cast<double>(_samples.size()) / sampleRate);
}

float AudioClip::SampleAt(double seconds) const {
    // The negated test turns NaN away too, before it could become an index.
    if (_samples.empty() || !(seconds >= 0)) return 0;
    const double position = seconds * _sampleRate;
    const double whole = std::floor(position);
    const auto index = static_cast<size_t>(whole);
    if (index >= _samples.size()) return 0;
    // The last sample fades towards 0: with samples 0.2 and 0.6 at rate 2, 0.75 s is position 1.5
    // and gives 0.3.
    const float next = index + 1 < _samples.size() ? _samples[index + 1] : 0.0f;
    const auto fraction = static_cast<float>(position - whole);
    return _samples[index] + (next - _samples[index]) * fraction;
}

} // namespace eng
