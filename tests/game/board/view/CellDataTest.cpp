/*
 * Checks that a cell keeps its element views sorted by layer, whatever order they are added in,
 * and that removal starts at the lowest layer. One test builds real views from component lists,
 * which decide the layer, and feeds them to a single cell.
 */
#include "game/board/view/CellData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/board/model/ElementComponents.h"
#include "game/board/view/ElementBehaviour.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

TEST(CellDataTest, TheViewsOfACellStayInLayerOrderAndRemoveTakesTheLowest) {
    eng::test::SceneFixture f;
    auto view = [&f](MergeElementComponents components) {
        auto& element = f.Root("Element").AddComponent<ElementBehaviour>();
        element.Init(std::make_shared<const BoardElementDto>("KVL_x", std::move(components)));
        return &element;
    };
    ElementBehaviour* hider = view({std::make_shared<HiderElementComponent>()});
    ElementBehaviour* plain =
        view({std::make_shared<IsDraggableComponent>(), std::make_shared<DefaultElementComponent>()});
    ElementBehaviour* blocker = view({std::make_shared<BlockerElementComponent>()});

    CellData cell;
    // They go in as hider, blocker, plain, the exact reverse of the expected order, so a cell that
    // kept insertion order would fail below. The null leaves no entry.
    cell.Add(hider);
    cell.Add(blocker);
    cell.Add(plain);
    cell.Add(nullptr);
    EXPECT_EQ(cell.Elements(), (std::vector<ElementBehaviour*>{plain, blocker, hider}));
    cell.Remove();
    EXPECT_EQ(cell.Elements(), (std::vector<ElementBehaviour*>{blocker, hider}));
    cell.ClearCell();
    EXPECT_TRUE(cell.Elements().empty());
    cell.Remove(); // an empty cell: nothing
    EXPECT_TRUE(cell.Elements().empty());
}
