/*
 * Plays sounds through the static calls of AudioManager in a small scene and checks the handle,
 * the pooled object, the mixer group and the handler lists that come of it. The fixture writes the
 * clip files, fills the container with sounds and categories of low limits, and adds the manager
 * last, so a test body can call Play straight away. Play returns a handle at once, and the clip's
 * object is attached in a later frame, so a test steps a frame before it reads the source. Limits
 * are counted by category and by clip address, and a sound over a limit pushes out the oldest one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/SoundConfigData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// The default of 5 lies above the sfx category's limit of 2, so for a sound built with it the
// category runs out first. A test of the sound's own limit needs a lower count, as "boom" has with
// 1.
std::shared_ptr<SoundConfig> Sound(std::string name, std::string clip, std::string category,
                                   int maxInstances = 5) {
    auto config = std::make_shared<SoundConfig>();
    config->name = std::move(name);
    config->reference = AudioReference(std::move(clip));
    config->mixerKey = std::move(category);
    config->maxInstancesCount = maxInstances;
    return config;
}

// A scene with a sound object pool and a manager over a container of a few sounds, whose clips are
// small data files in a content folder of the test's own.
class AudioManagerTest : public ::testing::Test {
protected:
    // The folder's name holds the suite and the test name, so two tests running at the same time
    // do not write to or remove each other's files. The clips are on disk before the database is
    // opened over the folder.
    AudioManagerTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        content = std::filesystem::temp_directory_path() /
                  ("thaw-audio-" + std::string(test->test_suite_name()) + "-" + test->name());
        // The lengths matter to the tests that wait: half a second runs out within the 31 frames
        // of the ending test, while the 60 seconds of the theme outlast it.
        WriteClip("sfx/click", 0.5f);
        WriteClip("sfx/boom", 1.0f);
        WriteClip("music/theme", 60.0f);
        assets = std::make_shared<eng::assets::AssetDatabase>(content);

        auto sounds = std::make_shared<SoundsContainer>();
        // The entry with the empty name serves sounds without a category. Its limit of 8 is high
        // enough that it stays out of the way where a test counts the instances of one clip.
        sounds->mixers = {Mixer("", master, 8), Mixer("sfx", sfx, 2), Mixer("music", musicGroup, 1)};
        // Two entries are there to fail: no file is written for "sfx/lost", and no mixer entry
        // lists "ambience". "stray" shares its clip with "click", so both would appear under the
        // same key "sfx/click".
        sounds->soundConfigs = {Sound("click", "sfx/click", "sfx"), Sound("boom", "sfx/boom", "sfx", 1),
                                Sound("theme", "music/theme", "music"), Sound("lost", "sfx/lost", "sfx"),
                                Sound("stray", "sfx/click", "ambience")};
        container = sounds;

        eng::GameObject& root = f.Root("Audio");
        pool = &root.CreateChild("Pool").AddComponent<AudioClipPool>();
        manager = &AddManager(root);
    }
    ~AudioManagerTest() override { std::filesystem::remove_all(content); }

    static MixerData Mixer(std::string category, std::shared_ptr<eng::AudioMixerGroup> group, int max) {
        MixerData data;
        data.category = std::move(category);
        data.audioMixerGroup = std::move(group);
        data.maxInstances = max;
        return data;
    }

    // The scope lives until the return, so the component gets its pool, its container and its
    // assets while the scope is still open. The members it reads must be set before the call. The
    // test of a second manager calls it again with another object and the same pool.
    AudioManager& AddManager(eng::GameObject& object) {
        const eng::SceneManager::BuildScope scope(f.scenes);
        auto& added = object.AddComponent<AudioManager>();
        added.pool = pool;
        added.soundsContainer = container;
        added.Construct(assets);
        return added;
    }

    // An address such as "sfx/click" becomes sfx/click.json under the content folder. The folders
    // are made first because a file stream does not create them, and the temporary stream closes
    // at the end of its statement, so the text is on disk when the call returns.
    void WriteClip(const std::string& address, float length) const {
        const std::filesystem::path file = content / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "{ \"length\": " << length << " }";
    }

    // The handle's play settings and sound object.
    static std::shared_ptr<AudioClipHandler> Handler(const std::shared_ptr<IAudioClip>& clip) {
        // Gives null for a null handle or one of another type; the tests dereference the result,
        // so they pass handles that Play has returned.
        return std::dynamic_pointer_cast<AudioClipHandler>(clip);
    }
    // Null covers three cases: no handle, a handle still loading, and one whose sound has stopped
    // and given its object back.
    static eng::AudioSource* Source(const std::shared_ptr<IAudioClip>& clip) {
        return clip && clip->AudioClip() ? &clip->AudioClip()->AudioSource() : nullptr;
    }
    // Counts the active children of the pool's object. One that was returned stays a child but
    // inactive, so it drops out of the count.
    [[nodiscard]] size_t Playing() const {
        size_t count = 0;
        for (const eng::GameObject* child : pool->gameObject().Children())
            if (child->ActiveSelf()) ++count;
        return count;
    }

    // Declared first and so destroyed last: lines logged while the scene is torn down are still
    // captured.
    eng::test::LogCapture log;
    std::filesystem::path content;
    eng::test::SceneFixture f;
    // Must stay above the three groups, whose initialisers call it; members are initialised in the
    // order of their declaration.
    std::shared_ptr<eng::AudioMixer> mixer = eng::AudioMixer::Create("Main");
    std::shared_ptr<eng::AudioMixerGroup> master = mixer->MasterGroup();
    std::shared_ptr<eng::AudioMixerGroup> sfx = mixer->AddGroup("Sfx");
    std::shared_ptr<eng::AudioMixerGroup> musicGroup = mixer->AddGroup("Music");
    std::shared_ptr<eng::assets::AssetDatabase> assets;
    std::shared_ptr<const SoundsContainer> container;
    // Both point at components owned by objects of the scene. After the scene destroys such an
    // object, the pointer must not be used again.
    AudioClipPool* pool = nullptr;
    AudioManager* manager = nullptr;
};

} // namespace

TEST_F(AudioManagerTest, APlayedSoundLoadsThenPlaysOnAPooledObjectThroughItsCategoryGroup) {
    auto click = AudioManager::Play("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->AudioKey(), "sfx/click");
    EXPECT_EQ(click->Category(), "sfx");
    EXPECT_EQ(click->AudioClip(), nullptr) << "still loading";

    f.Frame();

    eng::AudioSource* source = Source(click);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Length(), 0.5f);
    EXPECT_EQ(source->OutputAudioMixerGroup(), sfx);
    EXPECT_EQ(click->AudioClip()->GameObject().Name(), "audioclip");
    // The two lists hold the same handle. The second is keyed by the clip's address, not by the
    // sound's name "click".
    EXPECT_EQ(manager->CategoryHandlers("sfx"), (std::vector<std::shared_ptr<IAudioClip>>{click}));
    EXPECT_EQ(manager->KeyHandlers("sfx/click"), (std::vector<std::shared_ptr<IAudioClip>>{click}));
}

// The sounds' own limits, 5 for "click" and 1 for "boom", are not exceeded here, so it is the
// category's limit of 2 that removes the first sound.
TEST_F(AudioManagerTest, WithACategoryLimitOfTwoTheThirdSoundStopsTheOldest) {
    auto first = AudioManager::Play("click");
    f.Frame();
    // Kept as a plain pointer to compare identity later, because the first handle lets go of its
    // object when it is stopped.
    IAudioClipReference* firstObject = first->AudioClip();
    auto second = AudioManager::Play("click");
    f.Frame();
    int disposed = 0;
    auto connection = first->OnDisposed([&](IAudioClip&) { ++disposed; });

    auto third = AudioManager::Play("boom");
    f.Frame();

    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(first->AudioClip(), nullptr);
    EXPECT_EQ(third->AudioClip(), firstObject) << "the stopped sound's object went back to the pool";
    EXPECT_TRUE(Source(third)->IsPlaying());
    EXPECT_EQ(manager->CategoryHandlers("sfx"), (std::vector<std::shared_ptr<IAudioClip>>{second, third}));
    EXPECT_EQ(manager->KeyHandlers("sfx/click"), (std::vector<std::shared_ptr<IAudioClip>>{second}));
    EXPECT_EQ(Playing(), 2u);
}

// The category would allow two sounds, so the first one stops because of the limit of 1 that
// "boom" itself carries.
TEST_F(AudioManagerTest, ASoundLimitedToOneInstanceRestarts) {
    auto first = AudioManager::Play("boom");
    f.Frame();
    auto second = AudioManager::Play("boom");
    f.Frame();

    EXPECT_EQ(first->AudioClip(), nullptr);
    EXPECT_TRUE(Source(second)->IsPlaying());
    EXPECT_EQ(manager->KeyHandlers("sfx/boom"), (std::vector<std::shared_ptr<IAudioClip>>{second}));
}

TEST_F(AudioManagerTest, ASoundDisposedWhileLoadingNeverPlays) {
    auto click = AudioManager::Play("click");
    // Comes before the first frame, while the clip is not attached yet. The two frames after it
    // give a finished load the chance to start the sound by mistake.
    click->Dispose();
    f.Frames(2);

    EXPECT_EQ(click->AudioClip(), nullptr);
    EXPECT_EQ(Playing(), 0u);
    EXPECT_TRUE(manager->CategoryHandlers("sfx").empty());
}

// An unknown name is known at once and gives null. A missing file shows up only on loading, so
// Play still returns a handle, which is disposed by the next frame along with an error line.
TEST_F(AudioManagerTest, SoundsThatCannotBePlayedGiveNoneOrStopQuietly) {
    EXPECT_EQ(AudioManager::Play("unknown"), nullptr);

    auto lost = AudioManager::Play("lost"); // its clip file is missing
    ASSERT_NE(lost, nullptr);
    f.Frame();
    EXPECT_TRUE(Handler(lost)->IsDisposed());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "sfx/lost"));
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(AudioManagerTest, ASoundEndsAndFreesItsObjectWhenItsClipHasPlayed) {
    auto click = AudioManager::Play("click");
    auto theme = AudioManager::Play("theme");
    f.Frame();
    ASSERT_EQ(Playing(), 2u);
    f.Frames(31); // half a second of frames

    EXPECT_TRUE(Handler(click)->IsDisposed());
    EXPECT_FALSE(Handler(theme)->IsDisposed());
    EXPECT_EQ(Playing(), 1u);
    EXPECT_TRUE(manager->CategoryHandlers("sfx").empty());

    // A looping sound never ends.
    auto loop = AudioManager::Play("click");
    // Set before the clip has loaded, so the setting has to be carried over to the source when
    // playing starts.
    loop->SetLoop(true);
    // Over three times the 31 frames after which the same clip had ended without looping.
    f.Frames(100);
    EXPECT_FALSE(Handler(loop)->IsDisposed());
}

TEST_F(AudioManagerTest, SetMaxVolumeOnlyLowersThePlayingSource) {
    struct Case {
        float current;
        float max;
        float expected;
    };
    // The source takes the lower of the two values, while the absolute volume is their product.
    // For 0.8 and a maximum of 0.5 the source plays at 0.5 and the absolute volume is 0.4. The
    // theme's category allows one sound, so a later pass replaces the sound of the one before.
    for (const Case c : {Case{0.8f, 0.5f, 0.5f}, Case{0.5f, 1.0f, 0.5f}, Case{0.3f, 0.3f, 0.3f}}) {
        SCOPED_TRACE(c.max);
        auto sound = AudioManager::Play("theme");
        f.Frame();
        sound->SetCurrentVolume(c.current);
        ASSERT_FLOAT_EQ(Source(sound)->Volume(), c.current);

        sound->SetMaxVolume(c.max);

        EXPECT_FLOAT_EQ(Source(sound)->Volume(), c.expected);
        EXPECT_FLOAT_EQ(Handler(sound)->GetAbsoluteVolume(), c.max * c.current);
    }
}

TEST_F(AudioManagerTest, CurrentVolumeIsClampedAndScaledByTheSoundsVolume) {
    auto quiet =
        AudioManager::Play("sfx/click", std::make_shared<CustomVolumeSoundConfigData>("quiet", 0.4f));
    f.Frame();
    EXPECT_FLOAT_EQ(Source(quiet)->Volume(), 0.4f);

    // The current volume is a share of the configured 0.4: 0.5 × 0.4 gives 0.2. A value of 3 is
    // cut to 1, which brings back 0.4.
    quiet->SetCurrentVolume(0.5f);
    EXPECT_FLOAT_EQ(Source(quiet)->Volume(), 0.2f);
    quiet->SetCurrentVolume(3.0f);
    EXPECT_FLOAT_EQ(quiet->CurrentVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Source(quiet)->Volume(), 0.4f);
}

TEST_F(AudioManagerTest, AHandleChoosesItsSettingsFromItsConfiguration) {
    SoundPlayConfig custom;
    custom.loop = true;
    custom.pitch = 1.5f;
    custom.priority = 20;
    custom.volume = 0.7f;
    auto full =
        AudioManager::Play("sfx/boom", std::make_shared<CustomSoundConfigData>("full", 1, "sfx", custom));
    // Both handles use the same clip. A default configuration allows two instances of it, so the
    // second does not stop the first.
    auto plain = AudioManager::Play("sfx/click", std::make_shared<DefaultSoundConfigData>());
    auto other = AudioManager::Play("sfx/click", std::make_shared<DefaultSoundConfigData>());
    f.Frame();

    EXPECT_EQ(Handler(full)->ActualConfig(), custom);
    eng::AudioSource* source = Source(full);
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_EQ(source->Priority(), 20);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    EXPECT_EQ(source->OutputAudioMixerGroup(), sfx);

    // Two handles on the default settings: a change to one stays with it.
    plain->SetLoop(true).SetMaxVolume(0.2f);
    EXPECT_TRUE(Handler(plain)->ActualConfig().loop);
    EXPECT_EQ(Handler(other)->ActualConfig(), SoundPlayConfig::Default());
    EXPECT_EQ(Source(other)->OutputAudioMixerGroup(), master) << "no category: the entry with the empty name";
}

TEST_F(AudioManagerTest, ACodeConfigurationWithoutCountAllowsTwoInstances) {
    std::vector<std::shared_ptr<IAudioClip>> winds;
    // The third pass goes over the limit of two and stops winds[0]. The empty category, with its
    // limit of 8, plays no part.
    for (int i = 0; i < 3; ++i) {
        winds.push_back(
            AudioManager::Play("sfx/click", std::make_shared<CustomVolumeSoundConfigData>("wind", 0.5f)));
        f.Frame();
    }
    EXPECT_EQ(manager->KeyHandlers("sfx/click"),
              (std::vector<std::shared_ptr<IAudioClip>>{winds[1], winds[2]}));
}

TEST_F(AudioManagerTest, PlayWithAGroupKeyPlaysInThatCategory) {
    // The key given here replaces the "sfx" from the sound's own configuration, for the mixer
    // group as well as for the limit.
    auto click = AudioManager::Play("click", std::string("music"));
    f.Frame();
    EXPECT_EQ(click->Category(), "music");
    EXPECT_EQ(Source(click)->OutputAudioMixerGroup(), musicGroup);

    ASSERT_NE(AudioManager::Play("theme"), nullptr);
    f.Frame();
    EXPECT_EQ(click->AudioClip(), nullptr) << "the music category allows one sound";
}

TEST_F(AudioManagerTest, ASoundOfAnUnlistedCategoryPlaysUnroutedWithAnErrorLine) {
    // The category has no entry, so there is no group to route to. The handle still gets an object
    // and plays, with a null output group.
    auto stray = AudioManager::Play("stray");
    f.Frame();

    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "'ambience'"));
    ASSERT_NE(Source(stray), nullptr);
    EXPECT_TRUE(Source(stray)->IsPlaying());
    EXPECT_EQ(Source(stray)->OutputAudioMixerGroup(), nullptr);
}

TEST_F(AudioManagerTest, KillCategoryStopsEveryLiveSoundOfIt) {
    // A category without live sounds is accepted and changes nothing, and so is the unlisted name
    // further down.
    AudioManager::KillCategory("sfx"); // nothing plays yet
    auto click = AudioManager::Play("click");
    auto boom = AudioManager::Play("boom");
    auto theme = AudioManager::Play("theme");
    f.Frame();

    AudioManager::KillCategory("sfx");
    AudioManager::KillCategory("nothing");

    EXPECT_TRUE(Handler(click)->IsDisposed());
    EXPECT_TRUE(Handler(boom)->IsDisposed());
    EXPECT_FALSE(Handler(theme)->IsDisposed());
    // The objects of "click" and "boom" are back in the pool, while the theme's object is still in
    // use.
    EXPECT_EQ(pool->IdleCount(), 2u);
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItsOwnObject) {
    eng::GameObject& second = f.Root("SecondAudio");
    // Reads as null once the object is destroyed. The plain reference above it would dangle then
    // and could not be checked.
    eng::ObjectRef<eng::GameObject> secondRef = &second;
    AddManager(second);
    f.Frame();

    EXPECT_EQ(secondRef, nullptr);
    EXPECT_EQ(AudioManager::Instance(), manager);

    // From here on the manager pointer is stale, so the remaining checks go through the static
    // calls, which have to cope without an instance: Play gives null and KillCategory does
    // nothing.
    eng::Destroy(&manager->gameObject());
    f.Frame();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::Play("click"), nullptr);
    AudioManager::KillCategory("sfx");
}
