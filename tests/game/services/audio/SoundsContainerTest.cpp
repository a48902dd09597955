/*
 * Checks how a sounds container finds its entries and how it is read from a content file. The
 * first tests build containers and configurations in code and pin down which entry wins when
 * names, clip GUIDs or categories collide, and which defaults apply. The later ones load
 * SoundsContainer.json through an AssetDatabase, once from the real content and then from a
 * temporary folder with faulty text, and match the categories with the mixers they are given.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/services/audio/SoundConfigData.h"
#include "game/services/audio/SoundsContainer.h"
#include "game/services/audio/SoundsContainerAsset.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The GUID ends up in the clip reference, which is the second key a sound can be found by.
std::shared_ptr<SoundConfig> Sound(std::string name, std::string guid) {
    auto config = std::make_shared<SoundConfig>();
    config->name = std::move(name);
    config->reference = AudioReference(std::move(guid));
    return config;
}

// Leaves the mixer group unset, as the lookups tested here depend on the name and the limit alone.
MixerData Category(std::string name, int maxInstances) {
    MixerData data;
    data.category = std::move(name);
    data.maxInstances = maxInstances;
    return data;
}

} // namespace

TEST(SoundsContainerTest, SoundsAreFoundByNameFirstThenByClipGuidAndTheFirstOfARepeatWins) {
    SoundsContainer container;
    const auto click = Sound("click", "guid-click");
    const auto clickAgain = Sound("click", "guid-click-2");
    const auto named = Sound("guid-boom", "guid-named");
    const auto boom = Sound("boom", "guid-boom");
    // "guid-boom" is the name of one sound and the clip of another, and "click" is there twice.
    // Looking up "guid-boom" gives the sound of that name, so the last entry can be reached by its
    // own name "boom" but not by its clip.
    container.soundConfigs = {click, clickAgain, named, boom};

    EXPECT_EQ(container.GetOrCreate("click"), click);
    EXPECT_EQ(container.GetOrCreate("guid-click-2"), clickAgain)
        << "a repeated name stays reachable by its GUID";
    EXPECT_EQ(container.GetOrCreate("guid-boom"), named) << "a name wins over another sound's GUID";
    EXPECT_EQ(container.GetConfig("guid-named"), named);
    EXPECT_EQ(container.GetOrCreate("missing"), nullptr);
}

TEST(SoundsContainerTest, BlankCategoryKeysMapToTheEntryWithTheEmptyName) {
    eng::test::LogCapture log;
    SoundsContainer container;
    container.mixers = {Category("", 4), Category("music", 1), Category("music", 3)};

    // Spaces and a tab count as blank just like the empty text, so the three keys give the same
    // entry with the limit of 4.
    for (const char* blank : {"", "  ", "\t"}) {
        const ICategoryConfig* entry = container.GetOrCreateCategory(blank);
        ASSERT_NE(entry, nullptr) << "'" << blank << "'";
        EXPECT_EQ(entry->MaxInstances(), 4);
    }
    EXPECT_EQ(container.GetCategoryConfig("music")->MaxInstances(), 1)
        << "a repeated category keeps its first entry";
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "'music' is listed twice"));
    // An unlisted name that is not blank gives null and does not fall back to the entry with the
    // empty name.
    EXPECT_EQ(container.GetOrCreateCategory("ui"), nullptr);
}

TEST(SoundConfigDataTest, CodeBuiltConfigurationsWithoutCountOrCategoryAllowTwoInTheEmptyCategory) {
    const CustomVolumeSoundConfigData volume("wind", 0.3f);
    EXPECT_EQ(volume.MaxInstances(), 2);
    EXPECT_EQ(volume.CategoryKey(), "");
    EXPECT_TRUE(volume.OverrideVolume());
    EXPECT_FLOAT_EQ(volume.MaxVolume(), 0.3f);

    SoundPlayConfig custom;
    custom.pitch = 2;
    const CustomSoundConfigData full("horn", 4, "sfx", custom);
    EXPECT_EQ(full.MaxInstances(), 4);
    EXPECT_EQ(full.CategoryKey(), "sfx");
    EXPECT_TRUE(full.OverrideConfig());
    EXPECT_EQ(*full.CustomConfig(), custom);

    // The default configuration also allows two instances unless a count is given, and it has no
    // custom settings, which shows as a null pointer.
    EXPECT_EQ(DefaultSoundConfigData().MaxInstances(), 2);
    EXPECT_EQ(DefaultSoundConfigData(7).MaxInstances(), 7);
    EXPECT_EQ(DefaultSoundConfigData().CustomConfig(), nullptr);
}

TEST(SoundPlayConfigTest, ACopyOfNothingAndAResetGiveTheDefaults) {
    SoundPlayConfig changed;
    changed.loop = true;
    changed.priority = 3;
    // CopyOf takes a pointer, so a sound without settings of its own can pass null and gets the
    // defaults.
    EXPECT_EQ(SoundPlayConfig::CopyOf(&changed), changed);
    EXPECT_EQ(SoundPlayConfig::CopyOf(nullptr), SoundPlayConfig::Default());
    changed.ResetToDefault();
    EXPECT_EQ(changed, SoundPlayConfig::Default());
}

namespace {

// The real content with another sound container.
class ContainerContent {
public:
    // The folder is named after the process, so parallel test processes do not collide. Within one
    // process two of these must not exist at once, as they would share the folder and the first to
    // go would delete it.
    explicit ContainerContent(const std::string& json) {
        root = std::filesystem::temp_directory_path() / ("thaw-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "audio");
        // The temporary stream closes with the statement, so the file is complete before a
        // database opens the folder.
        std::ofstream(root / "audio/SoundsContainer.json") << json;
    }
    ~ContainerContent() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

} // namespace

TEST(SoundsContainerAssetTest, TheDesignersFileNamesEachSoundAndTakesEachGroupFromItsMixer) {
    eng::test::LogCapture log;
    // Reads the content that the game ships, so an edit to the sounds file or a removed clip can
    // make this test fail.
    eng::assets::AssetDatabase assets(eng::assets::AssetDatabase::DefaultContentRoot());
    const SoundMixers mixers = SoundMixers::Create();
    const auto container = SoundsContainerAsset::Load(assets, mixers);
    EXPECT_EQ(log.Errors(), 0u);
    const auto music = container->GetOrCreate("music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->AudioGuid(), "audio/music/loop");
    EXPECT_TRUE(assets.HasAudioFile(music->AudioGuid()));
    EXPECT_TRUE(music->OverrideConfig());
    EXPECT_TRUE(music->CustomConfig()->loop);
    EXPECT_EQ(container->GetOrCreate("audio/ui/click"), container->GetOrCreate("click")) << "by clip too";
    // Goes through the whole list, so a newly added sound is checked as well; the message names
    // the one without a file.
    for (const auto& config : container->soundConfigs)
        EXPECT_TRUE(assets.HasAudioFile(config->AudioGuid())) << config->name;
    struct Case {
        const char* category;
        std::shared_ptr<eng::AudioMixer> mixer;
    };
    for (const Case& c : {Case{"", mixers.sounds}, Case{"ui", mixers.ui}, Case{"music", mixers.music}}) {
        const ICategoryConfig* category = container->GetOrCreateCategory(c.category);
        ASSERT_NE(category, nullptr) << c.category;
        EXPECT_EQ(category->AudioMixerGroup(), c.mixer->MasterGroup()) << c.category;
    }
}

TEST(SoundsContainerAssetTest, AMixerThatIsNotThereOrABadFileIsOneErrorLine) {
    struct Case {
        const char* json;
        const char* line;
        size_t categories;
    };
    // An unknown mixer name costs just the group: the category stays, with a null group. A number
    // where the reference should be text spoils the whole file, and the container comes back
    // empty, though not null.
    const Case cases[] = {
        {R"({"$asset":"SoundsContainer","mixers":[{"category":"x","audioMixerGroup":"radio","maxInstances":1}]})",
         "names no mixer: 'radio'", 1},
        {R"({"$asset":"SoundsContainer","soundConfigs":[{"name":"a","reference":7}]})", "SoundsContainer", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Made anew in each pass and removed at its end, so the second case does not read the
        // first one's file. It has to outlive the database that is opened over it.
        ContainerContent content(c.json);
        eng::test::LogCapture log;
        eng::assets::AssetDatabase assets(content.root);
        const auto container = SoundsContainerAsset::Load(assets, SoundMixers::Create());
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.line));
        EXPECT_EQ(container->mixers.size(), c.categories);
        if (c.categories) {
            EXPECT_EQ(container->mixers[0].AudioMixerGroup(), nullptr);
        }
    }
}
