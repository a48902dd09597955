/*
 * Plays punches frame by frame and checks that the value swings away from its start and comes back
 * to exactly that start, whether the punch runs out, is killed completing or was given bad
 * settings. PunchShape is also sampled directly, without a tween, to count its swings and measure
 * how deep they go.
 */
#include "engine/tween/Punch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

namespace eng::tween::test {
namespace {

using PunchTest = TweenFixture;

TEST_F(PunchTest, ShakesAroundTheStartAndEndsExactlyOnIt) {
    struct Case {
        Vector3 start;
        Vector3 punch;
        int vibrato;
        float elasticity;
        double dt;
    };
    const Case cases[] = {
        {{1, 1, 1}, {0.2f, 0.2f, 0}, 2, 1, 1.0 / 60},
        {{0.7f, 1.3f, 1}, {-0.3f, 0.1f, 0.05f}, 10, 0.5f, 1.0 / 30},
        {{2, 2, 2}, {1, 1, 1}, 1, 0, 0.07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vibrato);
        Vector3 scale = c.start;
        float farthest = 0;
        auto punch = PunchScale([&] { return scale; },
                                [&](Vector3 v) {
                                    scale = v;
                                    farthest = std::max(farthest, std::abs(v.x - c.start.x));
                                },
                                c.punch, 0.5f, c.vibrato, c.elasticity);
        // Rounded up so that the frames cover the whole 0.5 s: a step of 0.07 gives 7.14, so 8
        // frames.
        Frames(static_cast<int>(std::ceil(0.5 / c.dt)), c.dt);
        EXPECT_TRUE(punch->IsComplete());
        EXPECT_EQ(scale, c.start);
        // Half the push is enough, because the frames may step over the true peak.
        EXPECT_GT(farthest, 0.5f * std::abs(c.punch.x));
    }
}

TEST_F(PunchTest, FloatScalePunchEndsOnItsStartEvenWhenKilledCompleting) {
    float scale = 1.5f;
    auto punch = PunchScale([&] { return scale; }, Into(scale), 0.4f, 1, 2, 1);
    // 0.3 s of a 1 s punch, so the kill comes in mid-swing.
    Frames(3, 0.1);
    EXPECT_NE(scale, 1.5f);
    punch->Kill(true);
    EXPECT_EQ(scale, 1.5f);
}

TEST(PunchShapeTest, SwingsVibratoTimesAndElasticityLimitsTheBackSwing) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case c : {Case{2, 1}, Case{2, 0}, Case{5, 0.5f}, Case{10, 1}}) {
        SCOPED_TRACE(testing::Message() << c.vibrato << " " << c.elasticity);
        int forwardPeaks = 0;
        float lowest = 0, highest = 0;
        float before = 0, last = 0;
        for (int i = 1; i < 1000; ++i) {
            const float now = PunchShape(static_cast<float>(i) / 1000, c.vibrato, c.elasticity);
            // A peak is a sample above both its neighbours; the check for a positive value leaves
            // out bumps on the back swing.
            if (last > before && last > now && last > 0) ++forwardPeaks;
            lowest = std::min(lowest, now);
            highest = std::max(highest, now);
            before = last;
            last = now;
        }
        EXPECT_EQ(forwardPeaks, c.vibrato);
        EXPECT_GT(highest, 0.7f); // the first push reaches most of the punch
        // The back swing goes past the start by up to elasticity times the push (less as it fades).
        EXPECT_GE(lowest, -c.elasticity * highest);
        // With elasticity 0.5 the lowest point must lie between 0.3 and 0.5 of the highest; with 0
        // both bounds meet at 0, so no back swing is allowed.
        EXPECT_LE(lowest, -0.6f * c.elasticity * highest);
        EXPECT_EQ(PunchShape(0, c.vibrato, c.elasticity), 0);
        EXPECT_EQ(PunchShape(1, c.vibrato, c.elasticity), 0);
    }
}

TEST_F(PunchTest, BadVibratoOrElasticityIsReportedAndThePunchStillEndsOnItsStart) {
    float scale = 1;
    auto punch = PunchScale([&] { return scale; }, Into(scale), 0.5f, 0.5f, 0, 3);
    // Vibrato 0 and elasticity 3 each cost one error, yet the punch is still made and plays.
    EXPECT_EQ(log.Errors(), 2u);
    Frames(3, 0.25);
    EXPECT_TRUE(punch->IsComplete());
    EXPECT_EQ(scale, 1);
}

} // namespace
} // namespace eng::tween::test
