/*
 * Steps particle systems through simulated frames and checks their state as emission stops,
 * particles die out, or the system is paused or cleared. Stopping has two stages: emission ends
 * first, and the system counts as stopped once no particles are left. The fixture's settings make
 * the timing easy to predict, with about ten particles alive in a steady state.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    // 10 particles a second living 1 s each, set up as a template build does (before it wakes);
    // frames of 0.1 s.
    ParticleSystem& Make(eng::GameObject& object, bool playOnAwake = true) {
        // The scope stays open until the return, so the settings below are in place before the
        // system wakes and may start playing.
        eng::SceneManager::BuildScope build(f.scenes);
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.Main().startLifetime = 1;
        ps.Main().playOnAwake = playOnAwake;
        ps.Emission().rateOverTime = 10;
        return ps;
    }
    // Adding 0.5 makes the cast round to the nearest frame, so a product just under 6 still gives
    // 6 frames.
    void Seconds(double s) { f.t.Frames(static_cast<int>(s * 10 + 0.5), 0.1); }

    eng::test::SceneFixture f;
};

TEST_F(ParticleSystemTest, StoppedSystemStaysAliveForItsParticlesLifetime) {
    ParticleSystem& ps = Make(f.Root("Effect"));
    Seconds(2);
    EXPECT_TRUE(ps.IsEmitting());
    // Ten a second for 1 s each means about 10 alive; 9 allows for one at the edge of a frame.
    EXPECT_GE(ps.ParticleCount(), 9);
    ps.Stop();
    EXPECT_FALSE(ps.IsStopped());
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsEmitting());
    Seconds(0.5);
    EXPECT_FALSE(ps.IsStopped());
    EXPECT_GT(ps.ParticleCount(), 0);
    // Now 1.1 s after Stop, longer than the 1 s the last particle could live.
    Seconds(0.6);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopWithNothingAliveOrWithClearStopsAtOnce) {
    ParticleSystem& empty = Make(f.Root("Empty"));
    empty.Stop();
    EXPECT_TRUE(empty.IsStopped());

    ParticleSystem& busy = Make(f.Root("Busy"));
    Seconds(1);
    busy.Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(busy.IsStopped());

    ParticleSystem& cleared = Make(f.Root("Cleared"));
    Seconds(1);
    cleared.Stop();
    // Stop alone leaves particles to live out their time; removing them completes the stop.
    cleared.Clear();
    EXPECT_TRUE(cleared.IsStopped());
}

TEST_F(ParticleSystemTest, PausedSystemIsNeitherPlayingNorStoppedAndDoesNotAge) {
    ParticleSystem& ps = Make(f.Root("Effect"));
    Seconds(0.5);
    ps.Stop();
    ps.Pause();
    // Five times the lifetime: had the particles aged, the system would now be stopped.
    Seconds(5);
    EXPECT_FALSE(ps.IsStopped());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsPaused());
    ps.Play();
    EXPECT_TRUE(ps.IsEmitting());
}

TEST_F(ParticleSystemTest, OneShotSystemStopsEmittingAtItsDuration) {
    ParticleSystem& ps = Make(f.Root("Burst"));
    ps.Main().loop = false;
    ps.Main().duration = 0.5f;
    Seconds(0.6);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    // Particles born near 0.5 s die by about 1.5 s, and the clock now reads 1.6 s.
    Seconds(1);
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(ParticleSystemTest, CallsReachChildSystemsUnlessAskedNotTo) {
    eng::GameObject& root = f.Root("Effect");
    ParticleSystem& parent = Make(root, false);
    ParticleSystem& child = Make(root.CreateChild("Sparks"), false);
    EXPECT_TRUE(parent.IsStopped());
    parent.Play(false);
    EXPECT_TRUE(child.IsStopped());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    Seconds(1);
    parent.Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, EmissionRateCanFollowACurve) {
    ParticleSystem& ps = Make(f.Root("Ramp"));
    ps.Main().duration = 1;
    // 0 particles a second at the start of the cycle up to 40 at its end.
    ps.Emission().rateOverTime = eng::MinMaxCurve(40, eng::AnimationCurve::Linear(0, 0, 1, 1));
    // The rate is 40t, so about 20t² particles are born by time t: 5 after 0.5 s and 20 after 1 s.
    // The second half therefore adds about 15 against 5, where a constant rate would add equal
    // amounts.
    Seconds(0.5);
    const int early = ps.ParticleCount();
    Seconds(0.5);
    EXPECT_GT(ps.ParticleCount() - early, early);
}

} // namespace
