/*
 * Runs the tweens that move a RectTransform or scale a Transform inside a real scene, and reads
 * the results back from the components. The scene fixture steps time, and the tweens play through
 * the current TweenManager, which can also kill them by their target. Steps are chosen so that the
 * expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneTestUtil.h"

namespace eng::tween::test {
namespace {

class RectTweensTest : public ::testing::Test {
protected:
    // Different values on the two axes, so that a tween writing to the wrong one shows.
    RectTweensTest() { rect.SetAnchoredPosition({10, 20}); }

    void Frames(int n, double dt) { f.t.Frames(n, dt); }

    // The order of these members matters: object is created by f, and rect is added to object.
    eng::test::SceneFixture f;
    GameObject& object = f.Root("Card");
    RectTransform& rect = object.AddComponent<RectTransform>();
};

TEST_F(RectTweensTest, EachTweenMovesItsAxisFromWhereItStartsAndKeepsTheOther) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<FloatTween>(RectTransform&)> make;
        Vector2 end;
    };
    const Case cases[] = {
        {"x", [](RectTransform& r) { return RectTweens::TweenAnchoredX(r, 50, 1); }, {50, 20}},
        {"y", [](RectTransform& r) { return RectTweens::TweenAnchoredY(r, -40, 1); }, {10, -40}},
        {"both",
         [](RectTransform& r) {
             return RectTweens::TweenAnchoredPosition(r, {30, 0}, 1);
         },
         {30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect.SetAnchoredPosition({10, 20});
        auto tween = c.make(rect);
        tween->SetEase(Ease::Linear);
        EXPECT_EQ(tween->Target(), &rect);
        rect.SetAnchoredPosition({10, 20}); // read when the tween starts, not when it is made
        Frames(1, 0.5);
        const Vector2 half = rect.AnchoredPosition();
        // For the x case this is (10 + 50) / 2 = 30, while y stays at (20 + 20) / 2 = 20.
        EXPECT_FLOAT_EQ(half.x, (10 + c.end.x) / 2);
        EXPECT_FLOAT_EQ(half.y, (20 + c.end.y) / 2);
        Frames(1, 0.5);
        EXPECT_EQ(rect.AnchoredPosition(), c.end);
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST_F(RectTweensTest, SnappingKeepsWholeNumbersAndKillingTheTargetStopsTheTween) {
    auto snapped = RectTweens::TweenAnchoredPosition(rect, {13, 23}, 1, true);
    snapped->SetEase(Ease::Linear);
    // Stops at 0.9 s of 1 s, so the tween is still there to be killed. Unsnapped, x would move by
    // 0.3 a frame and stand at 10.3 after the first.
    for (int i = 0; i < 9; ++i) {
        Frames(1, 0.1);
        const Vector2 p = rect.AnchoredPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(TweenManager::Current().Kill(&rect), 1);
    const Vector2 stopped = rect.AnchoredPosition();
    Frames(5, 0.1);
    EXPECT_EQ(rect.AnchoredPosition(), stopped) << "killed where it stood";
    EXPECT_FALSE(snapped->IsComplete());

    // A rectangle destroyed under its tween is left alone.
    RectTweens::TweenAnchoredX(rect, 100, 1);
    Frames(1, 0.1);
    eng::Destroy(&object);
    // Keeps updating past the tween's 1 s, with its rectangle already gone.
    Frames(12, 0.1);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(RectTweensTest, ScaleFollowsTheCurvesOverALinearProgress) {
    // x grows 1 -> 3, y shrinks 2 -> 0, both linear in the progress.
    auto tween = RectTweens::TweenScaleByCurves(object.transform(), AnimationCurve::Linear(0, 1, 1, 3),
                                                AnimationCurve::Linear(0, 2, 1, 0), 2);
    EXPECT_EQ(tween->Target(), &object.transform());
    // A quarter of the 2 s: x is 1 + 2 * 0.25 = 1.5 and y is 2 - 2 * 0.25 = 1.5. Since both curves
    // agree here, it is the end value {3, 0, 3} that shows z taking the x curve.
    Frames(1, 0.5);
    EXPECT_EQ(object.transform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f})) << "z follows the x curve";
    Frames(3, 0.5);
    EXPECT_EQ(object.transform().LocalScale(), (Vector3{3, 0, 3}));

    RectTweens::TweenScaleByCurves(object.transform(), AnimationCurve::Linear(0, 1, 1, 3),
                                   AnimationCurve::Linear(0, 2, 1, 0), 2, true);
    Frames(1, 0.5);
    EXPECT_EQ(object.transform().LocalScale(), (Vector3{2, 2, 2})) << "1.5 snapped";
}

TEST_F(RectTweensTest, ADesignersCurveEasesTheMove) {
    // The curve gives the share of the way: a quarter at half time, then all of it.
    auto tween = RectTweens::TweenAnchoredY(rect, 100, 1);
    tween->SetEase(AnimationCurve({{0, 0}, {0.5f, 0.25f}, {1, 1}}));
    // Moved after the tween was made, so the start must be read late: from 0 a quarter of the way
    // is 25, whereas from the earlier 20 it would be 40.
    rect.SetAnchoredPosition({10, 0});
    Frames(1, 0.5);
    EXPECT_NEAR(rect.AnchoredPosition().y, 25, 1e-3);
    Frames(1, 0.5);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 100}));

    // A curve that ends short of 1 stops short of the end.
    RectTweens::TweenAnchoredY(rect, 0, 1)->SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f));
    Frames(2, 0.5);
    // The move starts at the 100 reached above and covers half the way to 0.
    EXPECT_NEAR(rect.AnchoredPosition().y, 50, 1e-3);
}

} // namespace
} // namespace eng::tween::test
