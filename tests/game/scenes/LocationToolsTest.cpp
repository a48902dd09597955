// The sound switches, the location's mixers and audio manager, the flying camera and the feature
// switcher, as the running game composes them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/features/AvailableFeaturesService.h"
#include "game/foundation/features/FeatureSwitcher.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/SoundCategoryAffectHandler.h"
#include "game/services/audio/SoundsContainer.h"
#include "game/services/audio/SoundsEnableService.h"
#include "game/services/debug/CameraFlyDebugController.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

namespace {

// Asks the scene's root objects in order and returns the first T that GetComponent gives. The
// result is null when the scene is not loaded or no root answers, so the tests assert it before
// use. The scene owns the component, and the pointer is good only while its object lives.
template <class T> T* Find(test::GameFixture& f, const char* sceneName = "Location-1") {
    eng::Scene* scene = f.scenes.GetSceneByName(sceneName);
    if (!scene) return nullptr;
    for (eng::GameObject* root : scene->RootObjects())
        if (T* found = root->GetComponent<T>()) return found;
    return nullptr;
}

// The start value of 1 matches neither level the tests compare with (-80 and 0), so a failed read
// cannot pass the comparison as well. A null mixer stops at the && and is reported without being
// dereferenced.
float Volume(const std::shared_ptr<eng::AudioMixer>& mixer, const char* parameter) {
    float value = 1;
    EXPECT_TRUE(mixer && mixer->GetFloat(parameter, value)) << parameter;
    return value;
}

} // namespace

TEST(LocationToolsTest, TheSoundSwitchesAreStoredAtOnceAndAStoredOddValueIsRewrittenAsOff) {
    struct Case {
        std::optional<int> stored;
        int written;
    };
    // Nothing stored counts as on and is written as 1, while a stored 2 is neither on nor off and
    // comes back as 0. The valid 0 and 1 stay as they are.
    for (const Case& c : {Case{std::nullopt, 1}, Case{2, 0}, Case{0, 0}, Case{1, 1}}) {
        test::GameFixture f;
        // Stored before Start, so that the game finds the value as it comes up; the empty case
        // leaves the key absent.
        if (c.stored) f.storage->SetInt(SoundsEnableService::SoundsKey, *c.stored);
        f.game->Start();
        f.Frames(1);
        f.memory->SimulateCrash(); // written and flushed at once
        // The fallback of -1 is no value the service is expected to write, so a missing key fails
        // here.
        EXPECT_EQ(f.storage->GetInt(SoundsEnableService::SoundsKey, -1), c.written) << c.stored.value_or(-1);
        // No case seeds the music key, so its 1 shows that the default is written too.
        EXPECT_EQ(f.storage->GetInt(SoundsEnableService::MusicKey, -1), 1);
    }
}

TEST(LocationToolsTest, TheLocationMutesItsMixersForThreeSecondsThenFollowsTheSwitches) {
    test::GameFixture f;
    f.storage->SetInt(TB::PrivacyKey, 1);
    // With the music off from the start, its -80 after the mute can come only from the switch; the
    // sounds, with nothing stored, count as on.
    f.storage->SetInt(SoundsEnableService::MusicKey, 0);
    f.game->Start();
    // One second of 1/60 s frames: the location is up, yet still inside its three muted seconds.
    f.Frames(60);
    auto* mixing = Find<SoundCategoryAffectHandler>(f);
    ASSERT_NE(mixing, nullptr);
    EXPECT_FALSE(mixing->IsFollowingSwitches());
    // Levels are in decibels: -80 is silence and 0 is full volume.
    EXPECT_FLOAT_EQ(Volume(mixing->sounds, SoundCategoryAffectHandler::SoundsParameter), -80);
    EXPECT_FLOAT_EQ(Volume(mixing->ui, SoundCategoryAffectHandler::UiParameter), -80);

    // The 260 frames so far make about 4.3 seconds; the mute takes 180 of them, which leaves 80
    // for the location to come up.
    f.Frames(200); // past three seconds of 1/60 s frames since the location's context ran
    ASSERT_TRUE(mixing->IsFollowingSwitches());
    EXPECT_FLOAT_EQ(Volume(mixing->sounds, SoundCategoryAffectHandler::SoundsParameter), 0);
    EXPECT_FLOAT_EQ(Volume(mixing->ui, SoundCategoryAffectHandler::UiParameter), 0);
    EXPECT_FLOAT_EQ(Volume(mixing->music, SoundCategoryAffectHandler::MusicParameter), -80) << "music is off";

    // The audio manager of the location serves its categories.
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::Play("no such sound"), nullptr);
}

