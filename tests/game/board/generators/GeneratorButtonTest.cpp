// The board's generate button over a real generator: its enabled state follows energy and
// capacity, and a click generates through the generator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/board/generators/BoardGeneratorBehaviour.h"
#include "game/board/generators/GeneratorButton.h"
#include "game/gui/ui/Button.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::MakeCell;

namespace {

class GeneratorButtonTest : public ::testing::Test {
protected:
    // The board is added before the world starts, and the generator is initialised before the
    // button is given a pointer to it. Tests call Start before any other helper, since generator
    // and the button pointers are null until then.
    void Start(std::vector<BoardCellScriptable> cells) {
        world.AddBoard("A", std::move(cells));
        world.Start();
        eng::GameObject& view = world.scene.Root("BoardView");
        generator = &view.AddComponent<BoardGeneratorBehaviour>();
        generator->Initialize("A", world.timers, world.dispatcher, world.energy, world.energy,
                              world.dispatcher->Processor(), world.boardService);
        eng::GameObject& object = world.scene.Root("Generate");
        // The scope lasts until Start returns, so it covers both components and the references
        // assigned between them.
        eng::SceneManager::BuildScope build(world.scene.scenes);
        button = &object.AddComponent<Button>();
        auto& generate = object.AddComponent<GeneratorButton>();
        generate.button = button;
        generate.boardGeneratorBehaviour = generator;
        generateButton = &generate;
    }
    // IncreaseCapacity takes a change, not a target, so the difference is passed: with 10 items
    // available, a target of 3 passes -7.
    void Set(float energy, int capacity) {
        world.energy->ApplyEnergy(energy);
        world.timers->IncreaseCapacity("A", capacity - generator->AvailableItems());
    }
    void Click() {
        // The last click time is static and outlives a single click or test, so it is reset to
        // keep this click from being measured against an earlier one.
        Button::SetLastClickTime(Button::NeverClicked);
        generateButton->EmulateClick();
        world.scene.Frames(10);
    }
    // Counts the board service's cells, not what a view shows.
    [[nodiscard]] int Elements() const {
        int count = 0;
        for (const auto& cell : world.Board("A")->Cells())
            count += cell->Element ? 1 : 0;
        return count;
    }

    eng::test::LogCapture log;
    game::test::BoardWorld world;
    BoardGeneratorBehaviour* generator = nullptr;
    Button* button = nullptr;
    GeneratorButton* generateButton = nullptr;
};

} // namespace

TEST_F(GeneratorButtonTest, TheEnabledStateFollowsEnergyAndCapacity) {
    Start({MakeCell(3, world.b1)});
    // 0.99 is just short of the one energy that a generated element costs.
    Set(0.99f, 3);
    EXPECT_TRUE(button->IsEnabledButton()) << "capacity without energy: the tap goes through";
    Click();
    EXPECT_EQ(Elements(), 1) << "but nothing is produced";
    EXPECT_EQ(generator->AvailableItems(), 3);
    EXPECT_FLOAT_EQ(world.energy->DecrementBuffer().Value(), 0);

    // Energy is plentiful here, so the capacity of 0 alone disables the button.
    Set(5, 0);
    EXPECT_FALSE(button->IsEnabledButton());
    Set(5, 3);
    EXPECT_TRUE(button->IsEnabledButton());
}

TEST_F(GeneratorButtonTest, AClickSpendsOneEnergyAndOneCapacityForOneElement) {
    Start({MakeCell(3, world.b1)});
    Set(5, 3);
    Click();
    // The element placed in cell 3 by Start plus the generated one.
    EXPECT_EQ(Elements(), 2);
    EXPECT_EQ(generator->AvailableItems(), 2);
    EXPECT_FLOAT_EQ(world.energy->DecrementBuffer().Value(), 1);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(GeneratorButtonTest, OnAFullBoardAClickProducesAndSpendsNothing) {
    std::vector<BoardCellScriptable> cells;
    // Ids 0 to 41 fill the whole 7 by 6 board, so no free cell is left.
    for (int id = 0; id < 42; ++id)
        cells.push_back(MakeCell(id, world.b1));
    Start(std::move(cells));
    Set(5, 3);
    Click();
    EXPECT_EQ(Elements(), 42);
    EXPECT_EQ(generator->AvailableItems(), 3);
    EXPECT_FLOAT_EQ(world.energy->DecrementBuffer().Value(), 0);
}
