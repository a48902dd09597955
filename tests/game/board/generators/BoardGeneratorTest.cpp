// The board generator: one element for one unit of capacity and one of energy, charged only when
// the element reaches the board; and the generator service that finds generators by id.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/generators/BoardGeneratorBehaviour.h"
#include "game/board/generators/GeneratorService.h"
#include "game/board/instructions/BoardProcessor.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::MakeCell;

namespace {

// Throws when the dispatcher has its wrappers process new instructions, which makes a generator's
// spawn fail part way.
class FailingWrapper final : public IInstructionWrapper {
public:
    Instructions ProcessNewInstructions(const std::vector<std::shared_ptr<BoardConfigSerializable>>&,
                                        std::vector<std::string>&) override {
        throw std::runtime_error("orders failed");
    }
};

// Ids 0 to 41 fill the 7 x 6 board. The default of -1 matches no id; FullBoard(element, 20) gives
// 41 cells and leaves only cell 20 free.
std::vector<BoardCellScriptable> FullBoard(const std::shared_ptr<BoardElementScriptable>& element,
                                           int except = -1) {
    std::vector<BoardCellScriptable> cells;
    for (int id = 0; id < 42; ++id)
        if (id != except) cells.push_back(MakeCell(id, element));
    return cells;
}

// Drives a generator behaviour over a BoardWorld. A test calls Start once, then generates, and
// reads the outcome from three places: the elements on the board model, the capacity left, and the
// energy collected in the decrement buffer.
class BoardGeneratorTest : public ::testing::Test {
protected:
    // The board is added before the world starts, and the generator is initialized last, on
    // services that already know the board. The energy object goes in twice because it both
    // supplies the energy value and collects what is spent.
    void Start(std::vector<BoardCellScriptable> cells, float energyValue = 5) {
        world.AddBoard("A", std::move(cells));
        world.Start();
        world.energy->ApplyEnergy(energyValue);
        generator = &world.scene.Root("generator").AddComponent<BoardGeneratorBehaviour>();
        generator->Initialize("A", world.timers, world.dispatcher, world.energy, world.energy,
                              world.dispatcher->Processor(), world.boardService);
    }
    [[nodiscard]] int Elements() const {
        int count = 0;
        for (const auto& cell : world.Board("A")->Cells())
            count += cell->Element ? 1 : 0;
        return count;
    }
    [[nodiscard]] float Spent() const { return world.energy->DecrementBuffer().Value(); }
    // Runs frames until the generation ends; the limit of 10 turns a stuck one into a failure
    // instead of an endless loop. A refused generation also completes successfully, so callers
    // must check the board and the charges themselves. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void Generate() {
        auto generating = generator->GenerateNew();
        for (int i = 0; i < 10 && !generating.IsCompleted(); ++i)
            world.scene.Frame();
        ASSERT_TRUE(generating.IsCompletedSuccessfully());
    }

    // Declared before world, so it is there while the world is built and until the world has been
    // destroyed.
    eng::test::LogCapture log;
    game::test::BoardWorld world;
    // Owned by its scene object; not to be used once a test destroys that object.
    BoardGeneratorBehaviour* generator = nullptr;
    std::shared_ptr<FailingWrapper> failing = std::make_shared<FailingWrapper>();
};

} // namespace

TEST_F(BoardGeneratorTest, AGenerationPutsAnElementOnTheBoardForOneCapacityAndOneEnergy) {
    Start({MakeCell(3, world.b1)});
    EXPECT_EQ(generator->GeneratorID(), "GENERATOR_gen-A");
    EXPECT_EQ(generator->GeneratorLevel(), 0);
    EXPECT_EQ(generator->AvailableItems(), 10);
    ASSERT_TRUE(generator->CanBeGenerated().Value());
    Generate();
    EXPECT_EQ(Elements(), 2);
    EXPECT_EQ(generator->AvailableItems(), 9);
    EXPECT_EQ(world.timers->LoadTimer("A")->CurrentCapacity().Value(), 9);
    EXPECT_FLOAT_EQ(Spent(), 1);
    EXPECT_TRUE(generator->CanBeGenerated().Value());
}

