#pragma once
// A location's board services for the instruction and generator tests: designer boards of 7 x 6
// cells, a chain a1 -> a2 -> a3 (a3 never merges) and a single element b1, the real board service,
// timers and dispatcher over memory storage, a frame loop with a scene, and fake views that record
// what the instructions play on them. The world is compiled once, in BoardWorld.cpp.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/board/generators/TimerService.h"
#include "game/board/instructions/BoardDispatcher.h"
#include "game/board/instructions/IBoardView.h"
#include "game/board/instructions/IElementView.h"
#include "game/board/instructions/Instruction.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardService.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "game/foundation/time/DeltaTimeProvider.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

inline constexpr const char* ElementViewTemplate = "test/board/element";
inline constexpr const char* BoardViewTemplate = "test/board/view";

// The element assets by id; while a gate is set, every look-up waits for it.
class FakeElementsCatalogue final : public IElementsConfigProvider {
public:
    eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
    GetElementConfig(std::string elementId) override;
    void Add(std::shared_ptr<const BoardElementScriptable> element);

    std::map<std::string, std::shared_ptr<const BoardElementScriptable>> elements;
    std::optional<eng::async::TaskCompletionSource<>> gate;

private:
    static eng::async::Task<std::shared_ptr<const BoardElementScriptable>> Find(FakeElementsCatalogue* self,
                                                                                std::string elementId);
};

class FakeAlreadyViewed final : public IAlreadyViewedElementsWritable {
public:
    void OpenedElementsForBoard(const std::string&, const std::string&) override {}
};

// The element view of the test templates: keeps the element it was initialised with.
class FakeElementView final : public eng::Component, public IElementView {
public:
    void Init(std::shared_ptr<const BoardElementDto> value) override { config = std::move(value); }
    std::shared_ptr<const BoardElementDto> config;
};

// Records "<board>:<step> <cells>" for every call; while a gate is set, every step returns the gate's
// task, so the steps the handlers await end only when it opens.
class FakeBoardView final : public eng::Component, public IBoardView {
public:
    [[nodiscard]] eng::GameObject& ViewObject() const override { return gameObject(); }
    [[nodiscard]] eng::Camera* ViewCamera() const override { return nullptr; }
    eng::async::Task<>
    Initialize(eng::Vector2 size, std::shared_ptr<ITimerService>, std::shared_ptr<IElementsChainProvider>,
               std::shared_ptr<IBoardController> controller, std::shared_ptr<IEventBusesProvider>,
               std::shared_ptr<IEnergyProvider>, std::shared_ptr<IEnergyDecrementService>,
               std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
               std::shared_ptr<IAlreadyViewedElementsWritable>, std::shared_ptr<IBoardService>,
               std::shared_ptr<IRandomService>, std::string id) override {
        boardSize = size;
        boardController = std::move(controller);
        processor = std::move(instructionsProcessor);
        boardId = std::move(id);
        Write("Initialize");
        return {};
    }
    void SetupBackground(const std::vector<TemplateReference>& images) override {
        Write("SetupBackground " + std::to_string(images.size()));
    }
    eng::async::Task<> AddElement(int cellId, IElementView* element, AnimationParameters aparms) override {
        added[cellId] = dynamic_cast<FakeElementView*>(element);
        return Step("AddElement " + std::to_string(cellId), aparms);
    }
    eng::async::Task<> SwapElements(int s, int t, AnimationParameters aparms) override {
        return Step("SwapElements " + std::to_string(s) + " " + std::to_string(t), aparms);
    }
    eng::async::Task<> MoveElement(int s, int t, AnimationParameters aparms) override {
        return Step("MoveElement " + std::to_string(s) + " " + std::to_string(t), aparms);
    }
    eng::async::Task<> RemoveElement(int cellId, AnimationParameters aparms) override {
        return Step("RemoveElement " + std::to_string(cellId), aparms);
    }
    eng::async::Task<> RemoveHider(int cellId, AnimationParameters aparms) override {
        return Step("RemoveHider " + std::to_string(cellId), aparms);
    }
    eng::async::Task<> RemoveBlocker(int cellId, AnimationParameters aparms) override {
        return Step("RemoveBlocker " + std::to_string(cellId), aparms);
    }
    eng::async::Task<> SelectCell(int cellId) override {
        return Step("SelectCell " + std::to_string(cellId), nullptr);
    }
    [[nodiscard]] std::string GetCellContent(int) const override { return {}; }
    eng::async::Task<> AssignOrder(int cellId, std::vector<std::string> orders) override {
        return Step("AssignOrder " + std::to_string(cellId) + Joined(orders), nullptr);
    }
    eng::async::Task<> UnassignOrders(int cellId, std::vector<std::string> orders) override {
        return Step("UnassignOrders " + std::to_string(cellId) + Joined(orders), nullptr);
    }
    eng::async::Task<> ResetBoardState() override { return Step("ResetBoardState", nullptr); }
    void ProvideHintElements(std::optional<std::vector<std::string>> elementIds) override {
        Write("ProvideHintElements" + (elementIds ? Joined(*elementIds) : std::string(" (no limit)")));
    }

