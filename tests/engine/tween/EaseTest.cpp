/*
 * Checks the easing curves as plain functions of a progress value: their fixed ends, sampled
 * values in between and the overshoot of OutBack. No tween or clock takes part; the tests call
 * Evaluate directly, and the loops name the curve at fault through ToString.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace eng::tween {
namespace {

// Kept by hand: a new curve gets its end values tested only once it is listed here.
constexpr Ease AllEases[] = {Ease::Linear,   Ease::InQuad,     Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                             Ease::OutCubic, Ease::InOutCubic, Ease::OutBack, Ease::InOutSine};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOneEvenOutsideTheRange) {
    for (const Ease ease : AllEases) {
        SCOPED_TRACE(ToString(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The InOut curves mirror around the middle: 0.125 at 0.25 and 0.875 at 0.75 add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OutBackOvershootsBeforeSettling) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    // Lower at 0.99 than at 0.8, so the curve is already on its way back down to 1.
    EXPECT_LT(Evaluate(Ease::OutBack, 0.99f), Evaluate(Ease::OutBack, 0.8f));
}

} // namespace
} // namespace eng::tween
