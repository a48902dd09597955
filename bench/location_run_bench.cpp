// What an idle location costs: the game runs headless as the binary runs it, on a fresh data folder
// with the privacy policy accepted, into location-1 and its first tutorial's greeting, and then
// plays 3,000 frames of 1/60 s with no player action (a player who put the phone down).
//
//   IdleLocation   the bytes those frames add to the data folder (the sizes of its files) and the
//                  process's CPU time per frame; the start and the close are not counted
//
// Goal: less than 64 KB written, and 10 us of CPU per frame or less.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Session.h"
#include "bench/Rounds.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SqliteStorage.h"

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60;
// Enough for the location to load and its saved settlement to settle.
constexpr int WarmUpFrames = 600;
constexpr int IdleFrames = 3000;

fs::path FreshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "thawline-location-run-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

uintmax_t FolderBytes(const fs::path& folder) {
    uintmax_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) bytes += entry.file_size(ec);
    return bytes;
}

double ProcessCpuNanos() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

void IdleLocation(benchmark::State& state) {
    double writtenKb = 0;
    double cpuPerFrameUs = 0;
    for (auto _ : state) {
        const fs::path dataDir = FreshDataDir();
        {
            eng::SqliteStorage storage(dataDir);
            storage.SetInt("__pp_accept__", 1);
            storage.Save();
        }
        app::Options options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.seed = 1;
        {
            app::Session session(options);
            for (int i = 0; i < WarmUpFrames; ++i)
                session.app.Step(FrameSeconds);
            state.SetLabel(session.scenes.ActiveScene().Name());
            const uintmax_t before = FolderBytes(dataDir);
            const double cpu = ProcessCpuNanos();
            for (int i = 0; i < IdleFrames; ++i)
                session.app.Step(FrameSeconds);
            cpuPerFrameUs = (ProcessCpuNanos() - cpu) / IdleFrames / 1e3;
            writtenKb = static_cast<double>(FolderBytes(dataDir) - before) / 1024;
            session.Leave();
        }
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    state.counters["KB_written"] = writtenKb;
    state.counters["cpu_us_per_frame"] = cpuPerFrameUs;
    bench::AddSummary("IdleLocation/3000 frames", "KB written", writtenKb, 64);
    bench::AddSummary("IdleLocation/3000 frames", "us CPU a frame", cpuPerFrameUs, 10);
}

BENCHMARK(IdleLocation)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCH_MAIN_WITH_RATIOS();
