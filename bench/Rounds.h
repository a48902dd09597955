#pragma once
// Side-by-side timing for the benchmarks: a case runs its baseline and its measured work in
// alternate rounds (baseline, measured, baseline, ...), so both see the same machine load, and
// reports the median of each. Its ratio (measured over baseline) is the last column of the case's
// line, "x_base"; at the end of the program every ratio is printed again, one line per case, with
// its goal.
//
//   void Case(benchmark::State& state) {
//       bench::Rounds rounds(state, bench::CaseName("Case", state));
//       for (auto _ : state) {
//           rounds.Baseline([&] { ... });
//           rounds.Measured([&] { ... });
//       }
//       rounds.Report("the plain loop", 3.0);
//   }
//   ...
//   BENCH_MAIN_WITH_RATIOS();
//
// A benchmark measures the game working as it should: a program that logs an error line (the game's
// log) fails, with the number of them, after its summary.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace bench {

using Clock = std::chrono::steady_clock;

[[nodiscard]] inline double NanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// CPU time of the calling thread, in nanoseconds: on a machine shared with other work it counts
// only what this thread did (system calls included), not the time it waited for a core.
[[nodiscard]] inline double ThreadCpuNanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

[[nodiscard]] inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One line of the closing summary, by case and measure.
struct SummaryLine {
    std::string key;
    std::string text;
};

inline std::vector<SummaryLine>& Summary() {
    static std::vector<SummaryLine> lines;
    return lines;
}

// Adds a line to the closing summary: `value` in `unit`, against `goal` (at most, or at least; 0
// for none). A case that runs again (Google Benchmark sizes its iterations so) keeps its last value.
inline void AddSummary(const std::string& name, const std::string& unit, double value, double goal,
                       bool atMost = true) {
    char text[256];
    if (goal > 0)
        std::snprintf(text, sizeof text, "%-40s %12.2f %s (goal %s %g) %s", name.c_str(), value, unit.c_str(),
                      atMost ? "<=" : ">=", goal, (atMost ? value <= goal : value >= goal) ? "ok" : "MISSED");
    else
        std::snprintf(text, sizeof text, "%-40s %12.2f %s", name.c_str(), value, unit.c_str());
    const std::string key = name + "|" + unit;
    for (SummaryLine& line : Summary())
        if (line.key == key) {
            line.text = text;
            return;
        }
    Summary().push_back({key, text});
}

// "Name/arg" for a case with one argument.
[[nodiscard]] inline std::string CaseName(const char* name, const benchmark::State& state) {
    return std::string(name) + "/" + std::to_string(state.range(0));
}

class Rounds {
public:
    // `name` names the case in the closing summary ("NextFrameWaiters/10000").
    Rounds(benchmark::State& state, std::string name) : _state(state), _name(std::move(name)) {}

    template <class Work> void Baseline(Work&& work) { _baseline.push_back(Time(work)); }
    // Timed as the case's own time (UseManualTime).
    template <class Work> void Measured(Work&& work) {
        const double nanos = Time(work);
        _measured.push_back(nanos);
        _state.SetIterationTime(nanos / 1e9);
    }
    // A measured time taken by the caller.
    void AddMeasured(double nanos) {
        _measured.push_back(nanos);
        _state.SetIterationTime(nanos / 1e9);
    }
    void AddBaseline(double nanos) { _baseline.push_back(nanos); }

    [[nodiscard]] double BaselineMedian() const { return Median(_baseline); }
    [[nodiscard]] double MeasuredMedian() const { return Median(_measured); }
    [[nodiscard]] double Ratio() const {
        const double base = BaselineMedian();
        return base > 0 ? MeasuredMedian() / base : 0;
    }

    // Sets the case's counters (the ratio last) and its summary line: the ratio over `baseline`,
    // within `goal` times (0 for none).
    void Report(const std::string& baseline, double goal) {
        _state.counters["base_us"] = BaselineMedian() / 1e3;
        _state.counters["us"] = MeasuredMedian() / 1e3;
        _state.counters["x_base"] = Ratio();
        AddSummary(_name, "x " + baseline, Ratio(), goal);
    }

private:
    template <class Work> static double Time(Work& work) {
        const Clock::time_point start = Clock::now();
        work();
        benchmark::ClobberMemory();
        return NanosSince(start);
    }

    benchmark::State& _state;
    std::string _name;
    std::vector<double> _baseline;
    std::vector<double> _measured;
};

// Counts the error lines of the game's log (exceptions included).
class ErrorLines final : public eng::ILogSink {
public:
    void Write(eng::LogLevel level, std::string_view) override {
        if (level == eng::LogLevel::Error || level == eng::LogLevel::Exception) ++_count;
    }
    [[nodiscard]] int Count() const { return _count; }

    static std::shared_ptr<ErrorLines>& Installed() {
        static std::shared_ptr<ErrorLines> sink = [] {
            auto made = std::make_shared<ErrorLines>();
            eng::Log::AddSink(made);
            return made;
        }();
        return sink;
    }

private:
    int _count = 0;
};

// 0 when no error line was logged; else says how many and gives 1.
[[nodiscard]] inline int ErrorLinesVerdict() {
    const int count = ErrorLines::Installed()->Count();
    if (count == 0) return 0;
    std::printf("\nFAILED: %d error line%s in the log\n", count, count == 1 ? "" : "s");
    return 1;
}

inline void PrintSummary() {
    if (Summary().empty()) return;
    std::printf("\nSide by side (median of the rounds):\n");
    for (const SummaryLine& line : Summary())
        std::printf("  %s\n", line.text.c_str());
}

} // namespace bench

#define BENCH_MAIN_WITH_RATIOS()                                                                             \
    int main(int argc, char** argv) {                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                                    \
        bench::ErrorLines::Installed();                                                                      \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        bench::PrintSummary();                                                                               \
        return bench::ErrorLinesVerdict();                                                                   \
    }
