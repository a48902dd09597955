/*
 * Builds small scenes, turns them into a flat list of draw commands with DrawList::Build, and
 * checks the order, kind and geometry of those commands. Scene and interface coordinates run y up,
 * while command rectangles run y down from the target's top, so many expected numbers are flipped
 * against a height of 600. Further tests cover the helpers around the list: colours and labels
 * from names, the letterboxed viewport, and the glyph table for sprites. The last test also sends
 * a raycast through the same camera that draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/SpriteGlyphs.h"
#include "engine/frontend/Viewport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIShiny.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::GameObject;
using eng::frontend::DrawCommand;
using eng::frontend::DrawKind;
using eng::frontend::DrawList;

// Supplies an 800 x 600 screen, an empty scene and helpers to fill it. A test adds its objects
// first and calls Build last, because the list describes the scene at the moment of the call.
class DrawListTest : public ::testing::Test {
protected:
    eng::SpriteRenderer& Sprite(std::string name, eng::Vector3 position, int order) {
        GameObject& object = f.Root(name);
        object.transform().SetPosition(position);
        auto& s = object.AddComponent<eng::SpriteRenderer>();
        // The name is moved from here, so the object has to be created with it first.
        s.SetSprite(std::move(name));
        s.SetSortingOrder(order);
        return s;
    }
    eng::Camera& WorldCamera() {
        GameObject& object = f.Root("Camera");
        // The camera stands back along z so that sprites at z = 0 are in front of it.
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<eng::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(3); // 8 x 6 units on 800 x 600 pixels: 100 pixels a unit
        return camera;
    }
    // The labels and box colours in drawing order, for reading the order back.
    [[nodiscard]] static std::vector<std::string> Labels(const std::vector<DrawCommand>& commands) {
        std::vector<std::string> out;
        for (const auto& c : commands)
            if (c.kind == DrawKind::Label) out.push_back(c.text);
        return out;
    }

    // Declared before the scene, so the screen size is set before objects exist and stays until
    // they are gone.
    eng::test::ScopedScreen screen{800, 600};
    eng::test::SceneFixture f;
};

TEST_F(DrawListTest, SpritesDrawBySortingOrderUnderTheOverlayInterface) {
    WorldCamera();
    Sprite("wood_2", {0, 0, 0}, 5);
    Sprite("stone_1", {1, 0, 0}, 1);
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& label = canvas.CreateChild("Title");
    eng::test::PlaceRect(label, {0, 500, 800, 100});
    label.AddComponent<eng::Text>().SetText("Day 1");

    const auto commands = DrawList::Build(800, 600);
    // Stops the test here if the list is too short for the indexing below.
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, DrawKind::Target);
    // Texture 0 stands for the screen, in contrast to the id of a render texture.
    EXPECT_EQ(commands[0].texture, 0u);
    EXPECT_EQ(commands[1].kind, DrawKind::Clear);
    // Order 1 draws before order 5 although it was added later, and the overlay canvas comes after
    // both.
    EXPECT_EQ(Labels(commands), (std::vector<std::string>{"stone_1", "wood_2", "Day 1"}));
    // The sprite at the origin is one unit (100 pixels) square around the screen's centre.
    const auto box = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
        // A box carries no name, so it is found by the colour derived from the sprite's name.
        return c.kind == DrawKind::Box && c.color == eng::frontend::ColorFromName("wood_2");
    });
    ASSERT_NE(box, commands.end());
    // The origin falls on pixel (400, 300); half of the 100-pixel box takes that to (350, 250).
    EXPECT_NEAR(box->rect.x, 350, 1e-3f);
    EXPECT_NEAR(box->rect.y, 250, 1e-3f);
    EXPECT_NEAR(box->rect.width, 100, 1e-3f);
    // Text in a top band of the y-up screen lands at the top of the y-down target.
    const auto text = std::find_if(commands.begin(), commands.end(),
                                   [](const DrawCommand& c) { return c.text == "Day 1"; });
    // The band covers y 500 to 600 from the bottom, so its top is 600 - 600 = 0.
    EXPECT_NEAR(text->rect.y, 0, 1e-3f);
}

TEST_F(DrawListTest, CanvasGroupAlphaFadesOrHidesItsSubtree) {
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& faded = canvas.CreateChild("Faded");
    eng::test::MakeImageAt(faded, {0, 0, 100, 100}).SetColor({1, 0, 0, 0.8f});
    faded.AddComponent<eng::CanvasGroup>().SetAlpha(0.5f);
    GameObject& hidden = canvas.CreateChild("Hidden");
    eng::test::MakeImageAt(hidden, {200, 0, 100, 100}, "coin");
    hidden.AddComponent<eng::CanvasGroup>().SetAlpha(0);

    const auto commands = DrawList::Build(800, 600);
    std::vector<DrawCommand> boxes;
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(boxes),
                 [](const DrawCommand& c) { return c.kind == DrawKind::Box; });
    // The hidden image adds no command at all, not one with zero alpha, so the faded image's box
    // stands alone.
    ASSERT_EQ(boxes.size(), 1u);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(boxes[0].color.a, 0.4f, 1e-5f);
    // "coin" would have given a label had its group been visible, and the faded image has no
    // sprite to name.
    EXPECT_TRUE(Labels(commands).empty());
}

TEST_F(DrawListTest, RenderTexturesAreDrawnBeforeTheImagesThatShowThem) {
    eng::Camera& board = WorldCamera();
    // The camera now draws into the texture instead of the screen.
    board.SetTargetTexture(eng::RenderTexture::Create(64, 64));
    Sprite("cell", {0, 0, 0}, 0);
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& image = canvas.CreateChild("Board");
    eng::test::PlaceRect(image, {100, 100, 300, 300});
    image.AddComponent<eng::RawImage>().SetTexture(board.TargetTexture());

    const auto commands = DrawList::Build(800, 600);
    std::vector<DrawKind> kinds;
    for (const auto& c : commands)
        kinds.push_back(c.kind);
    // The cell is too small in the 64-pixel texture for a label.
    ASSERT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Target, DrawKind::Clear, DrawKind::Box,
                                            DrawKind::Target, DrawKind::Image}));
    EXPECT_EQ(commands[0].texture, board.TargetTexture()->Id());
    EXPECT_EQ(commands[0].width, 64);
    EXPECT_EQ(commands[3].texture, 0u);
    EXPECT_EQ(commands[4].texture, board.TargetTexture()->Id());
}

TEST_F(DrawListTest, TurnedPlainImagesAreQuadsAndRadialFillsAreWedgesTurnedWithThem) {
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    // Positive z angles turn anticlockwise with y up, so -90 is a quarter clockwise.
    const eng::Quaternion quarterClockwise = eng::Quaternion::Euler(0, 0, -90);
    // A 200 x 100 hand at (300, 200) y up, turned a quarter clockwise about its pivot, the bottom-left
    // corner.
    GameObject& hand = canvas.CreateChild("Hand");
    // No sprite is given, which makes this a plain image; turned, it becomes a Quad with four free
    // corners.
    eng::test::MakeImageAt(hand, {300, 200, 200, 100}).SetColor({0, 0, 1, 1});
    hand.transform().SetLocalRotation(quarterClockwise);
    // A turned sprite still draws upright in its bounds.
    GameObject& icon = canvas.CreateChild("Icon");
    // With a sprite the turned image stays a Box. It is square, so its bounds are still 100 wide
    // after a quarter turn.
    eng::test::MakeImageAt(icon, {600, 400, 100, 100}, "coin");
    icon.transform().SetLocalRotation(quarterClockwise);
    struct Fill {
        const char* name;
        float amount;
        bool turned;
    };
    // Three fills: half of a disc unturned, a quarter of one turned with its image, and an empty
    // one that must leave no shape.
    for (const Fill& fill :
         {Fill{"Half", 0.5f, false}, Fill{"Quarter", 0.25f, true}, Fill{"Empty", 0, false}}) {
        GameObject& wedge = canvas.CreateChild(fill.name);
        eng::Image& image = eng::test::MakeImageAt(wedge, {100, 100, 100, 60});
        image.SetType(eng::ImageType::Filled);
        image.SetFillMethod(eng::FillMethod::Radial360);
        image.SetFillAmount(fill.amount);
        if (fill.turned) wedge.transform().SetLocalRotation(quarterClockwise);
    }

    std::vector<DrawCommand> shapes;
    for (const DrawCommand& c : DrawList::Build(800, 600))
        if (c.kind == DrawKind::Quad || c.kind == DrawKind::Wedge || c.kind == DrawKind::Box)
            shapes.push_back(c);
    // Five images give four shapes, in creation order: quad, box and two wedges. The fill of 0
    // draws nothing.
    ASSERT_EQ(shapes.size(), 4u);
    const DrawCommand& quad = shapes[0];
    ASSERT_EQ(quad.kind, DrawKind::Quad);
    EXPECT_EQ(quad.color, (eng::Color{0, 0, 1, 1}));
    // Its top edge faces right now: the top-left corner went to the right of the pivot (y down).
    const eng::Vector2 corners[] = {{300, 400}, {400, 400}, {400, 600}, {300, 600}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.points[i].x, corners[i].x, 1e-3f) << i;
        EXPECT_NEAR(quad.points[i].y, corners[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(shapes[1].kind, DrawKind::Box);
    EXPECT_NEAR(shapes[1].rect.width, 100, 1e-3f);
    // The disc fits the shorter side, round the rectangle's centre: (150, 130) y up, and for the
    // turned one (130, 50).
    const eng::Rect discs[] = {{120, 440, 60, 60}, {100, 520, 60, 60}};
    for (size_t i = 0; i < 2; ++i) {
        const DrawCommand& wedge = shapes[2 + i];
        ASSERT_EQ(wedge.kind, DrawKind::Wedge);
        EXPECT_NEAR(wedge.rect.x, discs[i].x, 1e-3f) << i;
        EXPECT_NEAR(wedge.rect.y, discs[i].y, 1e-3f) << i;
        EXPECT_NEAR(wedge.rect.width, 60, 1e-3f) << i;
    }
    EXPECT_NEAR(shapes[2].angle, 0, 1e-3f);
    // The sweep is the fill amount of a full circle: 0.5 * 360 = 180.
    EXPECT_NEAR(shapes[2].sweep, 180, 1e-3f);
    // Turned with its image: from the right, a quarter of the disc on.
    EXPECT_NEAR(shapes[3].angle, 90, 1e-3f);
    // Turning the image moves the start angle but not the size of the wedge: 0.25 * 360 = 90.
    EXPECT_NEAR(shapes[3].sweep, 90, 1e-3f);
}

TEST_F(DrawListTest, APlayingShineSweepsABandOfLightOverItsImageBetweenItsPauses) {
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& icon = canvas.CreateChild("Icon");
    eng::test::MakeImageAt(icon, {100, 100, 200, 100}).SetColor({0, 0, 1, 0.5f});
    auto& shiny = icon.AddComponent<eng::UIShiny>();
    shiny.loop = true;
    shiny.duration = 1;
    shiny.loopDelay = 1;
    shiny.Play(true);
    // The image's own box comes first and the band second, so two boxes mean that a band shows;
    // with one box the result is empty.
    const auto band = [] {
        std::vector<DrawCommand> boxes;
        for (const DrawCommand& c : DrawList::Build(800, 600))
            if (c.kind == DrawKind::Box) boxes.push_back(c);
        return boxes.size() == 2 ? std::optional(boxes[1]) : std::nullopt;
    };
    // Seconds on, and where the band's left edge stands then (none: no band); a quarter of the
    // image's width across, cut to the image.
    const struct {
        double after;
        std::optional<float> left;
        float width;
    } moments[] = {{0.5, 175, 50},
                   {0.25, 237.5f, 50},
                   {0.2, 287.5f, 12.5f},
                   {0.55, std::nullopt, 0},
                   {0.55, 100, 12.5f}};
    for (const auto& m : moments) {
        f.t.Frames(1, m.after);
        const auto seen = band();
        // The assertion also protects the dereference of m.left below.
        ASSERT_EQ(seen.has_value(), m.left.has_value()) << m.after;
        if (!seen) continue;
        EXPECT_NEAR(seen->rect.x, *m.left, 1e-3f) << m.after;
        EXPECT_NEAR(seen->rect.width, m.width, 1e-3f) << m.after;
        // The image covers y 100 to 200 from the bottom, so its top is 600 - 200 = 400.
        EXPECT_NEAR(seen->rect.y, 400, 1e-3f);
        EXPECT_NEAR(seen->rect.height, 100, 1e-3f);
        EXPECT_EQ(seen->color, (eng::Color{1, 1, 1, 0.45f * 0.5f})) << "white, at the image's alpha";
    }
    shiny.Stop();
    EXPECT_FALSE(band()) << "a stopped shine shows nothing";
}

TEST(DrawNamesTest, SpriteColoursAreStableAndLabelsShort) {
    using eng::frontend::ColorFromName;
    EXPECT_EQ(ColorFromName("wood_2"), ColorFromName("wood_2"));
    EXPECT_NE(ColorFromName("wood_2"), ColorFromName("wood_3"));
    EXPECT_EQ(eng::frontend::ShortLabel("elements/wood_2"), "wood_2");
    // Thirteen characters are kept and the ellipsis stands for the rest.
    EXPECT_EQ(eng::frontend::ShortLabel("a_very_long_building_name"), "a_very_long_b\u2026");
}

TEST(ViewportTest, ScreenFitsTheWindowCentredAndMapsPointsBack) {
    // The smaller ratio decides: 1000 / 400 = 2.5 and 1000 / 800 = 1.25, so the screen becomes 500
    // x 1000, with (1000 - 500) / 2 = 250 on either side.
    const eng::Rect box = eng::frontend::Letterbox(1000, 1000, 400, 800);
    EXPECT_EQ(box, (eng::Rect{250, 0, 500, 1000}));
    // The window's top-left corner of the screen is the screen's top-left: (0, height) y-up.
    EXPECT_EQ(eng::frontend::OutputToScreen({250, 0}, box, 400, 800), (eng::Vector2{0, 800}));
    // Undoing the scale gives (500 - 250) / 1.25 = 200 across and 750 / 1.25 = 600 down, which is
    // 800 - 600 = 200 from the bottom.
    EXPECT_EQ(eng::frontend::OutputToScreen({500, 750}, box, 400, 800), (eng::Vector2{200, 200}));
    // A point in the bar beside the screen is outside the box.
    EXPECT_FALSE(box.Contains({100, 500}));
}

} // namespace

namespace {

TEST_F(DrawListTest, MappedSpritesDrawAsTheirPictureWithoutNamingTheSprite) {
    WorldCamera();
    Sprite("board/elements/sawmill_lumbert_2", {0, 0, 0}, 5);
    Sprite("board/ice/frost", {1, 0, 0}, 6).SetColor({1, 1, 1, 0.5f});
    // Not in the glyph table, and first to draw with order 1, so its label precedes the badge "2"
    // below.
    Sprite("board/unmapped", {-1, 0, 0}, 1);
    eng::frontend::SpriteGlyphs glyphs;
    glyphs.sprites["frost"] = {"F", "#ff0000", ""};
    // The sprite's last part is this chain's name plus "_2", so it takes the second glyph; the
    // final true asks for the level as a badge.
    glyphs.chains["sawmill_lumbert"] = {{"L1", "L2"}, "", true};

    const auto commands = DrawList::Build(800, 600, &glyphs);
    std::vector<std::string> glyphTexts;
    for (const auto& c : commands)
        if (c.kind == DrawKind::Glyph) glyphTexts.push_back(c.text);
    // The chain sprite has order 5 and the frost 6, hence L2 before F.
    EXPECT_EQ(glyphTexts, (std::vector<std::string>{"L2", "F"}));
    // The level as a badge; the one sprite without a picture keeps its labelled box.
    EXPECT_EQ(Labels(commands), (std::vector<std::string>{"unmapped", "2"}));
    const auto frost = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
        return c.kind == DrawKind::Glyph && c.text == "F";
    });
    // World x = 1 is pixel 500, less half the width of 100.
    EXPECT_NEAR(frost->rect.x, 450, 1e-3f);
    EXPECT_NEAR(frost->color.a, 0.5f, 1e-5f);
    // Its box, tinted by the sprite's colour, comes just before it.
    const auto box = std::prev(frost);
    EXPECT_EQ(box->kind, DrawKind::Box);
    // The mapped red is multiplied by the sprite's white at half alpha.
    EXPECT_EQ(box->color, (eng::Color{1, 0, 0, 0.5f}));
}

TEST(SpriteGlyphsTest, NamesAreFoundWholeThenByTheirLastPartThenAsChainLevels) {
    eng::frontend::SpriteGlyphs glyphs;
    // A key that contains a path matches that whole path only, so "board/wood" does not find it.
    // "lock" has no path and is found by the last part of a longer name.
    glyphs.sprites["ui/icons/wood"] = {"W", "", ""};
    glyphs.sprites["lock"] = {"K", "#00ff0080", ""};
    glyphs.chains["kitchen_fish"] = {{"f1", "f2", "f3"}, "", true};
    glyphs.chains["kitchen_tea"] = {{"t"}, "", false};
    struct Case {
        const char* sprite;
        std::optional<std::string> glyph;
        std::string badge;
    };
    // Chain levels count from 1, so level 0 has no picture, and neither has a name without a
    // number or with an unknown chain. Level 7 of a three-glyph chain keeps the last glyph, f3,
    // while the badge still says 7. The tea chain has its badge turned off.
    for (const Case& c :
         {Case{"ui/icons/wood", "W", ""}, Case{"board/wood", std::nullopt, ""},
          Case{"board/modificators/blocker/lock", "K", ""}, Case{"board/elements/kitchen_fish_2", "f2", "2"},
          Case{"kitchen_fish_7", "f3", "7"}, Case{"kitchen_tea_3", "t", ""},
          Case{"kitchen_fish_0", std::nullopt, ""}, Case{"kitchen_fish_", std::nullopt, ""},
          Case{"kitchen_soup_1", std::nullopt, ""}}) {
        const auto picture = glyphs.Find(c.sprite);
        ASSERT_EQ(picture.has_value(), c.glyph.has_value()) << c.sprite;
        if (!picture) continue;
        EXPECT_EQ(picture->glyph, *c.glyph) << c.sprite;
        EXPECT_EQ(picture->badge, c.badge) << c.sprite;
    }
    // Eight hex digits include alpha: 80 is 128 of 255.
    EXPECT_EQ(glyphs.Find("lock")->box, (eng::Color{0, 1, 0, 128 / 255.0f}));
    // Refused in turn: five digits, a missing leading #, and a digit that is not hexadecimal. The
    // result is empty rather than some default colour.
    EXPECT_FALSE(eng::frontend::ParseHexColor("#12345"));
    EXPECT_FALSE(eng::frontend::ParseHexColor("123456"));
    EXPECT_FALSE(eng::frontend::ParseHexColor("#12345g"));
}

} // namespace

// A world-space canvas (its rectangle in world units) is drawn and hit through its camera: moving
// or zooming the camera moves and scales what it shows, and a tap finds the graphic where it shows.
TEST_F(DrawListTest, WorldSpaceCanvasIsDrawnAndHitThroughItsCamera) {
    eng::Camera& camera = WorldCamera();
    GameObject& canvasObject = f.Root("World");
    canvasObject.AddComponent<eng::RectTransform>().SetSizeDelta({0, 0}); // its corner at the origin
    auto& canvas = canvasObject.AddComponent<eng::Canvas>();
    canvas.SetRenderMode(eng::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    GameObject& label = canvasObject.CreateChild("Sign");
    // One world unit square, centred on the origin, so camera moves are easy to follow in pixels.
    eng::test::PlaceRect(label, {-0.5f, -0.5f, 1, 1});
    label.AddComponent<eng::Text>().SetText("Inn");
    // The font size is in world units here: 1 unit shows as 100 pixels at size 3 and as 200 at
    // size 1.5.
    label.GetComponent<eng::Text>()->SetFontSize(1);
    GameObject& image = canvasObject.CreateChild("Ground");
    eng::test::MakeImageAt(image, {1, 0, 1, 1});
    auto& events = f.Root("Events").AddComponent<eng::EventSystem>();

    struct Case {
        eng::Vector3 cameraAt;
        float size;
        eng::Rect expected; // of the label, in y-down target pixels
        int fontSize;
    };
    // In the first case the label is centred on (400, 300). Moving the camera one unit right
    // shifts it 100 pixels left, to x = 250. Halving the size doubles the scale to 200 pixels a
    // unit, so the box starts at 400 - 100 = 300 and 300 - 100 = 200.
    for (const Case& c :
         {Case{{0, 0, -10}, 3, {350, 250, 100, 100}, 100}, Case{{1, 0, -10}, 3, {250, 250, 100, 100}, 100},
          Case{{0, 0, -10}, 1.5f, {300, 200, 200, 200}, 200}}) {
        camera.transform().SetPosition(c.cameraAt);
        camera.SetOrthographicSize(c.size);
        const auto commands = DrawList::Build(800, 600);
        const auto text = std::find_if(commands.begin(), commands.end(),
                                       [](const DrawCommand& d) { return d.text == "Inn"; });
        ASSERT_NE(text, commands.end());
        EXPECT_NEAR(text->rect.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(text->rect.y, c.expected.y, 1e-2f);
        EXPECT_NEAR(text->rect.width, c.expected.width, 1e-2f);
        EXPECT_EQ(text->fontSize, c.fontSize);
    }
    // At size 1.5 the ground (world x 1..2) shows from pixel 600 to 800, y-up 300..500.
    const auto hit = events.Raycast({700, 400});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject.Get(), &image);
    // The hit reports the camera it went through, which for this canvas is its world camera.
    EXPECT_EQ(hit->camera, &camera);
    // Without an active camera the canvas is neither drawn nor hit.
    camera.SetEnabled(false);
    EXPECT_TRUE(Labels(DrawList::Build(800, 600)).empty());
    // The same point that hit before now finds nothing, so drawing and hitting stop together.
    EXPECT_FALSE(events.Raycast({700, 400}).has_value());
}
