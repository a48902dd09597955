/*
 * Follows a merge from the signal to the voices that come out: the board view is made from its
 * registered template, a merge is signalled, and the voices taken after a frame must hold the
 * player's own clip at full gain. The same signal is then sent with the mixer turned down, which
 * must leave the source playing while no voice is heard.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixing.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/board/instructions/MergeSoundSignal.h"
#include "game/board/view/MergeSoundPlayer.h"
#include "game/board/wiring/BoardTemplates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

TEST(BoardTemplatesSoundTest, AMergeIsHeardAsTheShippedChimeThroughTheEffectsMixer) {
    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    eng::assets::AssetDatabase assets;
    const auto effects = eng::AudioMixer::Create("Sounds", {{"MasterVolume1", 0}});
    BoardTemplates::Register(assets, effects->MasterGroup());
    eng::GameObject* view = eng::Instantiate(BoardTemplates::BoardView);
    ASSERT_NE(view, nullptr);
    const MergeSoundPlayer* player = view->GetComponentInChildren<MergeSoundPlayer>();
    ASSERT_NE(player, nullptr);
    eng::AudioSource* source = player->audioSource.Get();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->Clip()->HasSamples()) << "the chime's samples, read from its file";
    EXPECT_EQ(source->OutputAudioMixerGroup(), effects->MasterGroup());
    // One frame is run and its voices thrown away, so the count of one below covers only what the
    // merge signal starts.
    f.Frame();
    (void)eng::TakeVoices();

    MergeSoundSignal::OnMerge().OnNext(0);
    f.Frame();
    auto voices = eng::TakeVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, source->Clip());
    EXPECT_FLOAT_EQ(voices[0].gain, 1);

    // The sounds switch off: the mixer is at -80 dB and the chime is not heard.
    ASSERT_TRUE(effects->SetFloat("MasterVolume1", -80));
    MergeSoundSignal::OnMerge().OnNext(0);
    f.Frame();
    // The player still does its part; the silence comes from the mixer alone.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(eng::TakeVoices().empty());
    EXPECT_EQ(log.Errors(), 0u);
}
