/*
 * Checks rectangle layout under an 800 x 600 overlay canvas, and how canvas groups combine down a
 * hierarchy. The layout tests build rectangles with Child, change the screen, the transform or the
 * rectangle itself, then compare world rectangles, corners or sizes with values worked out by
 * hand. The canvas group test needs no canvas or screen and builds its own scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vector2;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    // The canvas reference is bound to an object that f creates, so f has to be declared before
    // it; the screen size, declared first, is already set when the canvas is made.
    RectTransformTest() : canvas(f.Root("Canvas")) { eng::test::MakeOverlayCanvas(canvas); }

    RectTransform& Child(eng::GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 size, Vector2 anchored) {
        auto& rt = parent.CreateChild("Child").AddComponent<RectTransform>();
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchored);
        return rt;
    }

    eng::test::ScopedScreen screen{800, 600};
    eng::test::SceneFixture f;
    eng::GameObject& canvas;
};

TEST_F(RectTransformTest, WorldRectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, size, anchored;
        Rect expected;
    };
    // For "top-right pivot" the pivot lies at (800 - 5, 600 - 5) = (795, 595), and the 50 x 50
    // rectangle extends left and down from it to (745, 545). For "stretched" the anchors span the
    // whole canvas, so the size is 800 - 20 by 600 - 20, centred, which leaves a margin of 10 on
    // each side.
    const Case cases[] = {
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {300, 250, 200, 100}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, {745, 545, 50, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 780, 580}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 520, 800, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(Child(canvas, c.anchorMin, c.anchorMax, c.pivot, c.size, c.anchored).WorldRect(),
                   c.expected);
    }
}

TEST_F(RectTransformTest, ResizingTheScreenKeepsAnchoredPositions) {
    RectTransform& corner = Child(canvas, {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5});
    RectTransform& nested = Child(corner.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
    eng::Screen::SetSize(1000, 400);
    EXPECT_EQ(corner.AnchoredPosition(), (Vector2{-5, -5}));
    // The corner follows the new top right: 1000 - 5 - 50 = 945 and 400 - 5 - 50 = 345. The nested
    // one fills its parent less 10 in each direction, so it is 40 x 40 and inset by 5.
    ExpectRect(corner.WorldRect(), {945, 345, 50, 50});
    ExpectRect(nested.WorldRect(), {950, 350, 40, 40});
}

TEST_F(RectTransformTest, AnchoredPositionAndTransformMoveTogether) {
    RectTransform& rt = Child(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 10});
    rt.transform().SetPosition({200, 300, 0});
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{200, 300}));
    rt.SetAnchoredPosition({50, 60});
    EXPECT_EQ(rt.transform().Position(), (eng::Vector3{50, 60, 0}));
    // A new pivot keeps the anchored position: the rectangle moves around the pivot.
    rt.SetPivot({0.5f, 0.5f});
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{50, 60}));
    // The pivot point stays at (50, 60) and is now the middle of the 100 x 100 rectangle, so the
    // lower left corner is at (0, 10).
    ExpectRect(rt.WorldRect(), {0, 10, 100, 100});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
    RectTransform& rt = Child(canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(rt.Size(), (Vector2{300, 100}));
    // The anchors span 400 x 600 of the canvas, and the delta is what must be added to that: 300 -
    // 400 = -100 and 100 - 600 = -500.
    EXPECT_EQ(rt.SizeDelta(), (Vector2{-100, -500}));
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndComeInEngineOrder) {
    RectTransform& rt = Child(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {100, 100});
    rt.transform().SetLocalScale({2, 2, 1});
    eng::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // The order is bottom left, top left, top right, bottom right. Scale 2 makes the 100 x 50
    // rectangle 200 x 100, growing from its pivot at the lower left.
    EXPECT_EQ(corners[0], (eng::Vector3{100, 100, 0}));
    EXPECT_EQ(corners[1], (eng::Vector3{100, 200, 0}));
    EXPECT_EQ(corners[2], (eng::Vector3{300, 200, 0}));
    EXPECT_EQ(corners[3], (eng::Vector3{300, 100, 0}));
}

TEST(CanvasGroupTest, EffectsCombineUpToAGroupThatIgnoresItsParents) {
    eng::test::SceneFixture f;
    eng::GameObject& root = f.Root("Root");
    eng::GameObject& mid = root.CreateChild("Mid");
    eng::GameObject& leaf = mid.CreateChild("Leaf");
    auto& outer = root.AddComponent<eng::CanvasGroup>();
    outer.SetAlpha(0.5f);
    outer.SetBlocksRaycasts(false);
    auto& inner = mid.AddComponent<eng::CanvasGroup>();
    inner.SetAlpha(0.5f);
    inner.SetInteractable(false);

    auto effect = eng::CanvasGroup::EffectOn(leaf);
    // Alphas multiply, 0.5 x 0.5, while a single false is enough for the flags: one comes from the
    // outer group, the other from the inner.
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.blocksRaycasts);
    EXPECT_FALSE(effect.interactable);

    // The inner group still counts but cuts off the outer one, so its alpha stands alone and the
    // outer block on raycasts no longer reaches the leaf.
    inner.SetIgnoreParentGroups(true);
    effect = eng::CanvasGroup::EffectOn(leaf);
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.blocksRaycasts);

    // A disabled group drops out together with its ignore flag, so the outer group applies again:
    // its alpha of 0.5 and its raycast setting, with nothing left to stop interaction.
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(eng::CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(eng::CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_FALSE(eng::CanvasGroup::EffectiveBlocksRaycasts(leaf));
}

} // namespace
