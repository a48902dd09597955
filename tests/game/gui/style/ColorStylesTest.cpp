/*
 * Tests how UI colours are found in a palette, painted onto graphics, and chosen from a slider's
 * value. PaletteFixture writes a small palette file and makes its folder the static resource
 * source of UiStyleVisualizer, which the appliers then read. That source has to be set before the
 * palette is first asked for and cleared afterwards, or later tests would see it. The gradient
 * tests need no palette and set their colours and angles directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGradient.h"
#include "game/gui/style/ColorByFactorChangeHandler.h"
#include "game/gui/style/GraphicColorAppliers.h"
#include "game/gui/style/UiStyleVisualizer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

const eng::Color Red{1, 0, 0, 1};
const eng::Color Green{0, 1, 0, 1};
const eng::Color Blue{0, 0, 1, 1};

// A palette file in a content folder of its own, used as the game's resources.
class PaletteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        root = std::filesystem::temp_directory_path() / ("palette-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the database is opened on the folder. Type 1 is listed twice, green
        // first and then red, to show which entry wins.
        std::ofstream(root / (std::string(UiStyleVisualizer::ResourceName) + ".json")) << R"({
          "$asset": "UiStyleVisualizer",
          "paletteSettings": [
            { "paletteType": 1, "color": { "r": 0, "g": 1, "b": 0, "a": 1 } },
            { "paletteType": 1, "color": { "r": 1, "g": 0, "b": 0, "a": 1 } },
            { "paletteType": 3, "color": { "r": 0, "g": 0, "b": 1, "a": 1 } }
          ],
          "errorColor": { "r": 1, "g": 0, "b": 0, "a": 1 }
        })";
        UiStyleVisualizer::UseResources(std::make_shared<eng::assets::AssetDatabase>(root));
    }
    void TearDown() override {
        // The static source is dropped before its folder is deleted, so nothing later can load
        // from a directory that is gone.
        UiStyleVisualizer::UseResources(nullptr);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    eng::test::SceneFixture f;
};

} // namespace

TEST_F(PaletteFixture, TheFirstEntryOfATypeWinsAndAMissingTypeGivesTheErrorColour) {
    const UiStyleVisualizer* palette = UiStyleVisualizer::Instance();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->TryGetColor(ColorUiPaletteType::Green), Green);
    EXPECT_EQ(palette->TryGetColor(ColorUiPaletteType::Green), Green) << "and stays cached";
    // Yellow has no entry in the file, so the lookup falls back to errorColor, which is red.
    EXPECT_EQ(palette->TryGetColor(ColorUiPaletteType::Yellow), Red);
    EXPECT_EQ(UiStyleVisualizer::Instance(), palette) << "loaded once";
}

TEST_F(PaletteFixture, AppliersKeepTheGraphicsOpacityUnlessAskedAndRepaintOnAPaletteChange) {
    eng::GameObject& object = f.Root("Badge");
    auto& image = object.AddComponent<eng::Image>();
    image.SetColor({1, 1, 1, 0.5f});
    {
        eng::SceneManager::BuildScope build(f.scenes);
        // The palette type is assigned inside the build scope, and once the scope has closed the
        // image is painted without a call to ApplyColor. Purple is entry 3, blue, and the image's
        // own opacity of 0.5 stays.
        object.AddComponent<ImageColorApplier>().color = ColorUiPaletteType::Purple;
    }
    EXPECT_EQ(image.GetColor(), (eng::Color{0, 0, 1, 0.5f}));

    auto& applier = *object.GetComponent<ImageColorApplier>();
    applier.applyAlphaFromColor = true;
    // Red is put on first so that the repaint shows. With applyAlphaFromColor set, the opacity now
    // comes from the palette entry as well, giving blue at 1.
    image.SetColor(Red);
    UiStyleVisualizer::WasPaletteChanged();
    EXPECT_EQ(image.GetColor(), Blue);

    eng::test::LogCapture log;
    auto& many = object.AddComponent<GraphicsColorApplier>();
    // An empty slot in the list is reported with the object's name and does not stop the call.
    many.graphics = {nullptr};
    many.ApplyColor();
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Empty image on Badge"));
}

TEST(UiStyleVisualizerTest, WithoutThePaletteEveryAccessSaysSo) {
    UiStyleVisualizer::UseResources(nullptr);
    eng::test::LogCapture log;
    EXPECT_EQ(UiStyleVisualizer::Instance(), nullptr);
    // The second call is deliberate: a failed load is not remembered silently, so two accesses
    // give two error lines.
    EXPECT_EQ(UiStyleVisualizer::Instance(), nullptr);
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, UiStyleVisualizer::MissingLine));
}

TEST(ColorByFactorChangeHandlerTest, TheSliderValuePicksTheLook) {
    ColorByFactorChangeHandler handler;
    handler.minFactorConfig.m_color1 = Red;
    handler.defaultFactorConfig.m_color1 = Green;
    handler.maxFactorConfig.m_color1 = Blue;
    struct Case {
        bool customZero;
        float value;
        eng::Color expected;
    };
    // The low limit is inclusive: 0.1 still takes the minimum look. Without the custom zero look,
    // 0.05 falls to the default one, and a full value of 1 takes the maximum look.
    for (const Case c : {Case{true, 0.05f, Red}, Case{true, 0.1f, Red}, Case{false, 0.05f, Green},
                         Case{true, 0.5f, Green}, Case{true, 1, Blue}}) {
        handler.hasCustomZeroFactor = c.customZero;
        EXPECT_EQ(handler.ConfigFor(c.value).m_color1, c.expected) << c.value << " " << c.customZero;
    }
    // The same 0.5 gave the default look a moment ago; with a maximum of 0 it counts as full.
    handler.maxFactor = 0;
    EXPECT_EQ(handler.ConfigFor(0.5f).m_color1, Blue) << "a zero maximum is always full";
}

TEST(ColorByFactorChangeHandlerTest, EnablingSnapsAndAChangeTweensFromWhereTheGradientStands) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Bar");
    auto& slider = object.AddComponent<eng::Slider>();
    auto& gradient = object.AddComponent<eng::UIGradient>();
    // The slider is set before the handler exists, so this value is the starting state: the
    // gradient takes the maximum look's angle of 0 at once, with no tween.
    slider.SetValue(1);
    {
        eng::SceneManager::BuildScope build(f.scenes);
        auto& handler = object.AddComponent<ColorByFactorChangeHandler>();
        handler.referenceSlider = &slider;
        handler.defaultFactorConfig.m_angle = 90;
        handler.maxFactorConfig.m_angle = 0;
    }
    EXPECT_FLOAT_EQ(gradient.rotation, 0);
    slider.SetValue(0.5f);
    // Half of the 0.5 s tween from 0 to 90 gives 45.
    f.t.Frame(0.25);
    EXPECT_NEAR(gradient.rotation, 45, 0.1) << "linear over 0.5 s";
    slider.SetValue(1);
    // The target is 0 again, but the start is the current 45 and not the full 90, so halfway is
    // 22.5.
    f.t.Frame(0.25);
    EXPECT_NEAR(gradient.rotation, 22.5f, 0.1) << "the second change starts from 45";
    // 0.25 + 0.3 = 0.55 s is past the end of the tween, which has to stop exactly on its target
    // and not run beyond it.
    f.t.Frame(0.3);
    EXPECT_FLOAT_EQ(gradient.rotation, 0);
}
