// One frame pump of the async layer against a plain loop over the same number of callbacks.
//
//   PlainFunctions/10000     calls 10,000 std::function<void()> in a loop (the baseline)
//   NextFrameWaiters/10000   one App::Step resuming 10,000 flows that each wait for the next frame again
//   PendingDelays/10000      one App::Step with 10,000 flows waiting on a delay that does not end yet
//
// The goal is a frame pump within 3x of the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"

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

void PlainFunctions(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    int64_t counter = 0;
    std::vector<std::function<void()>> functions;
    functions.reserve(n);
    for (size_t i = 0; i < n; ++i)
        functions.emplace_back([&counter] { ++counter; });
    for (auto _ : state) {
        for (const auto& f : functions)
            f();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void NextFrameWaiters(benchmark::State& state) {
    App app(std::make_shared<ManualClock>());
    int64_t counter = 0;
    std::vector<Task<>> flows;
    for (int64_t i = 0; i < state.range(0); ++i)
        flows.push_back(EveryFrame(&counter));
    for (auto _ : state)
        app.Step(FrameDt);
    if (counter != state.range(0) * static_cast<int64_t>(state.iterations()))
        state.SkipWithError("a waiter missed a frame");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PendingDelays(benchmark::State& state) {
    App app(std::make_shared<ManualClock>());
    int64_t counter = 0;
    std::vector<Task<>> flows;
    for (int64_t i = 0; i < state.range(0); ++i)
        flows.push_back(LongDelay(&counter));
    for (auto _ : state)
        app.Step(FrameDt);
    if (counter != 0) state.SkipWithError("a delay ended early");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(PlainFunctions)->Arg(10000);
BENCHMARK(NextFrameWaiters)->Arg(10000);
BENCHMARK(PendingDelays)->Arg(10000);

BENCHMARK_MAIN();