TEST(LocationToolsTest, TheConsoleOffersTheFlyingCameraAndTheFeatureSwitcherIsInjected) {
    test::GameFixture f;
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    f.Frames(100);
    using Console = eng::debug::DebugConsole;
    auto* camera = Find<CameraFlyDebugController>(f);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Console::Get<bool>(CameraFlyDebugController::Category, CameraFlyDebugController::OptionName),
              false);
    // No frame runs between Set and the look at the canvas, so the controller must answer the
    // option within the call.
    ASSERT_TRUE(Console::Set(CameraFlyDebugController::Category, CameraFlyDebugController::OptionName, true));
    EXPECT_TRUE(camera->controlCanvas->ActiveSelf()) << "the joysticks show while flying";
    ASSERT_TRUE(
        Console::Set(CameraFlyDebugController::Category, CameraFlyDebugController::OptionName, false));
    EXPECT_FALSE(camera->controlCanvas->ActiveSelf());

    auto* switcher = Find<FeatureSwitcher>(f);
    ASSERT_NE(switcher, nullptr);
    // The stored list is read right after the call. It holds three entries though one feature is
    // switched here, so a switch adds to what is already on.
    switcher->SwitchFeature(FeatureType::Tasks_List, true);
    // With the quest helper and the expedition button the tutorials' last link switched on.
    EXPECT_EQ(f.storage->GetString(AvailableFeaturesService::Key), "[2,4,7]");

    // The option goes with the location.
    eng::Destroy(&camera->gameObject());
    // The destruction is carried out by the frame, so the console is asked only after it; camera
    // must not be used from here on.
    f.Frames(1);
    EXPECT_FALSE(
        Console::Get<bool>(CameraFlyDebugController::Category, CameraFlyDebugController::OptionName));
}

TEST(LocationToolsTest, TheMusicLoopsOnTheMusicMixerAndIsHeardOnlyPastThreeSecondsWithItsSwitchOn) {
    test::GameFixture f;
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    f.Frames(60);
    auto* mixing = Find<SoundCategoryAffectHandler>(f);
    ASSERT_NE(mixing, nullptr);
    // The music source sits on a child of the object that carries the mixing component, and is
    // told from its siblings by name.
    const eng::GameObject* audio = &mixing->gameObject();
    const eng::AudioSource* music = nullptr;
    for (size_t i = 0; i < audio->ChildCount(); ++i)
        if (audio->Child(i).Name() == "Music") music = audio->Child(i).GetComponent<eng::AudioSource>();
    ASSERT_NE(music, nullptr);
    // The source already plays during the mute: the silence comes from the mixer, not from a
    // stopped source.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_FLOAT_EQ(music->Clip()->Length(), 8) << "the music file is read";
    ASSERT_NE(music->OutputAudioMixerGroup(), nullptr);
    // Sharing the mixer is what lets the gain checks below speak for this source.
    EXPECT_EQ(music->OutputAudioMixerGroup()->Mixer(), mixing->music);
    // Gain is linear, unlike the decibel parameters: 0 is silence and 1 is full volume.
    EXPECT_FLOAT_EQ(mixing->music->Gain(), 0) << "silent in the first three seconds";

    // The sounds are found by their names in the designer's container.
    ASSERT_NE(AudioManager::Instance(), nullptr);
    const auto& container = *AudioManager::Instance()->soundsContainer;
    for (const char* name : {"merge_item", "click", "order_complete", "daily_task", "music"})
        EXPECT_NE(container.GetOrCreate(name), nullptr) << name;
    EXPECT_EQ(container.GetOrCreateCategory("music")->AudioMixerGroup(), music->OutputAudioMixerGroup());
    EXPECT_EQ(container.GetOrCreateCategory("")->AudioMixerGroup(), mixing->sounds->MasterGroup());

    f.Frames(200);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(mixing->music->Gain(), 1);
    auto switches = f.game->Bootstrap()->context->GetContainer()->Resolve<ISoundsEnableService>();
    // Gain is read with no frame in between, so the mixer has to follow the switch inside
    // SetValue. This holds only once the three seconds are over.
    switches->IsMusicEnabled().SetValue(false);
    EXPECT_FLOAT_EQ(mixing->music->Gain(), 0);
    EXPECT_FLOAT_EQ(mixing->sounds->Gain(), 1) << "the sounds go on";
    switches->IsMusicEnabled().SetValue(true);
    EXPECT_FLOAT_EQ(mixing->music->Gain(), 1) << "at once";
}
