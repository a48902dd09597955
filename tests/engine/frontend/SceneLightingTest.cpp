#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/frontend/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::frontend::ColorFromName;
using eng::frontend::DrawCommand;
using eng::frontend::DrawKind;
using eng::frontend::DrawList;

void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }

// A lit world camera, 100 pixels a unit on an 800 x 600 screen, looking at the origin; a
// world-space canvas seen through it with a text; an overlay canvas with an image.
class SceneLightingTest : public ::testing::Test {
protected:
    SceneLightingTest() {
        GameObject& cameraObject = f.Root("Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<eng::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(3);
        camera->SetLit(true);

        GameObject& worldObject = f.Root("World");
        world = &worldObject;
        worldObject.AddComponent<eng::RectTransform>().SetSizeDelta({0, 0});
        auto& canvas = worldObject.AddComponent<eng::Canvas>();
        canvas.SetRenderMode(eng::RenderMode::WorldSpace);
        canvas.SetWorldCamera(camera);
        GameObject& sign = worldObject.CreateChild("Sign");
        eng::test::PlaceRect(sign, {-2, 1, 1, 1});
        sign.AddComponent<eng::Text>().SetText("Inn");
        sign.GetComponent<eng::Text>()->SetFontSize(1);

        GameObject& hud = f.Root("Hud");
        eng::test::MakeOverlayCanvas(hud);
        hudImage = &eng::test::MakeImageAt(hud.CreateChild("Bar"), {0, 0, 100, 100});
        hudImage->SetColor(HudColour);
    }

    eng::Light& AddLight(eng::LightType type, eng::Vector3 at, Color color, float intensity,
                         float range = 10) {
        GameObject& object = f.Root("Light");
        object.transform().SetPosition(at);
        auto& light = object.AddComponent<eng::Light>();
        light.SetType(type);
        light.SetColor(color);
        light.SetIntensity(intensity);
        light.SetRange(range);
        return light;
    }

    // The colour of the first command of the kind whose rectangle starts at x (target pixels).
    static std::optional<Color> ColourAt(const std::vector<DrawCommand>& commands, DrawKind kind, float x) {
        const auto found = std::find_if(commands.begin(), commands.end(), [&](const DrawCommand& c) {
            return c.kind == kind && std::fabs(c.rect.x - x) < 1e-2f;
        });
        if (found == commands.end()) return std::nullopt;
        return found->color;
    }

    static constexpr Color HudColour{0.2f, 0.6f, 0.4f, 1};
    static constexpr Color SpriteTint{0.5f, 1, 1, 1};
    static constexpr float SpriteX = 350; // the sprite's unit square round the origin
    static constexpr float GroundX = 500; // the world canvas's image from world x 1
    static constexpr float SignX = 200;   // the world canvas's text from world x -2
    static constexpr float HudX = 0;      // the overlay image
    eng::test::ScopedScreen screen{800, 600};
    eng::test::SceneFixture f;
    eng::Camera* camera = nullptr;
    GameObject* world = nullptr; // the world-space canvas
    eng::Image* hudImage = nullptr;
};

TEST_F(SceneLightingTest, WorldIsDrawnInItsOwnColourTimesTheLightsThatReachIt) {
    auto& sprite = f.Root("wood").AddComponent<eng::SpriteRenderer>();
    sprite.SetSprite("wood");
    sprite.SetColor(SpriteTint);
    GameObject& ground = world->CreateChild("Ground");
    eng::test::MakeImageAt(ground, {1, 0, 1, 1}).SetColor({0.8f, 0.8f, 0.8f, 1});

    const Color sun{1, 0.5f, 0.25f, 1};
    const Color fire{1, 0.6f, 0.2f, 1};
    struct Case {
        const char* what;
        bool lit;
        bool withSun;
        std::optional<eng::Vector3> fireAt; // a point light of range 2
        Color light;                        // what reaches the sprite at the origin
    };
    for (const Case& c : {
             Case{"no light: as it is", true, false, std::nullopt, Color::White()},
             Case{"the sun: c times i", true, true, std::nullopt, Scaled(sun, 0.8f)},
             Case{"a fire on the sprite: full", true, false, eng::Vector3{0, 0, 0}, Scaled(fire, 0.5f)},
             Case{"a fire one unit off: 1 - (1/2)^2", true, false, eng::Vector3{1, 0, 0},
                  Scaled(fire, 0.375f)},
             Case{"a fire out of range: dark", true, false, eng::Vector3{3, 0, 0}, {0, 0, 0, 1}},
             Case{"sun and fire add",
                  true,
                  true,
                  eng::Vector3{0, 0, 0},
                  {0.8f + 0.5f, 0.4f + 0.3f, 0.2f + 0.1f, 1}},
             Case{"an unlit camera: as it is", false, true, eng::Vector3{0, 0, 0}, Color::White()},
         }) {
        camera->SetLit(c.lit);
        std::vector<eng::Light*> lights;
        if (c.withSun) lights.push_back(&AddLight(eng::LightType::Directional, {5, 5, 5}, sun, 0.8f));
        if (c.fireAt) lights.push_back(&AddLight(eng::LightType::Point, *c.fireAt, fire, 0.5f, 2));

        const auto commands = DrawList::Build(800, 600);
        const std::optional<Color> drawn = ColourAt(commands, DrawKind::Box, SpriteX);
        ASSERT_TRUE(drawn.has_value()) << c.what;
        const Color own = Times(ColorFromName("wood"), SpriteTint);
        ExpectColor(*drawn,
                    {std::min(own.r * c.light.r, 1.0f), std::min(own.g * c.light.g, 1.0f),
                     std::min(own.b * c.light.b, 1.0f), 1},
                    c.what);
        // The interface stays as it is, and so does the world's text.
        ExpectColor(ColourAt(commands, DrawKind::Box, HudX).value(), HudColour, c.what);
        ExpectColor(ColourAt(commands, DrawKind::Label, SignX).value(), Color::White(), c.what);
        for (eng::Light* light : lights)
            light->SetEnabled(false);
    }

    // A light whose disc is smaller than the thing spreads over it: a camp fire on the ground.
    camera->SetLit(true);
    sprite.SetSize({4, 4});
    eng::Light& campFire = AddLight(eng::LightType::Point, {0, 0, 0}, fire, 0.5f, 1);
    const Color own = Times(ColorFromName("wood"), SpriteTint);
    const float spread = 0.5f * 3.14159265f / 16;
    ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, 200).value(),
                {own.r * fire.r * spread, own.g * fire.g * spread, own.b * fire.b * spread, 1}, "spread");
    campFire.SetEnabled(false);

    // A world canvas's picture is lit like a sprite, by the light at its middle.
    AddLight(eng::LightType::Point, {1.5f, 0.5f, 0}, fire, 0.5f, 2);
    ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, GroundX).value(),
                {0.8f * 0.5f, 0.8f * 0.3f, 0.8f * 0.1f, 1}, "world canvas image");
}

