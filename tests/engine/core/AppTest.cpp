/*
 * Steps a TestApp frame by frame and checks what the App does within each frame: the order of its
 * stages, when posted work and newly added handlers run, how the time scale acts on the clock, and
 * which signals are passed on. A handler stays subscribed through its eng::Connection, so the
 * tests hold connections in locals while frames run. The last test leaves the App aside and
 * compares two Random objects built from one seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "tests/support/TestApp.h"

using eng::Stage;
using eng::Timing;

TEST(AppTest, StagesRunInFrameOrder) {
    eng::test::TestApp t;
    auto& app = t.app();
    std::vector<std::string> order;
    std::vector<eng::Connection> keep;
    // Listed out of frame order on purpose, so the expected sequence can come only from the stages
    // and not from the order of subscription.
    const std::pair<Stage, const char*> stages[] = {
        {Stage::Render, "render"},
        {Stage::LateUpdateContinuations, "late-cont"},
        {Stage::UpdateTickables, "tick"},
        {Stage::Start, "start"},
        {Stage::UpdateComponents, "update"},
        {Stage::EndOfFrame, "end"},
        {Stage::UpdateObservers, "every-update"},
        {Stage::LateUpdateComponents, "late"},
        {Stage::Input, "input"},
    };
    for (const auto& [stage, name] : stages)
        keep.push_back(app.AddHandler(stage, [&order, n = name] { order.push_back(n); }));
    app.Post(Timing::Update, [&] { order.push_back("posted"); });
    t.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "start", "update", "every-update", "tick", "posted",
                                               "late", "late-cont", "end", "render"}));
}

TEST(AppTest, WorkPostedDuringAPumpWaitsForTheNextFrame) {
    eng::test::TestApp t;
    auto& app = t.app();
    std::vector<int64_t> ranAt;
    auto c = app.AddHandler(Stage::UpdateComponents, [&] {
        if (app.Time().frameCount == 1)
            app.Post(Timing::Update, [&] { ranAt.push_back(app.Time().frameCount); });
    });
    // The inner post is made while the queue is being run and is held for frame 2. If it ran at
    // once, work that posts itself again would never let the pump end.
    app.Post(Timing::Update, [&] {
        ranAt.push_back(app.Time().frameCount);
        app.Post(Timing::Update, [&] { ranAt.push_back(app.Time().frameCount); });
    });
    t.Frames(3);
    EXPECT_EQ(ranAt, (std::vector<int64_t>{1, 2, 2}));
}

TEST(AppTest, HandlersAddedOrRemovedDuringAStageTakeEffectNextFrame) {
    eng::test::TestApp t;
    auto& app = t.app();
    int late = 0;
    eng::Connection added;
    eng::Connection self;
    self = app.AddHandler(Stage::UpdateComponents, [&] {
        // Frame 1 subscribes the counter, which is first called in frame 2. While it is connected,
        // no second one is added.
        if (!added.Connected()) added = app.AddHandler(Stage::UpdateComponents, [&] { ++late; });
    });
    t.Frame();
    EXPECT_EQ(late, 0);
    t.Frame();
    EXPECT_EQ(late, 1);
    // In frame 3 the first handler finds this connection closed and subscribes a new counter,
    // which again has to wait a frame, so late stays at 1.
    added.Disconnect();
    t.Frame();
    EXPECT_EQ(late, 1);
}

TEST(AppTest, TimeScaleZeroFreezesScaledTimeOnly) {
    eng::test::TestApp t;
    t.Frames(2, 0.5);
    t.app().SetTimeScale(0);
    t.Frames(3, 0.5);
    // Two frames of 0.5 ran before the freeze, giving 1.0. The unscaled clock counts all five
    // frames, giving 2.5.
    EXPECT_DOUBLE_EQ(t.Time().time, 1.0);
    EXPECT_DOUBLE_EQ(t.Time().unscaledTime, 2.5);
    EXPECT_DOUBLE_EQ(t.Time().deltaTime, 0);
    EXPECT_DOUBLE_EQ(t.Time().unscaledDeltaTime, 0.5);
    EXPECT_EQ(t.Time().frameCount, 5);
    // The scale is clamped to the range 0 to 100 rather than refused.
    t.app().SetTimeScale(500);
    EXPECT_FLOAT_EQ(t.Time().timeScale, 100);
    t.app().SetTimeScale(-1);
    EXPECT_FLOAT_EQ(t.Time().timeScale, 0);
}

TEST(AppTest, PauseFocusAndQuitSignalsReachTheirHandlers) {
    eng::test::TestApp t;
    std::vector<std::string> seen;
    auto p = t.app().PauseSignal().Connect([&](bool v) { seen.push_back(v ? "pause" : "resume"); });
    auto f = t.app().FocusSignal().Connect([&](bool v) { seen.push_back(v ? "focus" : "blur"); });
    auto q = t.app().QuitSignal().Connect([&] { seen.push_back("quit"); });
    t.app().RaisePause(true);
    t.app().RaiseFocus(false);
    t.app().Quit();
    // A second Quit raises no second signal: seen holds one "quit".
    t.app().Quit();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "quit"}));
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    eng::Random a(42);
    eng::Random b(42);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // Both generators must make the same calls in the same order. That is why b also draws the
        // values that are thrown away below.
        const int x = a.RangeInt(-8567, 77428);
        EXPECT_EQ(x, b.RangeInt(-8567, 77428));
        EXPECT_GE(x, -8567);
        EXPECT_LT(x, 77428);
        const int small = a.RangeInt(2, 5);
        (void)b.RangeInt(2, 5);
        EXPECT_LT(small, 5);
        const float f = a.RangeFloat(2, 6);
        (void)b.RangeFloat(2, 6);
        EXPECT_GE(f, 2);
        EXPECT_LE(f, 6);
        // The upper bound of RangeInt is exclusive, so 4 is the largest draw from (2, 5) and has
        // to turn up at least once.
        sawMax = sawMax || small == 4;
    }
    EXPECT_TRUE(sawMax);
    // An empty range gives back its bound.
    EXPECT_EQ(a.RangeInt(3, 3), 3);
}
