// The generator timers' frame: TimerService::Tick with one counting timer, its board's model stored
// last in an entry of n saved models (the entry a long-played or damaged save can grow into),
// against the same tick over an entry that holds only that model. The boards are stand-ins with
// one generator level; the storage is in memory.
//
//   TickAmongSavedModels/n   one frame's tick; the baseline is the tick over a one-model entry (each
//                            round times a run of ticks: one alone is close to the clock's step)
//
// Goal: a frame's tick does not grow with the stored entry: at most 1.5x the baseline at 100,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/Rounds.h"
#include "engine/core/Clock.h"
#include "engine/json/Serializer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/TimerService.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/time/DeltaTimeProvider.h"

namespace {

using namespace game;

// Every board id is a board of one generator level: capacity 5, a unit back every 60 s.
class StandInBoards final : public IBoardService {
public:
    [[nodiscard]] std::shared_ptr<BoardProperty> LoadBoard(const std::string& boardId) override {
        auto generator = std::make_shared<GeneratorConfigSerializable>();
        generator->Models = {{5, 60}};
        BoardConfigSerializable board;
        board.BoardId = boardId;
        board.Columns = 1;
        board.Lines = 1;
        board.GeneratorConfig = generator;
        _boards.push_back(std::make_shared<eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>>(
            board.ToDto()));
        return _boards.back()->ToReadOnly();
    }
    void UpdateBoard(std::shared_ptr<BoardConfigSerializable>) override {}

private:
    std::vector<std::shared_ptr<eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>>> _boards;
};

// A timer service over an entry of `others` saved models and, last, the counting board's (2 of 5).
std::shared_ptr<TimerService> CountingTimer(int others) {
    TimerSaveModel saved;
    for (int i = 0; i < others; ++i)
        saved.Timers.push_back(
            TimerModel{"Board_" + std::to_string(i) + "-0000-0000-0000-000000000000", 1, 30, 0});
    saved.Timers.push_back(TimerModel{"Board_counting", 2, 1e30f, 0});
    auto data = std::make_shared<DataManager>(std::make_shared<eng::MemoryStorage>());
    data->SetObject(TimerService::StorageKey("location-1"), saved, true);
    auto timers = std::make_shared<TimerService>(
        std::make_shared<StandInBoards>(), data, std::make_shared<EventBusesProvider>(),
        std::make_shared<DeltaTimeProvider>(), std::make_shared<eng::ManualClock>(),
        LocationIdWrapper("location-1"));
    (void)timers->LoadTimer("Board_counting");
    return timers;
}

void TickAmongSavedModels(benchmark::State& state) {
    constexpr int TicksARound = 64;
    const auto baseline = CountingTimer(0);
    const auto measured = CountingTimer(static_cast<int>(state.range(0)));
    bench::Rounds rounds(state, bench::CaseName("TickAmongSavedModels", state));
    for (auto _ : state) {
        rounds.Baseline([&] {
            for (int i = 0; i < TicksARound; ++i)
                baseline->Tick();
        });
        rounds.Measured([&] {
            for (int i = 0; i < TicksARound; ++i)
                measured->Tick();
        });
    }
    rounds.Report("a one-model entry", state.range(0) >= 100'000 ? 1.5 : 0);
}

} // namespace

BENCHMARK(TickAmongSavedModels)->Arg(1'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCH_MAIN_WITH_RATIOS();
