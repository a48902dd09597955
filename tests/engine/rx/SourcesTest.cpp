/*
 * Drives the time and frame sources through a TestApp, whose Frame and Frames calls advance the
 * frame count and the clock by a chosen delta, and records what arrives and on which frame. The
 * first frame run has the count 1, so an expected frame number is also the number of frames
 * stepped. The long test runs a simple model of each timer beside the real ones and compares two
 * text logs. The last test makes no app and expects an error in the log instead of values.
 */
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
    // Subscribed first yet expected second in each frame: the stage decides the order here, not
    // the order of subscription.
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
        // Only frame 1 finds innerSub empty. The stream made there misses frame 1 and starts with
        // 2.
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
    // Four frames of 0.25 make one period, so value 0 comes on frame 4 and value 1 on frame 8.
    EXPECT_EQ(ticks, (std::vector<std::pair<int64_t, int64_t>>{{0, 4}, {1, 8}}));
}

TEST(IntervalTest, SixtyFramesOfASixtiethMakeOneSecond) {
    test::TestApp app;
    std::vector<int64_t> frames;
    const auto sub = Interval(1.0).Subscribe([&](int64_t) { frames.push_back(app.Time().frameCount); });
    app.Frames(120, 1.0 / 60);
    // Sixty additions of 1/60 in floating point need not reach exactly 1.0, and a bare comparison
    // could then slip the tick to frame 61.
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
    // A time scale of 0 gives the scaled timer no progress, while 4 * 0.25 = 1 unscaled second
    // holds two periods of 0.5.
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

// Many timers at once tick as each would counting its own frame deltas: a plain model here does
// that counting per timer (from the frame after its start), and when several are due in one frame
// they tick in the order they started. Timers start between frames, inside the observers' stage
// (before and after the timers' own handler) and in the late update; some are disposed on the way;
// the frame time and the time scale vary.
TEST(IntervalTest, ManyTimersTickAsEachCountingItsOwnFrameTime) {
    test::TestApp app;
    struct Model {
        double seconds;
        bool repeat;
        bool scaled;
        // First frame whose delta counts for this timer: the one after the frame count at which it
        // was started.
        int64_t startFrame;
        double elapsed = 0;
        int64_t ticks = 0;
        bool done = false;
        bool disposed = false;
    };
    std::vector<Model> models;
    std::vector<std::string> expected;
    std::vector<std::string> actual;
    std::vector<Subscription> subscriptions;
    const double periods[] = {0.0, 1.0 / 60, 0.1, 0.25, 1.0 / 3, 1.0, 2.5, 0.05};
    // Derives the timer from its index alone: index 11 takes period 11 % 8 = 3, so 0.25 s, is a
    // one-shot as 11 % 3 = 2, and runs unscaled as 11 % 4 = 3.
    auto start = [&](int index) {
        const double seconds = periods[static_cast<size_t>(index) % std::size(periods)];
        const bool repeat = index % 3 != 2;
        const bool scaled = index % 4 != 3;
        // Models and subscriptions grow by one together, so the id indexes both, and the disposing
        // code in the frame loop relies on that.
        const size_t id = models.size();
        models.push_back({seconds, repeat, scaled, app.Time().frameCount + 1});
        const TimeKind kind = scaled ? TimeKind::Scaled : TimeKind::Unscaled;
        // id is captured by copy because it is a local of start, and the handler runs after start
        // has returned.
        auto tick = [&, id](int64_t v) {
            actual.push_back(std::to_string(app.Time().frameCount) + " t" + std::to_string(id) + " " +
                             std::to_string(v));
        };
        auto done = [&, id] { actual.push_back("t" + std::to_string(id) + " done"); };
        subscriptions.push_back(repeat ? Interval(seconds, kind).Subscribe(tick)
                                       : Timer(seconds, kind).Subscribe(tick, done));
    };
    int started = 0;
    // The model counts first in every frame, before any timer is made.
    const auto model = EveryUpdate().Subscribe([&](int64_t frame) {
        for (size_t id = 0; id < models.size(); ++id) {
            Model& m = models[id];
            if (m.done || m.disposed || frame < m.startFrame) continue;
            m.elapsed += m.scaled ? app.Time().deltaTime : app.Time().unscaledDeltaTime;
            // The 1e-9 absorbs rounding in the running sum. A period of 0.0 is due on each counted
            // frame, even when the time scale is 0.
            if (m.elapsed + 1e-9 < m.seconds) continue;
            // Subtracting keeps the surplus, with at most one tick a frame: a 0.5 frame on a fresh
            // 0.1 period ticks once and leaves 0.4 for the frames after.
            m.elapsed -= m.seconds;
            const std::string at = std::to_string(frame) + " t" + std::to_string(id) + " ";
            if (m.repeat) {
                expected.push_back(at + std::to_string(m.ticks++));
                continue;
            }
            m.done = true;
            expected.push_back(at + "0");
            expected.push_back("t" + std::to_string(id) + " done");
        }
        if (frame % 7 == 3) start(started++); // inside the stage, ahead of the timers' handler
    });
    start(started++);
    const auto late = EveryLateUpdate().Subscribe([&](int64_t frame) {
        if (frame % 5 == 1) start(started++); // after the timers' handler
    });
    const double deltas[] = {1.0 / 60, 1.0 / 30, 0.1, 1.0 / 60, 0.5, 1.0 / 60};
    const float scales[] = {1, 1, 0, 2, 1, 0.5f};
    for (int frame = 0; frame < 900; ++frame) {
        if (frame % 11 == 0) start(started++); // between frames
        if (frame % 13 == 5 && !subscriptions.empty()) {
            const size_t id = static_cast<size_t>(frame) % subscriptions.size();
            subscriptions[id].Dispose();
            // Marked before the frame runs, so neither side ticks this timer from the coming frame
            // on. The id may name a timer already finished or disposed.
            models[id].disposed = true;
        }
        if (frame % 97 == 0)
            app.app().SetTimeScale(scales[static_cast<size_t>(frame / 97) % std::size(scales)]);
        app.Frame(deltas[static_cast<size_t>(frame) % std::size(deltas)]);
    }
    // Without a lower bound, two empty or very short logs would pass as equal.
    EXPECT_GT(expected.size(), 1000u);
    // Measures the common start of both logs, so a failure reports the first differing entry and
    // not two long lists.
    size_t same = 0;
    while (same < actual.size() && same < expected.size() && actual[same] == expected[same])
        ++same;
    EXPECT_TRUE(same == actual.size() && same == expected.size())
        << "first difference at " << same << ": " << (same < actual.size() ? actual[same] : "(none)")
        << " where the model has " << (same < expected.size() ? expected[same] : "(none)");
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
