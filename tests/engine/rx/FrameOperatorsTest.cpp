/*
 * Runs throttling operators inside a test app whose frames and time steps are set by the test, and
 * checks both the value and the frame in which it comes out. Values enter a subject either from an
 * update handler in a chosen frame or directly between two frames. Each new value replaces the
 * pending one and restarts the wait, so the output is the last value of a burst. Frames are
 * counted from 1 here: after Frames(3) the current frame is 3.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::rx;

namespace {

struct Emission {
    std::string value;
    int64_t frame;
    bool operator==(const Emission&) const = default;
};

// Records each value with the frame it arrived in.
class FrameRecorder {
public:
    explicit FrameRecorder(test::TestApp& app) : _app(app) {}
    auto Handler() {
        // The handler points back to this recorder, so the tests declare the recorder before the
        // subscription, which is then destroyed first.
        return [this](const std::string& v) { emissions.push_back({v, _app.Time().frameCount}); };
    }
    std::vector<Emission> emissions;

private:
    test::TestApp& _app;
};

// Sends values from the Update of the given frame, as a component would.
Connection SendDuring(test::TestApp& app, Subject<std::string>& subject, int64_t frame,
                      std::vector<std::string> values) {
    return app.app().AddHandler(Stage::UpdateComponents, [&app, &subject, frame, values] {
        if (app.Time().frameCount != frame) return;
        for (const auto& v : values)
            subject.OnNext(v);
    });
}

} // namespace

TEST(ThrottleFrameTest, TwoValuesInOneFrameGiveOnlyTheSecondOneFrameLater) {
    test::TestApp app;
    Subject<std::string> popups;
    FrameRecorder recorder(app);
    const auto sub = popups.ThrottleFrame(1).Subscribe(recorder.Handler());
    // Both values go out in frame 3; "pause" replaces "shop" and is due in frame 4.
    const auto sender = SendDuring(app, popups, 3, {"shop", "pause"});

    app.Frames(3);
    EXPECT_TRUE(recorder.emissions.empty()) << "nothing in the frame of the values";
    app.Frames(3);
    EXPECT_EQ(recorder.emissions, (std::vector<Emission>{{"pause", 4}}));
}

TEST(ThrottleFrameTest, ANewValueRestartsTheCount) {
    test::TestApp app;
    Subject<std::string> source;
    FrameRecorder recorder(app);
    const auto sub = source.ThrottleFrame(2).Subscribe(recorder.Handler());
    // Alone, "a" would come out in frame 3, but "b" in frame 2 restarts the two-frame wait and
    // comes out in 4. By frame 10 nothing is pending, so "c" follows in 12.
    const auto first = SendDuring(app, source, 1, {"a"});
    const auto second = SendDuring(app, source, 2, {"b"});
    const auto later = SendDuring(app, source, 10, {"c"});
    app.Frames(12);
    EXPECT_EQ(recorder.emissions, (std::vector<Emission>{{"b", 4}, {"c", 12}}));
}

TEST(ThrottleFrameTest, AValueBetweenFramesIsEmittedAtTheNextFrame) {
    test::TestApp app;
    Subject<std::string> source;
    FrameRecorder recorder(app);
    const auto sub = source.ThrottleFrame(1).Subscribe(recorder.Handler());
    app.Frames(2);
    // Sent after frame 2 has ended, so the one-frame wait is over in frame 3.
    source.OnNext("x");
    app.Frame();
    EXPECT_EQ(recorder.emissions, (std::vector<Emission>{{"x", 3}}));
}

TEST(ThrottleFrameTest, DisposingDropsThePendingValue) {
    test::TestApp app;
    Subject<std::string> source;
    FrameRecorder recorder(app);
    Subscription sub = source.ThrottleFrame(1).Subscribe(recorder.Handler());
    source.OnNext("x");
    sub.Dispose();
    app.Frames(3);
    EXPECT_TRUE(recorder.emissions.empty());
}

TEST(ThrottleTest, EmitsTheLastValueAfterAQuietTime) {
    test::TestApp app;
    Subject<std::string> rows;
    FrameRecorder recorder(app);
    const auto sub = rows.Throttle(1.0).Subscribe(recorder.Handler());
    rows.OnNext("a");
    app.Frames(2, 0.25); // 0.5 s quiet
    rows.OnNext("b");    // restarts
    // Three steps make 0.75 s since "b", short of 1 s; the sixth frame overall reaches it. Steps
    // of 0.25 add up exactly in binary, so the limit is met without rounding error.
    app.Frames(3, 0.25);
    EXPECT_TRUE(recorder.emissions.empty());
    app.Frame(0.25);
    EXPECT_EQ(recorder.emissions, (std::vector<Emission>{{"b", 6}}));
}

TEST(ThrottleTest, ScaledQuietTimeStopsAtTimeScaleZeroUnscaledDoesNot) {
    test::TestApp app;
    // Scaled time stands still, so that wait does not advance in ten frames, while the unscaled
    // one reaches 0.5 s in frame 2.
    app.app().SetTimeScale(0);
    Subject<std::string> source;
    FrameRecorder scaled(app);
    FrameRecorder unscaled(app);
    const auto a = source.Throttle(0.5, TimeKind::Scaled).Subscribe(scaled.Handler());
    const auto b = source.Throttle(0.5, TimeKind::Unscaled).Subscribe(unscaled.Handler());
    source.OnNext("v");
    app.Frames(10, 0.25);
    EXPECT_TRUE(scaled.emissions.empty());
    EXPECT_EQ(unscaled.emissions, (std::vector<Emission>{{"v", 2}}));
}

TEST(ThrottleTest, CompletionFlushesThePendingValue) {
    test::TestApp app;
    Subject<std::string> source;
    std::vector<std::string> trace;
    const auto sub = source.ThrottleFrame(3).Subscribe([&](const std::string& v) { trace.push_back(v); },
                                                       [&] { trace.push_back("done"); });
    // No frame is run in this test: the value has to come out within OnCompleted, ahead of the
    // completion itself.
    source.OnNext("last");
    source.OnCompleted();
    EXPECT_EQ(trace, (std::vector<std::string>{"last", "done"}));
}