TEST_F(BoardGeneratorTest, EnergyAndCapacityDecideWhetherItCanGenerate) {
    struct Case {
        float energy;
        int capacity;
        bool enoughEnergy, enoughItems;
    };
    // The first row falls just short of the cost of 1, the second has no items, and the third
    // meets both limits exactly.
    const Case cases[] = {{0.99f, 3, false, true}, {5, 0, true, false}, {1, 1, true, true}};
    Start({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        world.energy->ApplyEnergy(c.energy);
        // The cases share one generator, so capacity is set by difference: 3 - 10 = -7, then 0 - 3
        // = -3, then 1 - 0 = 1.
        world.timers->IncreaseCapacity("A", c.capacity - generator->AvailableItems());
        EXPECT_EQ(generator->IsEnoughEnergy().Value(), c.enoughEnergy);
        EXPECT_EQ(generator->IsEnoughItems().Value(), c.enoughItems);
        EXPECT_EQ(generator->CanBeGenerated().Value(), c.enoughEnergy && c.enoughItems);
        const int before = Elements();
        Generate();
        EXPECT_EQ(Elements(), before + (c.enoughEnergy && c.enoughItems ? 1 : 0));
    }
}

TEST_F(BoardGeneratorTest, OnAFullBoardNothingIsProducedAndNothingIsCharged) {
    Start(FullBoard(world.b1));
    const auto view = world.Open("A");
    ASSERT_NE(view, nullptr);
    // Drops what opening the view wrote, so that the check below sees the generation's steps
    // alone.
    world.journal.clear();
    Generate();
    EXPECT_EQ(Elements(), 42);
    EXPECT_EQ(generator->AvailableItems(), 10);
    EXPECT_FLOAT_EQ(Spent(), 0);
    EXPECT_TRUE(generator->CanBeGenerated().Value());
    EXPECT_EQ(world.journal, std::vector<std::string>{"A:ResetBoardState"}) << "the view only comes to rest";
}

TEST_F(BoardGeneratorTest, ASpawnBuiltWhenItsTurnComesTakesTheLastFreeCellOnlyOnce) {
    Start(FullBoard(world.b1, 20));
    const auto view = world.Open("A");
    ASSERT_NE(view, nullptr);
    view->gate.emplace();
    // A drag fills the last free cell; its view step is still playing when the generator is used.
    auto move = world.dispatcher->ApplyInstructions({world.Make(InstructionType::Move, "A", 13, 20)});
    // The generation has to wait behind the move. Were its cell chosen now, from the board before
    // the move, it would be 20, which the move fills. Chosen when its turn comes, it is 13.
    auto generating = generator->GenerateNew();
    EXPECT_FALSE(generating.IsCompleted());
    view->gate->TrySetResult();
    for (int i = 0; i < 10 && !generating.IsCompleted(); ++i)
        world.scene.Frame();
    ASSERT_TRUE(generating.IsCompletedSuccessfully());
    EXPECT_EQ(world.At("A", 20), "KVL_b1");
    EXPECT_EQ(world.At("A", 13), "KVL_a1") << "the spawn sees the move and takes the cell it freed";
    // The board is full again, so this generation adds and charges nothing: 9 items and 1 energy
    // stay.
    Generate();
    EXPECT_EQ(Elements(), 42);
    EXPECT_EQ(generator->AvailableItems(), 9);
    EXPECT_FLOAT_EQ(Spent(), 1);
}

TEST_F(BoardGeneratorTest, AForcedSpawnUsesItsFirstEntryOnEveryGeneration) {
    Start({});
    generator->AssignGeneratorWhiteList({{12, "KVL_b1"}, {13, "KVL_a2"}});
    Generate();
    EXPECT_EQ(world.At("A", 12), "KVL_b1");
    Generate(); // cell 12 is taken now
    // Cell 13 stays empty: the list does not move on to its second entry, and a spawn that finds
    // its cell taken is not charged.
    EXPECT_EQ(world.At("A", 13), "");
    EXPECT_EQ(Elements(), 1);
    EXPECT_EQ(generator->AvailableItems(), 9);
    EXPECT_FLOAT_EQ(Spent(), 1);
    // An empty list brings back the ordinary spawn.
    generator->AssignGeneratorWhiteList({});
    Generate();
    EXPECT_EQ(Elements(), 2);
}

TEST_F(BoardGeneratorTest, OneGenerationAtATime) {
    Start({});
    // Holds the first spawn at the catalogue, so that the second request arrives while it is under
    // way.
    world.catalogue->gate.emplace();
    auto first = generator->GenerateNew();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(generator->CanBeGenerated().Value());
    auto second = generator->GenerateNew();
    EXPECT_TRUE(second.IsCompletedSuccessfully()) << "refused at once";
    world.catalogue->gate->TrySetResult();
    // No frame is run: opening the gate carries the generation to its end. Had the second request
    // been queued as well, capacity would drop to 8 instead of 9.
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(Elements(), 1);
    EXPECT_EQ(generator->AvailableItems(), 9);
    EXPECT_TRUE(generator->CanBeGenerated().Value());
}

TEST_F(BoardGeneratorTest, AFailedSpawnChargesNothingAndFreesTheGenerator) {
    Start({});
    world.dispatcher->ProvideWrapper(failing);
    // Called directly because Generate asserts success, and here the exception has to surface in
    // the task.
    auto generating = generator->GenerateNew();
    EXPECT_TRUE(generating.IsFaulted());
    EXPECT_EQ(generator->AvailableItems(), 10);
    EXPECT_FLOAT_EQ(Spent(), 0);
    // The block that a running generation puts on the generator must be lifted on the failure path
    // too.
    EXPECT_TRUE(generator->CanBeGenerated().Value());
}

TEST_F(BoardGeneratorTest, AGenerationUnderWayIsPaidForWhenItsViewGoesAway) {
    Start({});
    world.catalogue->gate.emplace();
    auto generating = generator->GenerateNew();
    eng::Destroy(&generator->gameObject());
    world.scene.Frame();
    world.catalogue->gate->TrySetResult();
    ASSERT_TRUE(generating.IsCompletedSuccessfully());
    EXPECT_EQ(Elements(), 1);
    // Read from the timer, since the generator pointer dangles once its object is destroyed.
    EXPECT_EQ(world.timers->LoadTimer("A")->CurrentCapacity().Value(), 9);
    EXPECT_FLOAT_EQ(Spent(), 1);
}

TEST(GeneratorServiceTest, GeneratorsAreFoundByIdThroughTheBoardThatOwnsThem) {
    eng::test::LogCapture log;
    game::test::BoardWorld world;
    world.AddBoard("A", {});
    world.AddBoard("B", {});
    world.Start();
    auto list = std::make_shared<GeneratorsList>();
    for (const auto& board : world.designer->configs)
        list->elements.emplace_back(board->GeneratorConfig.Shared());
    GeneratorService service(list, world.boardService, world.timers, world.designer,
                             LocationIdWrapper("location-1"));

    const auto generator = service.LoadGenerator("GENERATOR_gen-B");
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->GeneratorID(), "GENERATOR_gen-B");
    EXPECT_EQ(generator->Models().size(), 2u);
    // The service takes a generator's level from its board, so the level is raised through the
    // board's saved form, and only B changes.
    auto upgraded = world.Board("B")->ToSerializable();
    upgraded->Level = 1;
    world.boardService->UpdateBoard(upgraded);
    EXPECT_EQ(service.GetGeneratorLevel("GENERATOR_gen-B"), 1);
    EXPECT_EQ(service.GetGeneratorLevel("GENERATOR_gen-A"), 0);

    std::vector<std::string> restored;
    auto watching =
        service.OnRestoredGenerator().Subscribe([&](const std::string& id) { restored.push_back(id); });
    const auto timer = service.LoadTimer("GENERATOR_gen-B");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->MaxCapacity().Value(), 12) << "the model of level 1";
    // Goes to the timers directly with the board id, so no restored event is expected for it.
    // Capacity runs 12 - 5 + 2 + 1 = 10, and the two service calls each announce the generator
    // although the maximum of 12 is not reached.
    world.timers->IncreaseCapacity("B", -5);
    service.IncreaseCapacity("GENERATOR_gen-B", 2);
    service.IncreaseCapacity("GENERATOR_gen-B", 1);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 10);
    EXPECT_EQ(restored, (std::vector<std::string>{"GENERATOR_gen-B", "GENERATOR_gen-B"}));

    EXPECT_EQ(service.LoadGenerator(""), nullptr);
    EXPECT_EQ(service.GetGeneratorLevel(""), -1);
    // Counted before the unknown id is tried, so the check speaks for the empty id and the
    // successful lookups only.
    EXPECT_EQ(log.Errors(), 0u) << "an empty id is no error";
    EXPECT_EQ(service.LoadGenerator("GENERATOR_none"), nullptr);
    EXPECT_EQ(service.GetGeneratorLevel("GENERATOR_none"), -1);
    EXPECT_EQ(service.LoadTimer("GENERATOR_none"), nullptr);
}
