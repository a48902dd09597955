#pragma once
// What the audio output hears in a frame, worked out without any device so that it can be tested:
// each playing source gives a voice (the span of its clip that its time covered this frame, and
// the gain it plays at), and the voices are summed into the frame's samples.
//
//   std::vector<float> frame(samplesThisFrame, 0.0f);
//   eng::MixInto(frame, eng::TakeVoices());
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace eng {

struct MixVoice {
    std::shared_ptr<const AudioClip> clip;
    AudioSpan span;
    float gain = 1;
};

// The gain a source plays at: its volume, 0 when muted, times the gain of the mixer of its output
// group (a source without a group, or whose group's mixer is gone, plays at its volume alone).
[[nodiscard]] float SourceGain(const AudioSource& source);

// Adds the voices into out, whose samples cover the frame evenly: sample i reads its voice's clip
// at span.start + span.length * i / out.size() seconds, wrapped into the clip when the span loops
// and silent past the clip's end when it does not. Then clamps every sample to -1..1.
void MixInto(std::span<float> out, std::span<const MixVoice> voices);

// The voices of the live App's enabled sources that moved since the last call (their spans are
// taken), leaving out those with a silent clip or no gain.
[[nodiscard]] std::vector<MixVoice> TakeVoices();

} // namespace eng
