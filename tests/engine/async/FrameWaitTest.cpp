/*
 * Pins down at which frame, in which stage and in which order suspended flows resume. Small
 * coroutines await a single wait and record where they woke up, or write a name into a shared
 * trace, while the tests step a TestApp with chosen frame times. A flow runs up to its first wait
 * as soon as it is called, so the order of the calls is the order in which waits are queued. The
 * last test checks long random scripts against a simple model of the pump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/async/Task.h"
#include "tests/support/AsyncTestUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

using namespace eng;
using namespace eng::async;
using test::Here;
using test::ResumePoint;

namespace {

// The resume point is shared with the test, which can thus read it after the flow has ended, or
// find it untouched if the flow never woke.
Task<> AwaitFrames(int n, std::shared_ptr<ResumePoint> where) {
    co_await Frames(n);
    *where = Here();
}

Task<> AwaitNextFrame(Timing timing, std::shared_ptr<ResumePoint> where) {
    co_await NextFrame(timing);
    *where = Here();
}

Task<> AwaitDelay(double seconds, TimeKind kind, std::shared_ptr<ResumePoint> where) {
    co_await Delay(seconds, kind);
    *where = Here();
}

Task<> AwaitUntil(std::function<bool()> predicate, std::shared_ptr<ResumePoint> where) {
    co_await WaitUntil(std::move(predicate));
    *where = Here();
}

// The wait is made by the caller, so one coroutine serves delays, frame counts and conditions
// alike.
Task<> AwaitThenWrite(FrameWait wait, test::Trace trace, std::string name) {
    co_await wait;
    trace->push_back(name);
}

// Starts `start` once, in the given stage of the given frame (Stage::Count: between frames, after it).
void StartAt(test::TestApp& app, int64_t frame, Stage stage, const std::function<void()>& start) {
    if (stage == Stage::Count) {
        // The frame is an absolute number, so the count to run is what remains from the current
        // frame.
        app.Frames(static_cast<int>(frame - app.Time().frameCount));
        start();
        return;
    }
    bool started = false;
    const auto starter = app.app().AddHandler(stage, [&] {
        // The handler is called in other frames too, and the flag keeps a second call within the
        // target frame from starting the flow again.
        if (started || app.Time().frameCount != frame) return;
        started = true;
        start();
    });
    // Runs up to and including the target frame, so the handler has fired by the time this
    // returns.
    app.Frames(static_cast<int>(frame - app.Time().frameCount));
}

} // namespace

TEST(FramesTest, StartedInFrameNResumesAtTheUpdateOfFrameNPlusN) {
    test::TestApp app;
    auto where = std::make_shared<ResumePoint>();
    std::optional<Task<>> flow;
    StartAt(app, 3, Stage::UpdateComponents, [&] { flow = AwaitFrames(5, where); });
    // Frames 4 to 7 pass here. Started in frame 3 with a count of 5, the flow is due at frame 8.
    app.Frames(4);
    EXPECT_FALSE(flow->IsCompleted()) << "still waiting after frame 7";
    app.Frame();
    EXPECT_EQ(*where, (ResumePoint{8, Stage::UpdateContinuations}));
}

TEST(FramesTest, ZeroFramesDoesNotWait) {
    test::TestApp app;
    auto where = std::make_shared<ResumePoint>();
    // The task is complete on return from this call, with no frame run at all.
    const Task<> flow = AwaitFrames(0, where);
    EXPECT_TRUE(flow.IsCompleted());
}

TEST(NextFrameTest, ResumesAtTheNextPumpOfItsTiming) {
    struct Case {
        const char* name;
        Stage startStage; // Stage::Count: between frames
        Timing timing;
        ResumePoint expected;
    };
    // Each flow starts at frame 2. An expected frame of 2 means the pump of its timing still lay
    // ahead in that frame; 3 means it had passed or was already running, as a wait started within
    // a pump is left for the next one.
    const Case cases[] = {
        {"outside the loop, Update", Stage::Count, Timing::Update, {3, Stage::UpdateContinuations}},
        {"during Update, Update", Stage::UpdateComponents, Timing::Update, {3, Stage::UpdateContinuations}},
        {"during continuations, Update",
         Stage::UpdateContinuations,
         Timing::Update,
         {3, Stage::UpdateContinuations}},
        {"during Start, Update", Stage::Start, Timing::Update, {2, Stage::UpdateContinuations}},
        {"during Update, LateUpdate",
         Stage::UpdateComponents,
         Timing::LateUpdate,
         {2, Stage::LateUpdateContinuations}},
        {"during LateUpdate, LateUpdate",
         Stage::LateUpdateComponents,
         Timing::LateUpdate,
         {3, Stage::LateUpdateContinuations}},
    };
    for (const Case& c : cases) {
        test::TestApp app;
        auto where = std::make_shared<ResumePoint>();
        std::optional<Task<>> flow;
        // Differs from -1, the answer without an App, so a start that never happened cannot pass
        // for a real answer.
        int64_t named = -2;
        StartAt(app, 2, c.startStage, [&] {
            // Asked at the same point at which the wait begins, since the answer depends on the
            // stage that is running.
            named = NextFramePump(c.timing);
            flow = AwaitNextFrame(c.timing, where);
        });
        app.Frames(2);
        EXPECT_EQ(*where, c.expected)
            << c.name << ": resumed at frame " << where->frame << " stage " << static_cast<int>(where->stage);
        EXPECT_EQ(named, c.expected.frame) << c.name << ": the pump named beforehand";
    }
    // The App of the last case went out of scope with the loop body.
    EXPECT_EQ(NextFramePump(), -1) << "no App";
}

TEST(DelayTest, ResumesAtTheFirstUpdateWhoseAccumulatedTimeReachesTheDelay) {
    struct Case {
        float timeScale;
        TimeKind kind;
        int64_t expectedFrame; // -1: never within the run
    };
    // Frames last 0.25 s. At scale 0.5 a scaled delay gains 0.125 s a frame and needs 8 frames for
    // its 1 s, while an unscaled one still needs 4. At scale 0 a scaled delay gains nothing.
    const Case cases[] = {
        {1.0f, TimeKind::Scaled, 4},   {0.5f, TimeKind::Scaled, 8},  {0.5f, TimeKind::Unscaled, 4},
        {0.0f, TimeKind::Unscaled, 4}, {0.0f, TimeKind::Scaled, -1},
    };
    for (const Case& c : cases) {
        test::TestApp app;
        app.app().SetTimeScale(c.timeScale);
        auto where = std::make_shared<ResumePoint>();
        const Task<> flow = AwaitDelay(1.0, c.kind, where);
        app.Frames(12, 0.25);
        EXPECT_EQ(where->frame, c.expectedFrame)
            << "time scale " << c.timeScale << " kind " << static_cast<int>(c.kind);
        // A flow that never resumed has no stage to compare.
        if (c.expectedFrame > 0) {
            EXPECT_EQ(where->stage, Stage::UpdateContinuations);
        }
    }
}

TEST(DelayTest, ScaledDelayResumesOnceTimeRunsAgain) {
    test::TestApp app;
    app.app().SetTimeScale(0);
    auto where = std::make_shared<ResumePoint>();
    const Task<> flow = AwaitDelay(0.5, TimeKind::Scaled, where);
    app.Frames(20, 0.25);
    EXPECT_FALSE(flow.IsCompleted());
    app.app().SetTimeScale(1);
    // The 20 frames at scale 0 added nothing, so the whole 0.5 s comes from frames 21 and 22.
    app.Frames(2, 0.25);
    EXPECT_EQ(where->frame, 22);
}

TEST(DelayTest, TheFrameInWhichItStartsDoesNotCount) {
    test::TestApp app;
    auto where = std::make_shared<ResumePoint>();
    std::optional<Task<>> flow;
    StartAt(app, 2, Stage::UpdateComponents, [&] { flow = AwaitDelay(0.5, TimeKind::Scaled, where); });
    // Frames 3 and 4 supply the 0.5 s.
    app.Frames(3, 0.25);
    EXPECT_EQ(where->frame, 4);
}

TEST(WaitUntilTest, PollsOncePerUpdateFromTheComingOne) {
    test::TestApp app;
    int polls = 0;
    auto where = std::make_shared<ResumePoint>();
    const Task<> flow = AwaitUntil([&] { return ++polls == 3; }, where);
    EXPECT_EQ(polls, 0) << "not evaluated when the wait starts";
    // The condition turns true on the third poll. Two more frames follow to show that it is not
    // asked again after the wait has ended.
    app.Frames(5);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(*where, (ResumePoint{3, Stage::UpdateContinuations}));
}

TEST(WaitUntilTest, AThrowingConditionEndsTheWaitWithItsException) {
    test::TestApp app;
    auto where = std::make_shared<ResumePoint>();
    const Task<> flow = AwaitUntil([]() -> bool { throw std::runtime_error("broken condition"); }, where);
    // The exception is stored in the task and does not escape from the frame call.
    app.Frame();
    EXPECT_TRUE(flow.IsFaulted());
}

TEST(FrameWaitTest, WaitsDueInTheSamePumpResumeInTheOrderTheyStarted) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    // All three waits are due at frame 1, so start order alone decides, not the kind of wait.
    const Task<> a = AwaitThenWrite(Delay(0.25), trace, "delay");
    const Task<> b = AwaitThenWrite(NextFrame(), trace, "next frame");
    const Task<> c = AwaitThenWrite(WaitUntil([] { return true; }), trace, "until");
    app.Frame(0.25);
    EXPECT_EQ(*trace, (std::vector<std::string>{"delay", "next frame", "until"}));
}

TEST(FrameWaitTest, BadInputIsAnErrorLineAndWaitsAsForZero) {
    test::TestApp app;
    test::LogCapture log;
    auto where = std::make_shared<ResumePoint>();
    // A count below zero acts as a count of zero and completes on the spot, with no frame run.
    const Task<> frames = AwaitFrames(-2, where);
    EXPECT_TRUE(frames.IsCompleted());
    const Task<> delay = AwaitDelay(-1.0, TimeKind::Scaled, where);
    // A delay below zero acts as a zero delay, which still waits for the coming pump, so one frame
    // is needed here.
    app.Frame();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(FrameWaitTest, WaitingWithoutAnAppIsAnErrorLineAndEndsCancelled) {
    test::LogCapture log;
    auto where = std::make_shared<ResumePoint>();
    // There is no TestApp in this test. Ending the flow as cancelled keeps it from hanging on a
    // pump that will never come.
    const Task<> flow = AwaitNextFrame(Timing::Update, where);
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_EQ(log.Errors(), 1u);
}

namespace {

Task<> TwoWaits(FrameWait first, std::optional<FrameWait> second, test::Trace trace, std::string name) {
    // Cancelling the first wait is written down but does not stop the flow. The second wait is
    // awaited bare, so a cancellation there would end the task.
    const bool firstEnded = co_await SuppressCancel(first);
    trace->push_back(firstEnded ? name : name + " cancelled");
    if (!second) co_return;
    // The count begins when the wait is awaited, not when the caller made it: Frames(2) awaited at
    // frame 1 ends at frame 3.
    co_await *second;
    trace->push_back(name + " again");
}

} // namespace

// Waits that keep waiting move down in the queue as others ahead of them resume; one cancelled
// after that must be the one that leaves, and those queued during the pump stay behind the rest.
TEST(FrameWaitTest, WaitsKeptAcrossPumpsKeepTheirOrderAndCancelTheRightOne) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    CancellationTokenSource cancelC;
    // Sits at the head of the queue and leaves at frame 1, which moves the other three up. Its
    // second wait then joins behind them.
    const Task<> b0 = TwoWaits(NextFrame(), Frames(2), trace, "b");
    const Task<> a = TwoWaits(Frames(3), std::nullopt, trace, "a");
    const Task<> c = TwoWaits(Delay(10.0, cancelC.Token()), std::nullopt, trace, "c");
    const Task<> d = TwoWaits(Frames(3), std::nullopt, trace, "d");
    app.Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"b"}));
    cancelC.Cancel();
    app.Frames(2);
    // The waits of a, d and b all fall due at frame 3. The one b started during the pump of frame
    // 1 comes last.
    EXPECT_EQ(*trace, (std::vector<std::string>{"b", "c cancelled", "a", "d", "b again"}));
    EXPECT_TRUE(a.IsCompleted() && b0.IsCompleted() && c.IsCompleted() && d.IsCompleted());
}

// Takes the source by value. The copy shares its state with the test's source, so cancelling it
// reaches the waits made with the test's token.
Task<> WaitThenCancel(CancellationTokenSource source, test::Trace trace) {
    co_await Frames(2);
    trace->push_back("first");
    source.Cancel();
}

// A flow resumed by the pump cancels a wait further on in the same pump: that wait ends cancelled
// (once, inside Cancel) and the pump passes over it to the next.
TEST(FrameWaitTest, AWaitCancelledByAnEarlierFlowInTheSamePumpIsPassedOver) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    CancellationTokenSource owner;
    const Task<> first = WaitThenCancel(owner, trace);
    const Task<> middle = TwoWaits(Frames(2, owner.Token()), std::nullopt, trace, "middle");
    const Task<> last = TwoWaits(Frames(2), std::nullopt, trace, "last");
    // All three are due at frame 2. The extra frame would show a cancelled wait that was resumed a
    // second time.
    app.Frames(3);
    EXPECT_EQ(*trace, (std::vector<std::string>{"first", "middle cancelled", "last"}));
}

namespace {

std::string At(const std::string& name) {
    return name + "@" + std::to_string(App::Current().Time().frameCount);
}

// Waits for the next frame `times` times, with the token when it can cancel, else with none.
Task<> EachFrame(std::string name, int times, CancellationToken token, test::Trace trace) {
    for (int i = 0; i < times; ++i) {
        // The two branches exist so that waits with and without a token are both exercised. A
        // plain co_await is enough where nothing can cancel.
        if (token.CanBeCanceled()) {
            const bool waited = co_await SuppressCancel(NextFrame(token));
            if (!waited) {
                // During a Cancel between frames the frame count is still that of the last frame
                // run, so the entry carries that number.
                trace->push_back(At(name + " cancelled"));
                co_return;
            }
        } else {
            co_await NextFrame();
        }
        trace->push_back(At(name));
    }
}

Task<> TwoFramesThenNext(std::string name, test::Trace trace) {
    co_await Frames(2);
    trace->push_back(At(name));
    co_await NextFrame();
    trace->push_back(At(name));
}

} // namespace

// Next-frame waits with no token to cancel them, waits with one, and longer waits resume together
// in the order they started, each in its own frame; a wait kept from an earlier pump goes ahead of
// those queued during the pump, and one cancelled leaves the others' order alone.
TEST(FrameWaitTest, WaitsWithAndWithoutATokenResumeInTheOrderTheyStarted) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    CancellationTokenSource source;
    const Task<> a = EachFrame("a", 3, {}, trace);
    const Task<> b = EachFrame("b", 3, source.Token(), trace);
    const Task<> c = EachFrame("c", 3, {}, trace);
    // Its first wait is kept through the pump of frame 1, while the others queue anew during that
    // pump. So d goes first at frame 2, and by queuing first there it leads again at frame 3.
    const Task<> d = TwoFramesThenNext("d", trace);
    app.Frames(2);
    // Frame 2 is over and b has a wait pending for frame 3, hence "b cancelled@2" and no b in the
    // last frame.
    source.Cancel();
    app.Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"a@1", "b@1", "c@1", "d@2", "a@2", "b@2", "c@2",
                                                "b cancelled@2", "d@3", "a@3", "c@3"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted() && d.IsCompleted());
}

// Work posted for the Update pump runs after the pump's stage began, just before the pump: a
// next-frame wait started there ends at the next frame's pump, with or without a token.
TEST(FrameWaitTest, ANextFrameWaitStartedByPostedWorkEndsAtTheNextFrame) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    CancellationTokenSource source;
    std::optional<Task<>> plain;
    std::optional<Task<>> withToken;
    // Keeps a wait queued for frame 2, so the pump right after the posted work has a flow to
    // resume while the two new ones must stay.
    const Task<> early = EachFrame("early", 2, {}, trace);
    app.Frame();
    app.app().Post(Timing::Update, [&] {
        plain = EachFrame("plain", 1, {}, trace);
        withToken = EachFrame("token", 1, source.Token(), trace);
    });
    app.Frames(2);
    EXPECT_EQ(*trace, (std::vector<std::string>{"early@1", "early@2", "plain@3", "token@3"}));
}

namespace {

// One step of a flow's script: a frame count (0 seconds) or a delay.
struct WaitStep {
    bool delay;
    int frames;
    double seconds;
    TimeKind kind;
};

// Runs the script, writing "<frame> <flow> <step>" as each wait ends; with a token that can cancel,
// a cancelled wait ends the flow with "<frame> <flow> cancelled".
Task<> Scripted(int flow, std::vector<WaitStep> script, CancellationToken token, test::Trace trace) {
    for (size_t step = 0; step < script.size(); ++step) {
        const WaitStep& s = script[step];
        bool waited = true;
        // The choice covers each way to wait: delay or frame count, with or without a token, and
        // NextFrame in place of Frames(1) where there is no token.
        if (token.CanBeCanceled() && s.delay)
            waited = co_await SuppressCancel(Delay(s.seconds, s.kind, token));
        else if (token.CanBeCanceled())
            waited = co_await SuppressCancel(Frames(s.frames, token));
        else if (s.delay)
            co_await Delay(s.seconds, s.kind);
        else if (s.frames == 1)
            co_await NextFrame();
        else
            co_await Frames(s.frames);
        // Built after the wait has ended, so the number is the frame of resuming and not that of
        // starting.
        const std::string at = std::to_string(App::Current().Time().frameCount) + " " + std::to_string(flow);
        if (!waited) {
            trace->push_back(at + " cancelled");
            co_return;
        }
        trace->push_back(at + " " + std::to_string(step));
    }
}

} // namespace

// Many flows at once run scripts of delays (of either time kind, some of no time) and frame waits,
// some with tokens that are cancelled on the way, while the frame time and the time scale change.
// A plain model of the pump - every wait in the order it started, each delay counting its own
// frames' time - gives the same trace: when each wait ends and in which order within a pump.
TEST(FrameWaitTest, DelaysAmongOtherWaitsEndAsAPlainCountdownInStartOrder) {
    test::TestApp app;
    auto trace = test::MakeTrace();
    constexpr int FlowCount = 60;
    std::vector<std::vector<WaitStep>> scripts(FlowCount);
    uint32_t seed = 99;
    auto draw = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        return (seed >> 8) % n;
    };
    const double lengths[] = {0.0, 1.0 / 60, 0.1, 0.25, 0.5, 1.0, 3.0};
    for (auto& script : scripts)
        for (int step = 0; step < 12; ++step) {
            // About one step in three is a frame wait of 1 to 4 frames; the others are delays,
            // about a quarter of them unscaled.
            if (draw(3) == 0)
                script.push_back({false, static_cast<int>(draw(4)) + 1, 0, TimeKind::Scaled});
            else
                script.push_back({true, 0, lengths[draw(std::size(lengths))],
                                  draw(4) == 0 ? TimeKind::Unscaled : TimeKind::Scaled});
        }
    std::vector<CancellationTokenSource> sources(FlowCount);
    std::vector<Task<>> flows;
    // Even flows get their own source's token and odd ones none. The flows start here at frame 0
    // in index order, and the model below queues their first steps in the same order.
    for (int flow = 0; flow < FlowCount; ++flow)
        flows.push_back(Scripted(
            flow, scripts[static_cast<size_t>(flow)],
            flow % 2 ? CancellationToken::None() : sources[static_cast<size_t>(flow)].Token(), trace));

    // The model: the waits pending, in start order.
    struct Pending {
        int flow;
        size_t step;
        // For a frame wait this is the frame it ends at; for a delay it is the first frame whose
        // time counts. Started at frame 10, Frames(3) gives 13 and any delay gives 11.
        int64_t startFrame;
        double elapsed;
    };
    std::vector<Pending> pending;
    auto start = [&](int flow, size_t step, int64_t frame) {
        // Past its last step a flow has ended and queues nothing more.
        if (step >= scripts[static_cast<size_t>(flow)].size()) return;
        const WaitStep& s = scripts[static_cast<size_t>(flow)][step];
        pending.push_back({flow, step, s.delay ? frame + 1 : frame + s.frames, 0});
    };
    for (int flow = 0; flow < FlowCount; ++flow)
        start(flow, 0, 0);
    std::vector<std::string> expected;
    const double deltas[] = {1.0 / 60, 0.05, 1.0 / 60, 0.3, 1.0 / 30};
    const float scales[] = {1, 0, 2, 1, 0.5f};
    for (int64_t frame = 1; frame <= 400; ++frame) {
        if (frame % 37 == 0) {
            // Doubling a draw from 0 to 29 gives an even flow, one that holds a token. A flow
            // drawn again, or already finished, has nothing pending, and the loop below finds no
            // match.
            const int flow = static_cast<int>(draw(FlowCount / 2)) * 2;
            sources[static_cast<size_t>(flow)].Cancel();
            for (size_t i = 0; i < pending.size(); ++i)
                if (pending[i].flow == flow) {
                    // Cancel comes before this pass runs its frame, so the flow still sees the
                    // previous frame number.
                    expected.push_back(std::to_string(frame - 1) + " " + std::to_string(flow) + " cancelled");
                    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
                    // A flow has at most one wait pending, so the search can stop. This also
                    // avoids going on with an index that the erase has shifted.
                    break;
                }
        }
        // The scale changes at frames 53, 106 and so on. 53 / 53 picks entry 1, which is 0, so
        // scaled delays stand still until frame 106 picks 2.
        if (frame % 53 == 0)
            app.app().SetTimeScale(scales[static_cast<size_t>(frame / 53) % std::size(scales)]);
        const double dt = deltas[static_cast<size_t>(frame) % std::size(deltas)];
        // Read after the scale may have changed and before the frame runs, so the model and the
        // pump use the same scale.
        const double scaled = dt * app.Time().timeScale;
        app.Frame(dt);
        const std::vector<Pending> pump = std::move(pending);
        // A moved-from vector has no promised content, so it is emptied explicitly. Waits started
        // while the pump is walked gather here and are not visited until the next frame.
        pending.clear();
        std::vector<Pending> kept;
        for (Pending p : pump) {
            const WaitStep& s = scripts[static_cast<size_t>(p.flow)][p.step];
            bool due = frame >= p.startFrame;
            if (due && s.delay) {
                p.elapsed += s.kind == TimeKind::Scaled ? scaled : dt;
                // Sums of frame times such as 1/60 can fall a hair short of the length, and the
                // small margin keeps that from costing an extra frame. A delay of 0 is due at its
                // first counted frame even when the scale is 0.
                due = p.elapsed + 1e-9 >= s.seconds;
            }
            if (!due) {
                kept.push_back(p);
                continue;
            }
            expected.push_back(std::to_string(frame) + " " + std::to_string(p.flow) + " " +
                               std::to_string(p.step));
            // The next step starts within the same pump, so it joins behind what was already
            // waiting.
            start(p.flow, p.step + 1, frame);
        }
        // Waits kept from this pump go ahead of those started during it. Swapping the two would
        // break the start order that the test is about.
        kept.insert(kept.end(), pending.begin(), pending.end());
        pending = std::move(kept);
    }
    // Guards against a comparison that passes because hardly anything happened.
    EXPECT_GT(expected.size(), 400u);
    size_t same = 0;
    // Stops at the first mismatch, as one wait out of place shifts the entries after it and a full
    // dump would hide the cause.
    while (same < trace->size() && same < expected.size() && (*trace)[same] == expected[same])
        ++same;
    EXPECT_TRUE(same == trace->size() && same == expected.size())
        << "first difference at " << same << ": " << (same < trace->size() ? (*trace)[same] : "(none)")
        << " where the model has " << (same < expected.size() ? expected[same] : "(none)");
}