TEST_F(SceneLightingTest, MaterialColourMultipliesAndAGlowShinesThroughTheDarkAsItsValueSays) {
    AddLight(eng::LightType::Directional, {}, {0.2f, 0.3f, 0.6f, 1}, 0.5f);
    auto& sprite = f.Root("wood").AddComponent<eng::SpriteRenderer>();
    sprite.SetSprite("wood");
    auto material = std::make_shared<eng::Material>("wood");
    sprite.SetSharedMaterial(material);
    const Color night{0.1f, 0.15f, 0.3f, 1};
    const Color own = ColorFromName("wood");

    // No colour set: white, the light alone.
    ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, SpriteX).value(), Times(own, night),
                "plain material");
    material->SetColor(eng::Material::ColorProperty, {0.5f, 1, 0.5f, 0.8f});
    ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, SpriteX).value(),
                Times(Times(own, {0.5f, 1, 0.5f, 0.8f}), night), "material colour");

    // A glow under its own property name: never darker than its share of the own colour.
    material->SetGlowProperty("Fire");
    material->SetColor(eng::Material::ColorProperty, Color::White());
    material->SetFloat("_Glow", 1); // not this material's glow
    ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, SpriteX).value(), Times(own, night),
                "another property's value");
    struct GlowCase {
        float glow;
        Color light; // what the drawn colour is the own colour times
    };
    for (const GlowCase& c : {GlowCase{0, night}, GlowCase{0.2f, {0.2f, 0.2f, 0.3f, 1}},
                              GlowCase{1, Color::White()}, GlowCase{3, Color::White()}}) {
        material->SetFloat("Fire", c.glow);
        ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, SpriteX).value(), Times(own, c.light),
                    "glow");
    }

    // An interface graphic's material colour multiplies it too, and the light still does not.
    auto hudMaterial = std::make_shared<eng::Material>("hud");
    hudMaterial->SetColor(eng::Material::ColorProperty, {0.5f, 0.5f, 0.5f, 1});
    hudImage->SetMaterial(hudMaterial);
    ExpectColor(ColourAt(DrawList::Build(800, 600), DrawKind::Box, HudX).value(),
                Times(HudColour, {0.5f, 0.5f, 0.5f, 1}), "interface material colour");
}

} // namespace
