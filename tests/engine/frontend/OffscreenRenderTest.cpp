/*
 * Draws small scenes into an 80 by 60 memory surface and checks the pixels that come out. The
 * fixture owns the surface and a software renderer that writes to it. Two kinds of input reach the
 * painter: commands that DrawList::Build makes from the scene in f, and a list written out by
 * hand. The result is read back from the surface through At. Tests with text start SDL_ttf first
 * and are skipped when no font is found, while the last test checks the font lookup alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLocator.h"
#include "engine/frontend/Painter.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::GameObject;

// A scene drawn by the SDL software renderer into a memory surface: no window, no display.
class OffscreenRenderTest : public ::testing::Test {
protected:
    static constexpr int W = 80;
    static constexpr int H = 60;

    OffscreenRenderTest() {
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either byte order,
        // which is what At reads.
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        // A constructor cannot end a test with ASSERT, so a failure here leaves renderer null and
        // the tests check it on their first line.
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~OffscreenRenderTest() override {
        // The renderer draws into the surface, so it has to go first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // Colour at a y-up screen point.
    [[nodiscard]] SDL_Color At(int x, int yUp) const {
        // Surface rows run from the top down: yUp 0 is row 59 and yUp 59 is row 0. The step
        // between rows is pitch, in bytes, since a row may be padded. Nothing checks the range, so
        // callers must stay within W and H.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (H - 1 - yUp) * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Declared before f, so the screen size is in place before the scene is made and outlives it.
    eng::test::ScopedScreen screen{W, H};
    eng::test::SceneFixture f;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(OffscreenRenderTest, ColouredRectsLandWhereExpectedAndAlphaZeroGroupsDrawNothing) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    auto& camera = f.Root("Camera").AddComponent<eng::Camera>();
    camera.SetBackgroundColor({0, 0, 1, 1});
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& red = canvas.CreateChild("Red");
    // Covers x 10 to 40 and y 10 to 30, counted upwards; the points checked below follow from
    // this.
    eng::test::MakeImageAt(red, {10, 10, 30, 20}).SetColor({1, 0, 0, 1});
    GameObject& hidden = canvas.CreateChild("Hidden");
    eng::test::MakeImageAt(hidden, {50, 30, 20, 20}).SetColor({0, 1, 0, 1});
    hidden.AddComponent<eng::CanvasGroup>().SetAlpha(0);

    eng::frontend::Painter painter(renderer, {});
    painter.Paint(eng::frontend::DrawList::Build(W, H), nullptr);

    const auto expect = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Color c = At(x, y);
        EXPECT_EQ(c.r, r) << x << "," << y;
        EXPECT_EQ(c.g, g) << x << "," << y;
        EXPECT_EQ(c.b, b) << x << "," << y;
    };
    expect(25, 20, 255, 0, 0); // inside the red rect
    expect(12, 27, 255, 0, 0); // near its top-left corner, inside the rounding
    expect(5, 5, 0, 0, 255);   // the camera's background
    expect(60, 40, 0, 0, 255); // where the hidden group's green rect would be
    expect(45, 20, 0, 0, 255); // just right of the red rect
}

// A translucent box blends with what is under it the same whether it is small or covers the
// screen (large ones are drawn another way on the software renderer), keeping its rounded corners.
TEST_F(OffscreenRenderTest, TranslucentBoxesBlendAlikeAtEverySize) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    using eng::frontend::DrawCommand;
    using eng::frontend::DrawKind;
    // The first box covers the whole target, the second only 30 by 16 pixels of it.
    const eng::Rect boxes[] = {{0, 0, W, H}, {20, 20, 30, 16}};
    for (const eng::Rect& box : boxes) {
        std::vector<DrawCommand> commands(3);
        commands[0].kind = DrawKind::Target;
        commands[0].width = W;
        commands[0].height = H;
        commands[1].kind = DrawKind::Clear;
        commands[1].color = {0, 0, 1, 1};
        commands[2].kind = DrawKind::Box;
        commands[2].rect = box;
        commands[2].radius = 6;
        commands[2].color = {1, 1, 0, 0.25f};
        // A fresh painter for each box, so nothing kept from one size can help the other.
        eng::frontend::Painter painter(renderer, {});
        // Both frames start with the Clear, so the box blends over plain blue each time. Without
        // it the second pass would blend over the first and red would come to about 112 instead of
        // 64.
        for (int frame = 0; frame < 2; ++frame) // the second frame from what the first one kept
            painter.Paint(commands, nullptr);
        // Command rectangles count y downwards while At counts it upwards, so y is turned over
        // here and back again there: yDown 0 becomes 59, which At reads from row 0.
        const auto at = [&](float x, float yDown) {
            return At(static_cast<int>(x), H - 1 - static_cast<int>(yDown));
        };
        const SDL_Color inside = at(box.x + box.width / 2, box.y + box.height / 2);
        // A quarter of yellow over blue: 0.25 * 255 is about 64 for red and green, and 0.75 * 255
        // is about 191 for blue. The tolerance of 2 allows for rounding.
        EXPECT_NEAR(inside.r, 64, 2) << box.width;
        EXPECT_NEAR(inside.g, 64, 2) << box.width;
        EXPECT_NEAR(inside.b, 191, 2) << box.width;
        // The centre of the corner pixel is about 7.8 from the centre of the rounding, more than
        // the radius of 6, so the background must show unblended.
        const SDL_Color corner = at(box.x, box.y);
        EXPECT_EQ(corner.r, 0) << "outside the rounding, " << box.width;
        EXPECT_EQ(corner.b, 255) << box.width;
    }
}

TEST_F(OffscreenRenderTest, TextIsDrawnInItsColourWhenAFontIsFound) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const auto font = eng::frontend::LocateFont(std::nullopt);
    if (!font.path) GTEST_SKIP() << font.error;
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The block ends the painter's life before TTF_Quit, as a font must not be closed after
        // the library has shut down. The pixels stay in the surface and are read afterwards.
        GameObject& canvas = f.Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        GameObject& label = canvas.CreateChild("Label");
        eng::test::PlaceRect(label, {0, 0, W, H});
        auto& text = label.AddComponent<eng::Text>();
        text.SetText("<color=#ff0000>MMMM</color>");
        text.SetFontSize(40);
        text.SetAlignment(eng::TextAnchor::MiddleCenter);
        eng::frontend::Painter painter(renderer, *font.path);
        painter.Paint(eng::frontend::DrawList::Build(W, H), nullptr);
    }
    TTF_Quit();
    int red = 0;
    int other = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const SDL_Color c = At(x, y);
            // Dim red pixels on the smoothed edges of the glyphs fall into neither count; green or
            // blue above 60 would mean a wrong colour.
            if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
            if (c.g > 60 || c.b > 60) ++other;
        }
    EXPECT_GT(red, 100); // the glyphs, in the tag's colour
    EXPECT_EQ(other, 0);
}

TEST_F(OffscreenRenderTest, ALongTextBreaksAtSpacesAndStaysInsideANarrowRect) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const auto font = eng::frontend::LocateFont(std::nullopt);
    if (!font.path) GTEST_SKIP() << font.error;
    ASSERT_EQ(TTF_Init(), 0);
    const eng::Rect rect{20, 2, 36, 56};
    {
        GameObject& canvas = f.Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        GameObject& label = canvas.CreateChild("Label");
        eng::test::PlaceRect(label, rect);
        auto& text = label.AddComponent<eng::Text>();
        // The tag's colour is 137, 34, 1, which the warm count below picks out from the white of
        // the other words.
        text.SetText("<color=#892201>warm</color> fire in the long night");
        text.SetFontSize(10);
        text.SetColor({1, 1, 1, 1});
        eng::frontend::Painter painter(renderer, *font.path);
        painter.Paint(eng::frontend::DrawList::Build(W, H), nullptr);
    }
    TTF_Quit();
    int outside = 0;
    int warm = 0;
    std::vector<bool> inkedRows(H, false);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const SDL_Color c = At(x, y);
            if (c.r < 40 && c.g < 40 && c.b < 40) continue; // the black background
            inkedRows[y] = true;
            if (c.r > 100 && c.g < 60 && c.b < 40) ++warm;
            // Tests the middle of the pixel: column 20 is taken at 20.5 and lies inside, column 56
            // at 56.5 and lies outside, as the rect ends at 56.
            if (!rect.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) ++outside;
        }
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the rect";
    EXPECT_GT(warm, 5) << "the colour tag tints its word";
    int bands = 0;
    // A band starts at an inked row that follows a blank one, so ink in rows 5 to 11 and 16 to 22
    // makes two. Lines that touch would count as one.
    for (int y = 1; y < H; ++y)
        if (inkedRows[y] && !inkedRows[y - 1]) ++bands;
    EXPECT_GE(bands, 3) << "the text runs over several lines";
}

TEST(FontLocatorTest, AGivenFontMustExist) {
    const auto missing = eng::frontend::LocateFont(std::string("/nonexistent/font.ttf"));
    EXPECT_FALSE(missing.path);
    EXPECT_NE(missing.error.find("/nonexistent/font.ttf"), std::string::npos);
    const auto found = eng::frontend::LocateFont(std::nullopt);
    // Whether a font is installed depends on the machine, so either outcome is accepted, but a
    // failure has to name the package.
    if (found.path) {
        EXPECT_TRUE(std::filesystem::exists(*found.path));
        // A path that was found must also be accepted when given explicitly, and come back
        // unchanged.
        EXPECT_EQ(eng::frontend::LocateFont(*found.path).path, found.path);
    } else {
        EXPECT_NE(found.error.find("fonts-dejavu-core"), std::string::npos);
    }
}

} // namespace
