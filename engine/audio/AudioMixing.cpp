/*
 * Turns the sources' movement in a frame into samples. TakeVoices collects a span and a gain from
 * the enabled sources, and MixInto stretches each span over the whole buffer and sums the results.
 * Taking a span empties it, so a second call in the same frame finds no voices.
 */
#include "engine/audio/AudioMixing.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace eng {

float SourceGain(const AudioSource& source) {
    if (source.Mute()) return 0;
    float gain = source.Volume();
    if (const auto& group = source.OutputAudioMixerGroup())
        if (const auto mixer = group->Mixer()) gain *= mixer->Gain();
    return gain;
}

void MixInto(std::span<float> out, std::span<const MixVoice> voices) {
    if (out.empty()) return;
    const double count = static_cast<double>(out.size());
    for (const MixVoice& voice : voices) {
        if (!voice.clip || !voice.clip->HasSamples() || voice.gain <= 0) continue;
        const double length = voice.clip->Length();
        // Clip seconds per output sample, which covers pitch and rate conversion at once: a span
        // of 0.04 s over 882 samples reads twice as fast as one of 0.02 s.
        const double step = voice.span.length / count;
        for (size_t i = 0; i < out.size(); ++i) {
            double at = voice.span.start + step * static_cast<double>(i);
            if (at >= length) {
                if (!voice.span.loop) break; // the clip ended within the frame
                at = std::fmod(at, length);
            }
            out[i] += voice.gain * voice.clip->SampleAt(at);
        }
    }
    // Clamped only after the sum, so the order of the voices does not decide what is cut off.
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

std::vector<MixVoice> TakeVoices() {
    std::vector<MixVoice> voices;
    for (AudioSource* source : AudioSource::Enabled()) {
        // Taken before the checks, so a source that is left out gives up its span as well.
        const auto span = source->TakeSpan();
        if (!span || !source->Clip() || !source->Clip()->HasSamples()) continue;
        const float gain = SourceGain(*source);
        if (gain > 0) voices.push_back({source->Clip(), *span, gain});
    }
    return voices;
}

} // namespace eng
