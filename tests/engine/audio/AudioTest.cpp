/*
 * Checks how an AudioSource moves its time and changes its playing state as frames are pumped, and
 * how an AudioMixer handles named parameters and groups. The source tests share a fixture whose
 * Make gives a source that does not start by itself, so each test chooses when to call Play. The
 * mixer tests need no scene.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::AudioClip;
using eng::AudioMixer;
using eng::AudioSource;

class AudioSourceTest : public ::testing::Test {
protected:
    // The source belongs to an object in the fixture's scene, so the returned reference must not
    // be used beyond the fixture's life.
    AudioSource& Make(float clipLength, bool loop = false) {
        eng::SceneManager::BuildScope build(f.scenes);
        auto& source = f.Root("Sound").AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(AudioClip::Create("merge", clipLength));
        source.SetLoop(loop);
        return source;
    }

    eng::test::SceneFixture f;
};

TEST_F(AudioSourceTest, TimeAdvancesInRealTimeTimesPitchWhilePlaying) {
    AudioSource& source = Make(10);
    f.t.Frames(10, 0.1);
    EXPECT_EQ(source.Time(), 0);
    source.Play();
    source.SetPitch(2);
    f.t.app().SetTimeScale(0); // sounds keep playing while the game is frozen
    f.t.Frames(10, 0.1);
    // Ten frames of 0.1 s at pitch 2 give 2.0 s, well within the clip of 10 s. Pausing keeps this
    // position, while Stop sets it back to 0.
    EXPECT_NEAR(source.Time(), 2.0f, 1e-4f);
    source.Pause();
    f.t.Frames(10, 0.1);
    EXPECT_NEAR(source.Time(), 2.0f, 1e-4f);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, NonLoopingSourceStopsAtTheEndWithTimeAtTheLength) {
    AudioSource& source = Make(0.5f);
    source.Play();
    // Eight frames make 0.8 s, past the end of the 0.5 s clip; the time is held at 0.5.
    f.t.Frames(8, 0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAround) {
    AudioSource& source = Make(0.5f, true);
    source.Play();
    // 0.7 s in a looping clip of 0.5 s leaves 0.7 - 0.5 = 0.2.
    f.t.Frames(7, 0.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnActivationAndDeactivationStops) {
    eng::GameObject& object = f.Root("Pooled");
    // The object is inactive before the source is added, so playing has to wait for the activation
    // below.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Create("wind", 3));
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // No clip, nothing plays.
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioMixerTest, OnlyExposedParametersCanBeSetAndRead) {
    auto mixer = AudioMixer::Create("Sounds", {{"MasterVolume1", 0}});
    float value = 1;
    EXPECT_TRUE(mixer->SetFloat("MasterVolume1", -80));
    EXPECT_TRUE(mixer->GetFloat("MasterVolume1", value));
    EXPECT_EQ(value, -80);
    EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0));
    EXPECT_FALSE(mixer->GetFloat("MasterVolume", value));
    // A failed read leaves the output as it was, here the -80 from the earlier call.
    EXPECT_EQ(value, -80);
}

TEST(AudioMixerTest, GroupsBelongToTheirMixer) {
    auto mixer = AudioMixer::Create("Ui");
    auto clicks = mixer->AddGroup("Clicks");
    mixer->AddGroup("Popups");
    EXPECT_EQ(mixer->MasterGroup()->Name(), "Master");
    EXPECT_EQ(clicks->Mixer(), mixer);
    ASSERT_EQ(mixer->FindMatchingGroups("Pop").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("Pop").front()->Name(), "Popups");
    // A group does not keep its mixer alive: it outlives the mixer here and then reports none.
    mixer.reset();
    EXPECT_EQ(clicks->Mixer(), nullptr);
}

} // namespace
