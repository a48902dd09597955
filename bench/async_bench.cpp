// The frame pump of the async and reactive layers against a plain loop over as many
// std::function<void()> calls, in alternate rounds (bench/Rounds.h):
//
//   NextFrameWaiters/N       one App::Step resuming N flows that each wait for the next frame again
//   EveryUpdateSubscribers/N one App::Step delivering to N EveryUpdate() subscribers
//   PendingDelays/N          one App::Step with N flows waiting on a delay that does not end yet,
//                            against a plain countdown loop over N delays (each counts the frame's
//                            time and is tested for its end)
//   DisposeSubscriptions/N   disposing N EveryUpdate() subscriptions (in the order they were made)
//                            against making them, right after making them
//   DisposeSubscriptionsCold/N  the same, after other work has filled the caches in between (as when
//                            a scene closes): both counts then start from memory
//
// Goals: next-frame waiters within 3x of the plain loop and per-frame subscribers within 2x at 10k;
// pending delays within 2x of the countdown loop at 10k and 100k;
// disposing within 2x of subscribing, and 100k disposals within 10x of 10k (linear).
//
// Right after subscribing, the 10k case's subscriptions and handler slots (about 0.9 MB) can still sit
// in a core's own cache while the 100k case's (about 9 MB) cannot, so the first pair of counts also
// measures the cache; the cold pair measures the same disposals from the same start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Rounds.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Sources.h"

namespace {

using eng::App;
using eng::ManualClock;
using eng::async::Task;

constexpr double FrameDt = 1.0 / 60;

Task<> EveryFrame(int64_t* counter) {
    for (;;) {
        co_await eng::async::NextFrame();
        ++*counter;
    }
}

Task<> LongDelay(int64_t* counter) {
    co_await eng::async::Delay(1e9);
    ++*counter;
}

// The baseline: n plain callbacks.
class PlainLoop {
public:
    explicit PlainLoop(size_t n) {
        _functions.reserve(n);
        for (size_t i = 0; i < n; ++i)
            _functions.emplace_back([this] { ++_counter; });
    }
    void operator()() {
        for (const auto& f : _functions)
            f();
        benchmark::DoNotOptimize(_counter);
    }

private:
    int64_t _counter = 0;
    std::vector<std::function<void()>> _functions;
};

// One App::Step against the plain loop, round by round, with n frame users made by `add`; each
// must have counted every frame.
template <class Add> void FramePump(benchmark::State& state, const char* name, double goal, Add add) {
    const auto n = static_cast<size_t>(state.range(0));
    PlainLoop plain(n);
    App app(std::make_shared<ManualClock>());
    int64_t counter = 0;
    const auto users = add(n, &counter);
    bench::Rounds rounds(state, bench::CaseName(name, state));
    int64_t frames = 0;
    for (auto _ : state) {
        rounds.Baseline(plain);
        rounds.Measured([&] { app.Step(FrameDt); });
        ++frames;
    }
    if (counter != static_cast<int64_t>(n) * frames) state.SkipWithError("a frame was missed");
    state.SetItemsProcessed(frames * state.range(0));
    rounds.Report("the plain loop", n <= 10'000 ? goal : 0);
}

void NextFrameWaiters(benchmark::State& state) {
    FramePump(state, "NextFrameWaiters", 3, [](size_t n, int64_t* counter) {
        std::vector<Task<>> flows;
        for (size_t i = 0; i < n; ++i)
            flows.push_back(EveryFrame(counter));
        return flows;
    });
}

void EveryUpdateSubscribers(benchmark::State& state) {
    FramePump(state, "EveryUpdateSubscribers", 2, [](size_t n, int64_t* counter) {
        auto subscriptions = std::make_unique<eng::rx::CompositeDisposable>();
        for (size_t i = 0; i < n; ++i)
            eng::rx::EveryUpdate().Subscribe([counter](const int64_t&) { ++*counter; }).AddTo(*subscriptions);
        return subscriptions;
    });
}

// The baseline of the pending delays: n delays counted down by a frame's time, none of them ending.
class CountdownLoop {
public:
    explicit CountdownLoop(size_t n) : _elapsed(n, 0.0), _durations(n, 1e9) {}
    void operator()() {
        for (size_t i = 0; i < _elapsed.size(); ++i) {
            _elapsed[i] += FrameDt;
            if (_elapsed[i] >= _durations[i]) [[unlikely]]
                ++_ended;
        }
        benchmark::DoNotOptimize(_elapsed.data());
        benchmark::DoNotOptimize(_ended);
    }

private:
    std::vector<double> _elapsed;
    std::vector<double> _durations;
    int64_t _ended = 0;
};

void PendingDelays(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    CountdownLoop plain(n);
    App app(std::make_shared<ManualClock>());
    int64_t counter = 0;
    std::vector<Task<>> flows;
    for (size_t i = 0; i < n; ++i)
        flows.push_back(LongDelay(&counter));
    bench::Rounds rounds(state, bench::CaseName("PendingDelays", state));
    for (auto _ : state) {
        rounds.Baseline(plain);
        rounds.Measured([&] { app.Step(FrameDt); });
    }
    if (counter != 0) state.SkipWithError("a delay ended early");
    rounds.Report("the countdown loop", 2);
}

// Median disposal time by case and subscription count, for the linearity check in the summary.
std::map<std::string, std::map<int64_t, double>>& DisposeMedians() {
    static std::map<std::string, std::map<int64_t, double>> medians;
    return medians;
}

// Writes a line of a buffer larger than the processor's caches, so that what the benchmark made
// before is read back from memory.
void FillCaches() {
    static std::vector<char> other(size_t{64} << 20);
    for (size_t i = 0; i < other.size(); i += 64)
        ++other[i];
    benchmark::ClobberMemory();
}

void DisposeCase(benchmark::State& state, const char* name, bool cold) {
    const auto n = static_cast<size_t>(state.range(0));
    App app(std::make_shared<ManualClock>());
    int64_t counter = 0;
    bench::Rounds rounds(state, bench::CaseName(name, state));
    for (auto _ : state) {
        std::vector<eng::rx::Subscription> subscriptions;
        subscriptions.reserve(n);
        rounds.Baseline([&] {
            for (size_t i = 0; i < n; ++i)
                subscriptions.push_back(
                    eng::rx::EveryUpdate().Subscribe([&counter](const int64_t&) { ++counter; }));
        });
        if (cold) FillCaches();
        rounds.Measured([&] {
            for (auto& subscription : subscriptions)
                subscription.Dispose();
        });
    }
    rounds.Report("subscribing", 2);
    auto& medians = DisposeMedians()[name];
    medians[state.range(0)] = rounds.MeasuredMedian();
    if (medians.count(10'000) && medians.count(100'000))
        bench::AddSummary(std::string(name) + " 100k over 10k", "x", medians[100'000] / medians[10'000], 10);
}

void DisposeSubscriptions(benchmark::State& state) { DisposeCase(state, "DisposeSubscriptions", false); }

void DisposeSubscriptionsCold(benchmark::State& state) {
    DisposeCase(state, "DisposeSubscriptionsCold", true);
}

} // namespace

BENCHMARK(NextFrameWaiters)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EveryUpdateSubscribers)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(PendingDelays)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DisposeSubscriptions)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
// Filling the caches takes milliseconds a round: a fixed number of rounds.
BENCHMARK(DisposeSubscriptionsCold)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(301)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCH_MAIN_WITH_RATIOS();
