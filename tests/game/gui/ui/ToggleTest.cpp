/*
 * Taps a CheckBox and a Toggle through their click interface and checks that the visible parts
 * follow the IsOn value. The check box switches its two roots at once, while the toggle slides its
 * circles and fades its canvas groups over several frames. Both are built inside a BuildScope,
 * with their references filled in before it closes, and are expected to show the initial off state
 * right after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "game/gui/ui/CheckBox.h"
#include "game/gui/ui/Toggle.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Calls the click handler directly with default event data, so these tests need no canvas, event
// system or hit testing.
void Tap(eng::IPointerClickHandler& control) {
    eng::PointerEventData data;
    control.OnPointerClick(data);
}

} // namespace

TEST(CheckBoxTest, ShowsItsValueFromTheStartAndATapFlipsItOnlyWhenInteractable) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("CheckBox");
    CheckBox* box = nullptr;
    {
        // The roots are assigned after AddComponent but still inside the scope. The checks right
        // after it run without a frame, so the box must already have used them by then.
        eng::SceneManager::BuildScope scope(f.scenes);
        box = &root.AddComponent<CheckBox>();
        box->onRoot = &root.CreateChild("On");
        box->offRoot = &root.CreateChild("Off");
    }
    EXPECT_FALSE(box->onRoot->ActiveSelf());
    EXPECT_TRUE(box->offRoot->ActiveSelf());
    Tap(*box);
    EXPECT_TRUE(box->IsOn().Value());
    EXPECT_TRUE(box->onRoot->ActiveSelf());
    EXPECT_FALSE(box->offRoot->ActiveSelf());
    // Only taps are blocked by this flag. The value set by code further down still gets through
    // and switches the roots.
    box->isInteractable = false;
    Tap(*box);
    EXPECT_TRUE(box->IsOn().Value());
    box->IsOn().SetValue(false); // set by code
    EXPECT_TRUE(box->offRoot->ActiveSelf());
}

TEST(ToggleTest, AppliesItsValueAtOnceThenEveryFlipSlidesAndFades) {
    for (const bool oneCircle : {false, true}) {
        SCOPED_TRACE(oneCircle ? "one circle" : "two circles");
        eng::test::SceneFixture f;
        eng::GameObject& root = f.Root("Toggle");
        Toggle* toggle = nullptr;
        eng::GameObject* knob = nullptr;
        {
            eng::SceneManager::BuildScope scope(f.scenes);
            toggle = &root.AddComponent<Toggle>();
            toggle->onRoot = &root.CreateChild("OnRoot").AddComponent<eng::CanvasGroup>();
            toggle->onCircle = &root.CreateChild("OnCircle").AddComponent<eng::CanvasGroup>();
            // With one circle both fields point to the same canvas group. Fading one out and the
            // other in would then fight over a single alpha, so that group has to stay at 1 in
            // both states.
            toggle->offCircle = oneCircle ? toggle->onCircle.Get()
                                          : &root.CreateChild("OffCircle").AddComponent<eng::CanvasGroup>();
            eng::GameObject& on = root.CreateChild("OnPosition");
            on.transform().SetLocalPosition({40, 0, 0});
            eng::GameObject& off = root.CreateChild("OffPosition");
            off.transform().SetLocalPosition({-40, 0, 0});
            // The end points are read from helper objects: local x = 40 when on and -40 when off.
            // The knob is a sibling of theirs, so local positions compare directly.
            toggle->onPositionProvider = &on.transform();
            toggle->offPositionProvider = &off.transform();
            knob = &root.CreateChild("Knob");
            toggle->circles = {&knob->transform()};
        }
        // At once: off.
        EXPECT_FLOAT_EQ(knob->transform().LocalPosition().x, -40);
        EXPECT_FLOAT_EQ(toggle->onRoot->Alpha(), 0);
        EXPECT_FLOAT_EQ(toggle->onCircle->Alpha(), oneCircle ? 1 : 0);
        EXPECT_FLOAT_EQ(toggle->offCircle->Alpha(), 1);

        // Unlike the check box, which reacted to its first tap without any setting, a toggle has
        // to be made interactable first.
        Tap(*toggle);
        EXPECT_FALSE(toggle->IsOn().Value()) << "not interactable by default";
        toggle->isInteractable = true;
        Tap(*toggle);
        ASSERT_TRUE(toggle->IsOn().Value());
        // Five frames of 0.02 s stop the slide 0.1 s in, somewhere between the ends. Ten more make
        // 0.3 s in all, by which time everything has arrived.
        f.t.Frames(5, 0.02);
        const float halfway = knob->transform().LocalPosition().x;
        EXPECT_GT(halfway, -40);
        EXPECT_LT(halfway, 40);
        EXPECT_GT(toggle->onRoot->Alpha(), 0);
        EXPECT_LT(toggle->onRoot->Alpha(), 1);
        f.t.Frames(10, 0.02);
        EXPECT_FLOAT_EQ(knob->transform().LocalPosition().x, 40);
        EXPECT_FLOAT_EQ(toggle->onRoot->Alpha(), 1);
        EXPECT_FLOAT_EQ(toggle->onCircle->Alpha(), 1);
        // Skipped for one circle, where the off circle is also the on circle and was just checked
        // to be 1.
        if (!oneCircle) {
            EXPECT_FLOAT_EQ(toggle->offCircle->Alpha(), 0);
        }

        // A flip back half way kills the slide where it stands and heads off again.
        Tap(*toggle);
        // The first tap sends the knob towards -40, and 0.06 s later the second one turns it
        // round. A first slide left running would compete with the second and could pull the knob
        // away from 40.
        f.t.Frames(3, 0.02);
        Tap(*toggle);
        f.t.Frames(15, 0.02);
        EXPECT_FLOAT_EQ(knob->transform().LocalPosition().x, 40);
    }
}