    std::vector<std::string>* journal = nullptr;
    std::optional<eng::async::TaskCompletionSource<>> gate;
    std::vector<AnimationParameters> parameters; // of every step, in order
    std::map<int, FakeElementView*> added;
    eng::Vector2 boardSize{};
    std::shared_ptr<IBoardController> boardController;
    std::shared_ptr<IInstructionsProcessor> processor;
    std::string boardId;

private:
    static std::string Joined(const std::vector<std::string>& ids) {
        std::string text;
        for (const auto& id : ids)
            text += " " + id;
        return text;
    }
    void Write(const std::string& entry) {
        if (journal) journal->push_back(boardId + ":" + entry);
    }
    eng::async::Task<> Step(const std::string& entry, AnimationParameters aparms) {
        Write(entry);
        parameters.push_back(std::move(aparms));
        if (gate) return gate->GetTask();
        return {};
    }
};

// A hidden or blocked placement of a designer element.
inline MergeElementComponents Hidden() { return {std::make_shared<HiderElementComponent>()}; }
inline MergeElementComponents Blocked() { return {std::make_shared<BlockerElementComponent>()}; }

class BoardWorld {
public:
    BoardWorld();
    ~BoardWorld();
    BoardWorld(const BoardWorld&) = delete;
    BoardWorld& operator=(const BoardWorld&) = delete;

    // A 7 x 6 designer board whose generator "GENERATOR_gen-" + id emits a1, with the level models
    // given (Capacity, RestoreDuration); active unless said.
    void AddBoard(std::string id, std::vector<BoardCellScriptable> cells, bool active = true,
                  std::vector<GeneratorModelScriptable> models = {{10, 60}, {12, 50}});

    // The location's services, made (again) over the same storage.
    void Start();
    void Stop();

    // Opens the board's fake view and runs the frames its element views take.
    FakeBoardView* Open(const std::string& boardId);

    [[nodiscard]] std::shared_ptr<const BoardConfigDto> Board(const std::string& boardId) const;
    // The element id in the cell of the published board, "" when empty.
    [[nodiscard]] std::string At(const std::string& boardId, int cell) const;
    // Applies the list and runs frames until it is done (at most 60).
    void Apply(Instructions instructions);
    [[nodiscard]] std::shared_ptr<Instruction> Make(InstructionType type, const std::string& boardId,
                                                    int source, int target = 0,
                                                    std::string elementId = {}) const;

    eng::test::SceneFixture scene;
    std::vector<std::string> journal;
    eng::test::ScopedTemplate elementTemplate;
    eng::test::ScopedTemplate viewTemplate;
    std::shared_ptr<BoardElementScriptable> a1;
    std::shared_ptr<BoardElementScriptable> a2;
    std::shared_ptr<BoardElementScriptable> a3;
    std::shared_ptr<BoardElementScriptable> b1;
    std::shared_ptr<eng::MemoryStorage> storage;
    std::shared_ptr<DataManager> data;
    std::shared_ptr<FakeBoardConfigProvider> designer;
    std::shared_ptr<FakeChains> chains;
    std::shared_ptr<FakeElementsCatalogue> catalogue;
    std::shared_ptr<ActiveBuildingsGUIDProvider> activeBoards;
    std::shared_ptr<EventBusesProvider> buses;
    std::shared_ptr<EnergyProvider> energy;
    std::shared_ptr<FakeAlreadyViewed> viewed;
    std::shared_ptr<eng::assets::AssetDatabase> assets;
    std::shared_ptr<BoardService> boardService;
    std::shared_ptr<TimerService> timers;
    // The board's draws: the engine's generator, which a test may seed.
    std::shared_ptr<IRandomService> random;
    std::shared_ptr<BoardDispatcher> dispatcher;
};

} // namespace game::test
