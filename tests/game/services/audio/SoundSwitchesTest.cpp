/*
 * Follows the sound and music switches from storage to the mixers. SoundsEnableService reads its
 * two stored numbers, writes them back normalised and stores later changes, which the tests check
 * by simulating a crash that discards what was not flushed. SoundCategoryAffectHandler then holds
 * three mixers at -80 for three seconds after Construct, whatever the switches say, and from then
 * on sets them to 0 or -80 as the switches change. The sounds switch governs two mixers and the
 * music switch one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/services/audio/SoundCategoryAffectHandler.h"
#include "game/services/audio/SoundConfigInstaller.h"
#include "game/services/audio/SoundsEnableService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

constexpr const char* SoundsKey = SoundsEnableService::SoundsKey;
constexpr const char* MusicKey = SoundsEnableService::MusicKey;

// The data manager works on the storage the test keeps, so the test can prepare values beforehand
// and read what was written.
std::shared_ptr<DataManager> DataOver(const std::shared_ptr<eng::MemoryStorage>& storage) {
    return std::make_shared<DataManager>(storage);
}

} // namespace

TEST(SoundsEnableServiceTest, OnlyAStoredOneIsOnAndEveryReadValueIsWrittenBackAndFlushed) {
    struct Case {
        std::optional<int> stored;
        bool on;
        int written;
    };
    // No stored value counts as on. Of the stored ones just 1 is on: 2 and -1 read as off and are
    // written back as 0, so the storage holds 0 or 1 afterwards.
    for (const Case c : {Case{std::nullopt, true, 1}, Case{1, true, 1}, Case{0, false, 0}, Case{2, false, 0},
                         Case{-1, false, 0}}) {
        SCOPED_TRACE(c.stored.value_or(-100));
        auto storage = std::make_shared<eng::MemoryStorage>();
        if (c.stored) {
            storage->SetInt(SoundsKey, *c.stored);
            storage->SetInt(MusicKey, *c.stored);
            // Saves the prepared values so that they would survive the crash below too; a changed
            // value found after it was flushed by the service.
            storage->Save();
        }

        SoundsEnableService service(DataOver(storage));

        EXPECT_EQ(service.IsSoundsEnabled().Value(), c.on);
        EXPECT_EQ(service.IsMusicEnabled().Value(), c.on);
        storage->SimulateCrash();
        EXPECT_EQ(storage->GetInt(SoundsKey, -100), c.written) << "written and flushed at once";
        EXPECT_EQ(storage->GetInt(MusicKey, -100), c.written);
    }
}

TEST(SoundsEnableServiceTest, ASwitchSetLaterIsStoredAndFlushed) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    SoundsEnableService service(DataOver(storage));

    service.IsMusicEnabled().SetValue(false);
    storage->SimulateCrash();
    EXPECT_EQ(storage->GetInt(MusicKey, -100), 0);
    // Still the 1 that the constructor wrote for the missing value; changing the music switch
    // leaves the other key alone.
    EXPECT_EQ(storage->GetInt(SoundsKey, -100), 1);

    service.IsMusicEnabled().SetValue(true);
    storage->SimulateCrash();
    EXPECT_EQ(storage->GetInt(MusicKey, -100), 1);
}

TEST(SoundsEnableServiceTest, TheInstallerMakesTheServiceWhenTheContextStarts) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    eng::di::Container container;
    container.BindInstance(DataOver(storage)).As<IDataManager>();
    SoundConfigInstaller installer;
    installer.InstallBindings(container);

    // Installing the bindings must not build the service yet, since its constructor would already
    // have written this key.
    EXPECT_FALSE(storage->HasKey(SoundsKey));
    container.CreateEagerServices();
    container.Initialize();

    EXPECT_EQ(storage->GetInt(SoundsKey, -100), 1);
    EXPECT_TRUE(container.Resolve<ISoundsEnableService>()->IsMusicEnabled().Value());
}

namespace {

// The three mixers of the scene, each with its exposed volume, and switches over memory storage.
class SoundCategoryAffectHandlerTest : public ::testing::Test {
protected:
    // A quarter is exact in binary, so twelve frames add up to exactly 3.0 and the tests can check
    // the frame on which the phase ends.
    static constexpr double Frame = 0.25; // 12 frames are the three seconds of the start-up phase

    // The mixers are handed over before a test calls Construct, which mutes them at once and needs
    // them by then.
    SoundCategoryAffectHandlerTest() {
        handler.sounds = sounds;
        handler.ui = ui;
        handler.music = music;
    }

    [[nodiscard]] static float Volume(const std::shared_ptr<eng::AudioMixer>& mixer, const char* parameter) {
        // A value that no test expects: if the mixer does not expose the parameter and writes
        // nothing, the comparison fails instead of passing by chance as 0.
        float value = 1234;
        mixer->GetFloat(parameter, value);
        return value;
    }
    [[nodiscard]] float Sounds() const { return Volume(sounds, "MasterVolume1"); }
    [[nodiscard]] float Ui() const { return Volume(ui, "MasterVolume2"); }
    [[nodiscard]] float Music() const { return Volume(music, "MasterVolume"); }
    void Frames(int n) { f.t.Frames(n, Frame); }

    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<SoundsEnableService> service = std::make_shared<SoundsEnableService>(DataOver(storage));
    std::shared_ptr<eng::AudioMixer> sounds = eng::AudioMixer::Create("Sounds", {{"MasterVolume1", 0}});
    std::shared_ptr<eng::AudioMixer> ui = eng::AudioMixer::Create("Ui", {{"MasterVolume2", 0}});
    std::shared_ptr<eng::AudioMixer> music = eng::AudioMixer::Create("Music", {{"MasterVolume", 0}});
    // Refers to a component on an object of the scene, so the scene must be declared above it. The
    // reference is dead once a test destroys that object.
    SoundCategoryAffectHandler& handler = f.Root("Sound").AddComponent<SoundCategoryAffectHandler>();
};

} // namespace

TEST_F(SoundCategoryAffectHandlerTest, MixersStayMutedForThreeSecondsThenFollowTheSwitches) {
    handler.Construct(service);
    EXPECT_EQ(Music(), -80) << "muted at once";

    // Someone turns them up meanwhile: the next frame mutes them again.
    music->SetFloat("MasterVolume", 0);
    Frames(1);
    EXPECT_EQ(Music(), -80);

    // With the frame before, eleven frames have passed: 11 × 0.25 = 2.75 seconds, one frame short
    // of the end.
    Frames(10);
    EXPECT_EQ(Sounds(), -80);
    EXPECT_EQ(Ui(), -80);
    EXPECT_EQ(Music(), -80) << "2.75 s after the injection";
    EXPECT_FALSE(handler.IsFollowingSwitches());

    Frames(1);
    EXPECT_TRUE(handler.IsFollowingSwitches());
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Ui(), 0);
    EXPECT_EQ(Music(), 0);
}

TEST_F(SoundCategoryAffectHandlerTest, MusicSwitchedOnDuringStartUpPlaysOnlyAfterIt) {
    service->IsMusicEnabled().SetValue(false);
    handler.Construct(service);
    Frames(4);
    // One second into the phase. The switch is on from here, yet the mixer stays at -80 until
    // frame 4 + 7 + 1 = 12.
    service->IsMusicEnabled().SetValue(true);
    EXPECT_EQ(Music(), -80);

    Frames(7);
    EXPECT_EQ(Music(), -80);
    Frames(1);
    EXPECT_EQ(Music(), 0);
}

TEST_F(SoundCategoryAffectHandlerTest, TheSoundsSwitchMutesEffectsAndInterfaceButNotMusic) {
    handler.Construct(service);
    Frames(12);

    // No frame is stepped after this: once the phase is over, a switch acts on its mixers within
    // the call.
    service->IsSoundsEnabled().SetValue(false);
    EXPECT_EQ(Sounds(), -80);
    EXPECT_EQ(Ui(), -80);
    EXPECT_EQ(Music(), 0);

    service->IsMusicEnabled().SetValue(false);
    service->IsSoundsEnabled().SetValue(true);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(Ui(), 0);
    EXPECT_EQ(Music(), -80);
}

TEST_F(SoundCategoryAffectHandlerTest, ADestroyedComponentNoLongerTouchesTheMixers) {
    handler.Construct(service);
    Frames(12);
    eng::Destroy(&handler.gameObject());
    Frames(1);

    // The service outlives the component. If the handler were still listening, the sounds mixer
    // would drop to -80 here.
    service->IsSoundsEnabled().SetValue(false);
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(SoundCategoryAffectHandlerTest, AMissingMixerOrParameterIsAnErrorLine) {
    // One mixer is absent and another exposes a different name. Both are reported by Construct
    // itself, before a frame has run, and the sounds mixer goes on working.
    handler.ui = nullptr;
    handler.music = eng::AudioMixer::Create("Music", {{"Volume", 0}});
    handler.Construct(service);

    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no mixer for 'MasterVolume2'"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "does not expose 'MasterVolume'"));
    Frames(12);
    EXPECT_EQ(Sounds(), 0) << "the mixers the scene gave still follow the switches";
}
