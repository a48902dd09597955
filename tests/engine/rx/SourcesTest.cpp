#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/Sources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::rx;

TEST(EveryUpdateTest, EmitsTheFrameCountEachFrameBeforeTheLateUpdateStream) {
    test::TestApp app;
    std::vector<std::string> trace;
    const auto late =
        EveryLateUpdate().Subscribe([&](int64_t f) { trace.push_back("late " + std::to_string(f)); });
    const auto update =
        EveryUpdate().Subscribe([&](int64_t f) { trace.push_back("update " + std::to_string(f)); });
    app.Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"update 1", "late 1", "update 2", "late 2"}));
}

TEST(EveryUpdateTest, ASubscriptionMadeDuringTheStageStartsNextFrame) {
    test::TestApp app;
    std::vector<int64_t> inner;
    std::optional<Subscription> innerSub;
    const auto outer = EveryUpdate().Subscribe([&](int64_t) {
        if (!innerSub) innerSub = EveryUpdate().Subscribe([&](int64_t f) { inner.push_back(f); });
    });
    app.Frames(3);
    EXPECT_EQ(inner, (std::vector<int64_t>{2, 3}));
}

TEST(IntervalTest, FirstTickComesAfterOnePeriodThenEveryPeriod) {
    test::TestApp app;
    std::vector<std::pair<int64_t, int64_t>> ticks; // (value, frame)
    const auto sub =
        Interval(1.0).Subscribe([&](int64_t v) { ticks.emplace_back(v, app.Time().frameCount); });
    app.Frames(3, 0.25);
    EXPECT_TRUE(ticks.empty());
    app.Frames(5, 0.25);
    EXPECT_EQ(ticks, (std::vector<std::pair<int64_t, int64_t>>{{0, 4}, {1, 8}}));
}

TEST(IntervalTest, SixtyFramesOfASixtiethMakeOneSecond) {
    test::TestApp app;
    std::vector<int64_t> frames;
    const auto sub = Interval(1.0).Subscribe([&](int64_t) { frames.push_back(app.Time().frameCount); });
    app.Frames(120, 1.0 / 60);
    EXPECT_EQ(frames, (std::vector<int64_t>{60, 120}));
}

TEST(IntervalTest, UsesScaledTimeUnlessAskedOtherwise) {
    test::TestApp app;
    app.app().SetTimeScale(0);
    int scaled = 0;
    int unscaled = 0;
    const auto a = Interval(0.5).Subscribe([&](int64_t) { ++scaled; });
    const auto b = Interval(0.5, TimeKind::Unscaled).Subscribe([&](int64_t) { ++unscaled; });
    app.Frames(4, 0.25);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 2);
}

TEST(TimerTest, EmitsOnceAfterTheTimeThenCompletes) {
    test::TestApp app;
    std::vector<std::string> trace;
    const auto sub = Timer(0.5).Subscribe(
        [&](int64_t v) { trace.push_back(std::to_string(v) + "@" + std::to_string(app.Time().frameCount)); },
        [&] { trace.push_back("done"); });
    app.Frames(6, 0.25);
    EXPECT_EQ(trace, (std::vector<std::string>{"0@2", "done"}));
}

TEST(ApplicationSignalsTest, PauseAndFocusAreObservables) {
    test::TestApp app;
    std::vector<std::string> trace;
    const auto pause =
        OnApplicationPause().Subscribe([&](bool p) { trace.push_back(p ? "paused" : "resumed"); });
    const auto focus = OnApplicationFocus().Subscribe([&](bool f) { trace.push_back(f ? "focus" : "blur"); });
    app.app().RaisePause(true);
    app.app().RaiseFocus(false);
    app.app().RaisePause(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"paused", "blur", "resumed"}));
}

TEST(FrameSourcesTest, WithoutAnAppTheyWriteAnErrorAndNeverEmit) {
    test::LogCapture log;
    int values = 0;
    const auto sub = EveryUpdate().Subscribe([&](int64_t) { ++values; });
    EXPECT_TRUE(log.Has(LogLevel::Error, "EveryUpdate"));
    EXPECT_EQ(values, 0);
}
