#pragma once
// A building's merge table on an overlay canvas of the test's scene, as the board tutorials find
// it: its board picture, its generate button and its orders strip (left empty for the test's cards).
#include "engine/scene/GameObject.h"
#include "game/ui/planes/GenerateButtonHandler.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelModels.h"
#include "tests/support/UiTestUtil.h"

namespace game::test {

struct TableOnScreen {
    TableOnScreen(eng::GameObject& table, const BuildingViewModel& model) {
        eng::test::MakeOverlayCanvas(table);
        panel = &table.AddComponent<MergeTablePanelView>();
        panel->Link(model);
        eng::GameObject& input = table.CreateChild("Board");
        eng::test::MakeImageAt(input, {100, 400, 300, 300});
        panel->inputBoard = &input;
        eng::GameObject& generate = table.CreateChild("Generate");
        eng::test::MakeImageAt(generate, {100, 200, 100, 100});
        panel->buttonHandler = &generate.AddComponent<GenerateButtonHandler>();
        orders = &table.CreateChild("Orders");
        eng::test::MakeImageAt(*orders, {0, 0, 600, 150});
        panel->ordersRoot = orders;
    }

    MergeTablePanelView* panel = nullptr;
    eng::GameObject* orders = nullptr;
};

} // namespace game::test
