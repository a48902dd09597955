#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/services/audio/SoundConfigData.h"
#include "game/services/audio/SoundsContainer.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

std::shared_ptr<SoundConfig> Sound(std::string name, std::string guid) {
    auto config = std::make_shared<SoundConfig>();
    config->name = std::move(name);
    config->reference = AudioReference(std::move(guid));
    return config;
}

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

    for (const char* blank : {"", "  ", "\t"}) {
        const ICategoryConfig* entry = container.GetOrCreateCategory(blank);
        ASSERT_NE(entry, nullptr) << "'" << blank << "'";
        EXPECT_EQ(entry->MaxInstances(), 4);
    }
    EXPECT_EQ(container.GetCategoryConfig("music")->MaxInstances(), 1)
        << "a repeated category keeps its first entry";
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "'music' is listed twice"));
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

    EXPECT_EQ(DefaultSoundConfigData().MaxInstances(), 2);
    EXPECT_EQ(DefaultSoundConfigData(7).MaxInstances(), 7);
    EXPECT_EQ(DefaultSoundConfigData().CustomConfig(), nullptr);
}

TEST(SoundPlayConfigTest, ACopyOfNothingAndAResetGiveTheDefaults) {
    SoundPlayConfig changed;
    changed.loop = true;
    changed.priority = 3;
    EXPECT_EQ(SoundPlayConfig::CopyOf(&changed), changed);
    EXPECT_EQ(SoundPlayConfig::CopyOf(nullptr), SoundPlayConfig::Default());
    changed.ResetToDefault();
    EXPECT_EQ(changed, SoundPlayConfig::Default());
}
