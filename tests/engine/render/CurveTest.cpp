/*
 * Checks curve and gradient evaluation against values worked out by hand. Both kinds of object are
 * built from keys and then sampled at a time, so the cases cover the span between keys, the space
 * outside them and the sets with few or no keys. Blended results are compared within a small
 * tolerance, while held key values are mostly compared exactly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"

namespace {

using eng::AnimationCurve;
using eng::Color;
using eng::Gradient;
using eng::Keyframe;

TEST(AnimationCurveTest, EvaluatesSegmentsAndClampsOutsideTheKeys) {
    // The arguments run time, value, time, value: a fall from 1 at t 0 to 0 at t 2, so t 0.5 gives
    // 1 - 0.25 = 0.75.
    const AnimationCurve linear = AnimationCurve::Linear(0, 1, 2, 0);
    // Flat tangents at both ends give 3s² - 2s³; at s 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Hermite with the tangents written out: 0 -> 10 over 2 s, leaving at slope 10, arriving flat.
    const AnimationCurve shaped({Keyframe{0, 0, 0, 10}, Keyframe{2, 10, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    };
    const Case cases[] = {
        {&linear, 0.5f, 0.75f},
        {&linear, 2, 0},
        {&linear, -3, 1},
        {&linear, 9, 0},
        {&ease, 0.5f, 0.5f},
        {&ease, 0.25f, 0.15625f},
        {&ease, 0.75f, 0.84375f},
        // s = 0.5: h00 0.5, h10 0.125 (times slope 10 times span 2), h01 0.5 (times 10).
        {&shaped, 1, 0.125f * 20 + 5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftKeyUntilTheNext) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe{0, 2, 0, inf}, Keyframe{1, 5, inf, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirrorTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPostWrapMode(eng::WrapMode::Loop);
    curve.SetPreWrapMode(eng::WrapMode::PingPong);
    // Loop keeps the fraction, 2.25 -> 0.25. PingPong mirrors at each end, so -0.25 -> 0.25 and
    // -1.25 -> 2 - 1.25 = 0.75.
    EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreFlat) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(3), 0);
    curve.AddKey(4, 7);
    EXPECT_EQ(curve.Evaluate(-10), 7);
    EXPECT_EQ(curve.Evaluate(10), 7);
    // Keys added out of order are kept in time order.
    EXPECT_EQ(curve.AddKey(1, 1), 0u);
    EXPECT_EQ(curve.Keys().back().time, 4);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // The alpha list ends at 0.5 while the colours run to 1, so t 0.25 is a quarter through the
    // colours but halfway through the alphas.
    const Gradient g({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 0.5f}});
    const Color mid = g.Evaluate(0.25f);
    EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    // Past the last alpha key its value holds; t is clamped to 0..1.
    EXPECT_NEAR(g.Evaluate(0.8f).a, 0, 1e-5f);
    EXPECT_EQ(g.Evaluate(-1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(7), (Color{0, 0, 1, 0}));
}

TEST(GradientTest, FixedModeTakesTheFirstKeyAtOrAfterT) {
    // With no alpha keys the result is opaque.
    const Gradient g({{Color{1, 0, 0, 1}, 0.2f}, {Color{0, 1, 0, 1}, 0.6f}}, {}, eng::GradientMode::Fixed);
    EXPECT_EQ(g.Evaluate(0.1f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.3f), (Color{0, 1, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.6f), (Color{0, 1, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.9f), (Color{0, 1, 0, 1}));
}

TEST(GradientTest, NewGradientIsOpaqueWhite) { EXPECT_EQ(Gradient().Evaluate(0.4f), Color::White()); }

} // namespace
