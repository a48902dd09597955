/*
 * Checks the components that show whether a button can be used: graphics and objects switched on
 * or off, opacity, tint and a looping bounce. The first test goes the whole way from
 * Button::SetInteractable through the handlers list to the visible result. The others call
 * MakeActive, MakeDisabled or BounceOnce directly and step time by hand, since tints and bounces
 * need frames to move.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/gui/ui/BounceButtonHandler.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ButtonVisibilityHandlers.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// A bounce from 1 up to 1.2 and back over 1 s.
BounceButtonSettings::Data Bounce() {
    BounceButtonSettings::Data data;
    data.scaleCurve = eng::AnimationCurve({{0, 1}, {0.5f, 1.2f}, {1, 1}});
    data.duration = 1;
    return data;
}

// Compares each channel with a small tolerance, because a tinted colour is the result of float
// interpolation.
void ExpectColour(eng::Color actual, eng::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

} // namespace

TEST(ButtonVisibilityHandlersTest, GraphicsRootsAndOpacityFollowTheButton) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Buy");
    eng::GameObject& on = object.CreateChild("On");
    eng::GameObject& off = object.CreateChild("Off");
    auto& onImage = on.AddComponent<eng::Image>();
    auto& offImage = off.AddComponent<eng::Image>();
    auto& group = object.AddComponent<eng::CanvasGroup>();
    auto& alpha = object.AddComponent<AlphaInteractivityVisibilityHandler>();
    alpha.activeGraphics = {&onImage};
    alpha.inActiveGraphics = {&offImage};
    alpha.canvasGroup = &group;
    eng::GameObject& badge = object.CreateChild("Badge");
    auto& roots = object.AddComponent<AffectRootVisibilityInteractableHandler>();
    roots.activeGraphics = {&badge};
    auto& button = object.AddComponent<Button>();
    button.handlers = {&alpha, &roots};

    // Starts the inactive graphic on a switched-off object, so the disabled view has to activate
    // the object as well as enable the image.
    off.SetActive(false);
    button.SetInteractable(false);
    EXPECT_FALSE(onImage.Enabled());
    EXPECT_TRUE(on.ActiveSelf()) << "a disabled graphic's object stays";
    EXPECT_TRUE(off.ActiveSelf());
    EXPECT_TRUE(offImage.Enabled());
    // No opacity is set in this test, so 0.5 is the handler's own default for the disabled state.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    // The root handler switches the whole object off, unlike the graphic above, whose object stays
    // active while only the image is disabled.
    EXPECT_FALSE(badge.ActiveSelf());

    button.SetInteractable(true);
    EXPECT_TRUE(onImage.Enabled());
    EXPECT_FALSE(offImage.Enabled());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST(ButtonVisibilityHandlersTest, TheColourHandlerRemembersTheColoursOfItsFirstRefresh) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Claim");
    auto& image = object.AddComponent<eng::Image>();
    image.SetColor({1, 0.5f, 0, 1});
    auto& tint = object.AddComponent<ChangeColorInteractableHandler>();
    tint.affectedGraphics = {&image};
    tint.deactivatedColor = {0.2f, 0.2f, 0.2f, 1};
    // The first refresh is already a disabling one, so the handler must store the orange before it
    // starts to tint. Storing it any later would make the grey the colour to return to.
    tint.MakeDisabled();
    // The two frames total 0.25 s, enough for the tint to end; the way back below gets the same
    // time.
    f.t.Frame(0.1);
    f.t.Frame(0.15);
    ExpectColour(image.GetColor(), tint.deactivatedColor);
    tint.MakeActive();
    f.t.Frame(0.1);
    f.t.Frame(0.15);
    ExpectColour(image.GetColor(), {1, 0.5f, 0, 1}); // the colours before the first tint
}

TEST(ButtonVisibilityHandlersTest, DisablingMidBounceRestoresTheScaleAtOnce) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Generate");
    auto& bounce = object.AddComponent<BounceActiveButtonHandler>();
    bounce.configureFromComponent = true;
    bounce.config = Bounce();
    bounce.MakeActive();
    // After 0.45 s of a 1 s bounce the curve is just short of its 1.2 peak at half way, which
    // leaves a margin above 1.1.
    f.t.Frame(0.2);
    f.t.Frame(0.25);
    EXPECT_GT(object.transform().LocalScale().x, 1.1f);
    f.t.Frame(1);
    EXPECT_TRUE(bounce.isActive) << "it loops";
    // The scale must be back at 1 within this call, with no frame in between. The frame after the
    // check would reveal a tween that is still running and writing the scale.
    bounce.MakeDisabled();
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 1);
    f.t.Frame(0.3);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 1) << "the tween is gone";
}

TEST(ButtonVisibilityHandlersTest, BounceOnceLeavesTheScaleAtTheCurvesEnd) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Target");
    auto& bounce = object.AddComponent<BounceActiveButtonHandler>();
    bounce.configureFromComponent = true;
    bounce.config = Bounce();
    // Replaces the curve with one that ends at 1.3 and not at its starting 1, so holding the end
    // value can be told from restoring the original scale.
    bounce.config.scaleCurve = eng::AnimationCurve({{0, 1}, {1, 1.3f}});
    bounce.BounceOnce();
    f.t.Frame(0.5);
    // Together 1.1 s, past the 1 s duration. A single bounce is then over and isActive is false,
    // whereas the looping one above was still active after its first round.
    f.t.Frame(0.6);
    EXPECT_FALSE(bounce.isActive);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 1.3f);
}
