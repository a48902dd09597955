// Merges through the board's main road: the processor builds the merge list, the dispatcher applies
// it to a working copy and hands the board to the board service, which publishes it (and writes it
// once in the frame). The board is 7 x 9 and full; the elements, chains and generator are those of
// content/ (the sawmill's lumber and firewood). After every merge the pair is put back, untimed,
// through the dispatcher.
//
//   MergeOnAFullBoard   one merge, no view open (only the merge is timed)
//   MergeAndItsFrame    one merge and the frame after it, in which the board service writes the board
//
// Goal: 100,000 merges per second or more on MergeOnAFullBoard; a merge never costs a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/TimerService.h"
#include "game/board/instructions/BoardDispatcher.h"
#include "game/board/instructions/BoardProcessor.h"
#include "game/board/instructions/Instruction.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/foundation/contracts/ActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/ConfigLoader.h"
#include "game/foundation/contracts/EnergyProvider.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"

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
        auto data = std::make_shared<DataManager>(std::make_shared<eng::MemoryStorage>());
        auto buses = std::make_shared<EventBusesProvider>();
        auto energy = std::make_shared<EnergyProvider>();
        boards = std::make_shared<BoardService>(designer, data, elements, active, LocationIdWrapper("bench"));
        auto timers = std::make_shared<TimerService>(boards, data, buses, LocationIdWrapper("bench"));
        dispatcher = std::make_shared<BoardDispatcher>(designer, elements, chains, boards, timers, energy,
                                                       energy, buses, std::make_shared<NothingViewed>(),
                                                       active, assets, TemplateReference("board/BoardView"));
        processor = std::make_shared<BoardProcessor>(chains, boards);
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

    eng::App app{std::make_shared<eng::ManualClock>()};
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
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool merged = location.Merge(pair);
        const auto end = std::chrono::steady_clock::now();
        if (!merged) {
            state.SkipWithError("the pair did not merge");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        location.Refill(pair);
        pair = (pair + 1) % Pairs;
        // The writes the merges asked for, once a frame.
        if (pair == 0) location.app.Step(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations());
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

BENCHMARK_MAIN();
