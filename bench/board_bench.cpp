// Merges through the board's main road: the processor builds the merge list, the dispatcher applies
// it to a working copy and hands the board to the board service, which publishes it and writes it
// once in the frame, through the game's SQLite storage (a file in a temporary folder, committed at
// the end of the frame as in the game). The board is 7 x 9 and full; the elements, chains and
// generator are those of content/ (the sawmill's lumber and firewood). After every merge the pair is
// put back, untimed, through the dispatcher.
//
//   MergeOnAFullBoard   31 merges (one per pair) and the frame after them, which writes the board
//                       through SQLite; the frame's time counts, shared by its merges. Timed in
//                       thread CPU time (the machine is shared), wall time beside it
//   MergeAndItsFrame    one merge and the frame after it, in which the board service writes the board
//
// Goal: 200,000 merges per second or more on MergeOnAFullBoard, the write of the frame counted.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Rounds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/json/Serializer.h"
#include "engine/storage/FrameCommit.h"
#include "engine/storage/SqliteStorage.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/board/generators/TimerService.h"
#include "game/board/instructions/BoardDispatcher.h"
#include "game/board/instructions/BoardProcessor.h"
#include "game/board/instructions/Instruction.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "game/foundation/time/DeltaTimeProvider.h"

namespace {

using namespace game;

constexpr const char* BoardId = "Board_bench";
constexpr int Pairs = 31; // cells (2k, 2k + 1) hold equal elements; cell 62 a covered one

class OneBoard final : public IBoardConfigProvider {
public:
    explicit OneBoard(std::shared_ptr<const BoardConfigScriptable> board) : _boards{std::move(board)} {}
    [[nodiscard]] std::shared_ptr<const BoardConfigScriptable>
    GetDeafultConfig(std::string_view id) const override {
        return _boards[0]->BoardId == id ? _boards[0] : nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<const BoardConfigScriptable>>&
    LoadAllConfigs() const override {
        return _boards;
    }

private:
    std::vector<std::shared_ptr<const BoardConfigScriptable>> _boards;
};

class NothingViewed final : public IAlreadyViewedElementsWritable {
public:
    void OpenedElementsForBoard(const std::string&, const std::string&) override {}
};

// A fresh folder for the progress file, removed afterwards.
class DataFolder {
public:
    DataFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("thaw-board-bench-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++))) {
        std::filesystem::remove_all(_path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    static inline int s_count = 0;
    std::filesystem::path _path;
};

struct Location {
    Location() {
        assets->SetLatencyFrames(0);
        const char* names[] = {"sawmill_lumbert_1", "sawmill_lumbert_2", "sawmill_firewood_1",
                               "sawmill_firewood_2"};
        auto board = std::make_shared<BoardConfigScriptable>();
        board->BoardId = BoardId;
        board->Columns = 7;
        board->Lines = 9;
        board->GeneratorConfig = AssetRef<GeneratorConfigScriptable>(
            ConfigLoader::Load<GeneratorConfigScriptable>(*assets, "common/generators/sawmill"));
        for (int id = 0; id < 63; ++id) {
            const std::string name = id == 62 ? "sawmill_lumbert_3" : names[(id / 2) % 4];
            auto element = ConfigLoader::Load<BoardElementScriptable>(*assets, "common/elements/" + name);
            MergeElementComponents covered;
            if (id == 62) covered.push_back(std::make_shared<HiderElementComponent>());
            board->Cells.push_back({id, AssetRef<BoardElementScriptable>(element), covered});
        }
        active->AddKey(BoardId);
        auto designer = std::make_shared<OneBoard>(board);
        auto chains = std::make_shared<ElementsChainProvider>(assets);
        auto elements = std::make_shared<ElementsConfigLoader>(assets);
        auto data = std::make_shared<DataManager>(storage);
        auto buses = std::make_shared<EventBusesProvider>();
        auto energy = std::make_shared<EnergyProvider>();
        boards = std::make_shared<BoardService>(designer, data, elements, active, LocationIdWrapper("bench"));
        auto timers =
            std::make_shared<TimerService>(boards, data, buses, std::make_shared<DeltaTimeProvider>(),
                                           app.ClockPtr(), LocationIdWrapper("bench"));
        auto random = std::make_shared<GeneratorRandomService>(eng::Random::Shared());
        dispatcher = std::make_shared<BoardDispatcher>(
            designer, elements, chains, boards, timers, energy, energy, buses,
            std::make_shared<NothingViewed>(), active, assets, random, TemplateReference("board/BoardView"));
        processor = std::make_shared<BoardProcessor>(chains, boards, random);
        full = boards->LoadBoard(BoardId)->Value();
    }

    // The pair as it was, through the dispatcher as every board change in play.
    void Refill(int pair) {
        Instructions refill;
        for (int cell : {2 * pair, 2 * pair + 1}) {
            auto destroy = std::make_shared<Instruction>(InstructionType::Destroy);
            destroy->SetBoardId(BoardId).SetSourceCellId(cell);
            auto create = std::make_shared<Instruction>(InstructionType::Create);
            create->SetBoardId(BoardId).SetSourceCellId(cell).SetSourceEelementId(
                GetElement(*full, cell)->ElementId());
            refill.push_back(destroy);
            refill.push_back(create);
        }
        auto applying = dispatcher->ApplyInstructions(std::move(refill));
        benchmark::DoNotOptimize(applying.IsCompleted());
    }

    // One merge of the pair; false when it did not merge.
    bool Merge(int pair) {
        auto list = processor->CreateMoveInstructions(BoardId, 2 * pair, 2 * pair + 1);
        if (!list || list->size() < 6) return false;
        auto applying = dispatcher->ApplyInstructions(std::move(*list));
        return applying.IsCompletedSuccessfully();
    }

    DataFolder folder;
    std::shared_ptr<eng::SqliteStorage> storage = std::make_shared<eng::SqliteStorage>(folder.Path());
    eng::App app{std::make_shared<eng::ManualClock>()};
    eng::Connection committing = eng::CommitChanges(app, storage);
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<ActiveBuildingsGUIDProvider> active = std::make_shared<ActiveBuildingsGUIDProvider>();
    std::shared_ptr<BoardService> boards;
    std::shared_ptr<BoardDispatcher> dispatcher;
    std::shared_ptr<BoardProcessor> processor;
    std::shared_ptr<const BoardConfigDto> full;
};

void MergeOnAFullBoard(benchmark::State& state) {
    Location location;
    int pair = 0;
    int64_t merges = 0;
    int64_t frames = 0;
    double cpu = 0;
    double wall = 0;
    double frameCpu = 0;
    // Times what the merge (and the frame, when it comes) cost: thread CPU time (the case's own
    // time) and wall time (a counter).
    auto timed = [&](auto&& work) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = bench::ThreadCpuNanos();
        work();
        const double spent = bench::ThreadCpuNanos() - cpuStart;
        cpu += spent;
        wall += bench::NanosSince(wallStart);
        return spent;
    };
    for (auto _ : state) {
        bool merged = false;
        double spent = timed([&] { merged = location.Merge(pair); });
        if (!merged) {
            state.SkipWithError("the pair did not merge");
            break;
        }
        location.Refill(pair);
        pair = (pair + 1) % Pairs;
        if (pair == 0) {
            // The writes the merges asked for, once a frame: its time is theirs.
            const double frame = timed([&] { location.app.Step(1.0 / 60); });
            spent += frame;
            frameCpu += frame;
            ++frames;
        }
        state.SetIterationTime(spent / 1e9);
        ++merges;
    }
    state.SetItemsProcessed(state.iterations());
    if (merges == 0) return;
    state.counters["merge_us"] = (cpu - frameCpu) / static_cast<double>(merges) / 1e3;
    if (frames > 0) state.counters["frame_us"] = frameCpu / static_cast<double>(frames) / 1e3;
    state.counters["wall_merges_per_s"] = static_cast<double>(merges) / (wall / 1e9);
    bench::AddSummary("MergeOnAFullBoard, the write counted", "merges/s (CPU)",
                      static_cast<double>(merges) / (cpu / 1e9), 200'000, false);
    bench::AddSummary("MergeOnAFullBoard, the write counted", "merges/s (wall)",
                      static_cast<double>(merges) / (wall / 1e9), 0);
}
BENCHMARK(MergeOnAFullBoard)->UseManualTime();

void MergeAndItsFrame(benchmark::State& state) {
    Location location;
    int pair = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool merged = location.Merge(pair);
        location.app.Step(1.0 / 60);
        const auto end = std::chrono::steady_clock::now();
        if (!merged) {
            state.SkipWithError("the pair did not merge");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        location.Refill(pair);
        location.app.Step(1.0 / 60);
        pair = (pair + 1) % Pairs;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MergeAndItsFrame)->UseManualTime();

} // namespace

BENCH_MAIN_WITH_RATIOS();
