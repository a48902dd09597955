/*
 * Follows sound from playing sources to mixed samples. During a frame a playing source covers a
 * span of its clip, TakeVoices hands out these spans as voices, and MixInto reads the voices into
 * an output block, adds them and limits the sum to -1 to 1. The mixing cases pass hand-made voices
 * to MixInto, with clips of eight samples a second so the output can be worked out by hand. The
 * source tests use AudioSource components in a SceneFixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixing.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::AudioClip;
using eng::AudioMixer;
using eng::AudioSource;
using eng::AudioSpan;
using eng::MixVoice;

// One second at 8 samples a second, sample i being i / 10: what a frame reads shows in its values.
std::shared_ptr<AudioClip> Ramp() {
    std::vector<float> samples;
    for (int i = 0; i < 8; ++i)
        samples.push_back(static_cast<float>(i) / 10);
    return AudioClip::FromSamples("ramp", samples, 8);
}

std::shared_ptr<AudioClip> Constant(float value) {
    return AudioClip::FromSamples("constant", std::vector<float>(8, value), 8);
}

// The block has four samples whatever the span, so the span's length sets the step: 0.5 s at 8
// samples a second is 4 clip samples, a step of one, and 1.0 s gives a step of two.
std::vector<float> Mix(const std::vector<MixVoice>& voices) {
    std::vector<float> out(4, 0.0f);
    eng::MixInto(out, voices);
    return out;
}

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& expected) {
    // The lengths must match before the loop, which indexes both vectors by the size of the first.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-5f) << "sample " << i;
}

TEST(AudioMixingTest, DecibelsGiveGainsAndMinus80IsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10 to the power of decibels / 20, so -6.0206 gives 0.5. By that formula -80 would
    // still give 0.0001, but from there down the gain is cut to 0; the tolerance is fine enough to
    // tell the two apart.
    for (const Case& c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2},
                          Case{-79.9f, 0.000101f}, Case{-80, 0}, Case{-120, 0}}) {
        SCOPED_TRACE(c.decibels);
        EXPECT_NEAR(eng::DecibelsToGain(c.decibels), c.gain, 1e-5f);
    }
}

TEST(AudioMixingTest, AFrameReadsTheSpanItsSourceCovered) {
    const auto ramp = Ramp();
    struct Case {
        std::string name;
        std::vector<MixVoice> voices;
        std::vector<float> expected;
    };
    // A start of 0.75 s is sample 6, so a loop reads samples 6, 7, 0, 1 and a clip without loop
    // reads 6, 7 and then silence. In the clamped case the first two outputs are 0.7 + 0.7 - 0.9 *
    // 3 = -1.3, cut to -1; then the third clip has ended and 1.4 is cut to 1.
    const std::vector<Case> cases{
        {"half a second in four samples", {{ramp, AudioSpan{0, 0.5, false}, 1}}, {0, 0.1f, 0.2f, 0.3f}},
        {"volume scales", {{ramp, AudioSpan{0, 0.5, false}, 0.5f}}, {0, 0.05f, 0.1f, 0.15f}},
        {"pitch 2 reads twice the samples", {{ramp, AudioSpan{0, 1.0, false}, 1}}, {0, 0.2f, 0.4f, 0.6f}},
        {"a loop wraps within the frame", {{ramp, AudioSpan{0.75, 0.5, true}, 1}}, {0.6f, 0.7f, 0, 0.1f}},
        {"the clip ends within the frame", {{ramp, AudioSpan{0.75, 0.5, false}, 1}}, {0.6f, 0.7f, 0, 0}},
        {"two sources add",
         {{ramp, AudioSpan{0, 0.5, false}, 1}, {Constant(0.25f), AudioSpan{0, 0.5, false}, 1}},
         {0.25f, 0.35f, 0.45f, 0.55f}},
        {"the sum is clamped",
         {{Constant(0.7f), AudioSpan{0, 0.5, false}, 1},
          {Constant(0.7f), AudioSpan{0, 0.5, false}, 1},
          {Constant(-0.9f), AudioSpan{0.75, 0.5, false}, 3}},
         {-1, -1, 1, 1}},
        {"a silent clip adds nothing",
         {{AudioClip::Create("silent", 1), AudioSpan{0, 0.5, false}, 1}},
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSamples(Mix(c.voices), c.expected);
    }
}

TEST(AudioMixingTest, ASourcePlaysAtItsVolumeTimesItsMixersGain) {
    eng::test::SceneFixture f;
    const eng::SceneManager::BuildScope build(f.scenes);
    auto& source = f.Root("Sound").AddComponent<AudioSource>();
    const auto mixer = AudioMixer::Create("Sounds", {{"MasterVolume1", 0}});
    struct Case {
        std::string name;
        bool grouped;
        float decibels;
        float volume;
        bool mute;
        float gain;
    };
    // Without a group the mixer's -80 dB has no effect and the volume of 0.5 stands. With one the
    // two multiply: -6.0206 dB is 0.5, times 0.5 gives 0.25.
    for (const Case& c :
         {Case{"no group", false, -80, 0.5f, false, 0.5f}, Case{"0 dB", true, 0, 0.5f, false, 0.5f},
          Case{"-6 dB", true, -6.0206f, 0.5f, false, 0.25f}, Case{"muted mixer", true, -80, 1, false, 0},
          Case{"muted source", true, 0, 1, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Group, level, volume and mute are all set anew in each round, so no case depends on the
        // one before.
        source.SetOutputAudioMixerGroup(c.grouped ? mixer->MasterGroup() : nullptr);
        ASSERT_TRUE(mixer->SetFloat("MasterVolume1", c.decibels));
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        EXPECT_NEAR(eng::SourceGain(source), c.gain, 1e-5f);
    }
}

TEST(AudioMixingTest, EachFrameGivesThePlayingSourcesSpansOnce) {
    eng::test::SceneFixture f;
    auto& playing = f.Root("Playing").AddComponent<AudioSource>();
    playing.SetPlayOnAwake(false);
    playing.SetClip(Ramp());
    playing.SetPitch(2);
    playing.Play();
    auto& muted = f.Root("Muted").AddComponent<AudioSource>();
    muted.SetClip(Ramp());
    muted.SetMute(true);
    muted.Play();
    auto& idle = f.Root("Idle").AddComponent<AudioSource>();
    idle.SetPlayOnAwake(false);
    idle.SetClip(Ramp());

    f.t.Frame(0.1);
    std::vector<MixVoice> voices = eng::TakeVoices();
    ASSERT_EQ(voices.size(), 1u) << "the muted and the idle source give nothing";
    EXPECT_EQ(voices[0].clip, playing.Clip());
    EXPECT_NEAR(voices[0].span.start, 0, 1e-6);
    EXPECT_NEAR(voices[0].span.length, 0.2, 1e-6) << "the frame's time times the pitch";
    EXPECT_TRUE(eng::TakeVoices().empty()) << "a span is heard once";

    f.t.Frame(0.1);
    voices = eng::TakeVoices();
    ASSERT_EQ(voices.size(), 1u);
    // The second span begins where the first ended: 0.1 s at pitch 2 covers 0.2 s of the clip, so
    // the spans run from 0 to 0.2 and from 0.2 to 0.4.
    EXPECT_NEAR(voices[0].span.start, 0.2, 1e-6) << "where the source's time was";
    EXPECT_NEAR(playing.Time(), 0.4f, 1e-6f);

    // The clip lasts one second and stands at 0.4, so the silence comes from the deactivation and
    // not from the clip's end.
    playing.gameObject().SetActive(false);
    f.t.Frame(0.1);
    EXPECT_TRUE(eng::TakeVoices().empty()) << "a deactivated source is not heard";
}

} // namespace
