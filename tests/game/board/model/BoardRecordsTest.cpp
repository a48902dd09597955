/*
 * Checks how a board passes between its designer asset, its saved form and its read model. Most
 * tests build a board with the fakes, convert it with ToSerializable and ToDto, and compare cell
 * ids, element records and component pointers. The cases rest on a 7 x 6 board, so ids run from 0
 * to 41 and 42 is the first id outside it. Components are shared by pointer across the forms,
 * while the records around them are made anew, and several checks compare addresses rather than
 * contents for that reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/board/model/BoardConfig.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/ElementComponents.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::MakeBoard;
using game::test::MakeCell;
using game::test::MakeElement;

namespace {

std::vector<int> Ids(const BoardConfigSerializable& board) {
    std::vector<int> ids;
    for (const auto& cell : board.Cells)
        ids.push_back(cell.Id);
    return ids;
}

// Gives 0 to n - 1, the id order a normalised board must have; Range(42) ends at 41.
std::vector<int> Range(int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i)
        ids.push_back(i);
    return ids;
}

} // namespace

TEST(BoardRecordsTest, DesignerCellsNormaliseToEveryCellInIdOrder) {
    auto a = std::make_shared<IsDraggableComponent>();
    auto b = std::make_shared<IsClickableComponent>();
    auto c = std::make_shared<BlockerElementComponent>();
    // One asset is placed in several cells, so a component added for one placement would show in
    // the others if the asset's list were changed.
    const auto wood = MakeElement("wood", {a, b});
    // Out of order, with an id out of range and a later duplicate that must be dropped.
    const auto designer =
        MakeBoard("Board_1", {MakeCell(41, wood), MakeCell(5, wood, {c}), MakeCell(0, wood, {}),
                              MakeCell(42, wood), MakeCell(5, MakeElement("stone"))});

    // Five entries are not the 42 a full board has, so the list is rebuilt by id: 42 is dropped,
    // and of the two entries for 5 the first wins, which is why wood and not stone is expected
    // there.
    const auto board = designer->ToSerializable();
    EXPECT_EQ(board->BoardId, "Board_1");
    EXPECT_EQ(board->Columns, 7);
    EXPECT_EQ(board->Lines, 6);
    EXPECT_EQ(board->Level, 0);
    ASSERT_EQ(Ids(*board), Range(42));
    for (int id = 0; id < 42; ++id) {
        // The three ids that survive from the designer list; the other 39 cells must exist with a
        // null element.
        const bool filled = id == 0 || id == 5 || id == 41;
        EXPECT_EQ(board->Cells[static_cast<size_t>(id)].Element != nullptr, filled) << id;
    }
    const auto& five = board->Cells[5].Element;
    EXPECT_EQ(five->ElementId, "KVL_wood");
    // The element's own components, then the placement's, as the same objects.
    EXPECT_EQ(five->Components, (MergeElementComponents{a, b, c}));
    // Cell 0 uses the same asset without extras, so c from cell 5 must not appear here.
    EXPECT_EQ(board->Cells[0].Element->Components, (MergeElementComponents{a, b}));
    // The asset keeps its own list.
    EXPECT_EQ(wood->Components.size(), 2u);
}

TEST(BoardRecordsTest, AFullDesignerListIsTakenAsItIs) {
    // The sides are set after MakeBoard so that four entries are exactly 2 x 2, the count at which
    // the list is left alone.
    auto designer = MakeBoard("Board_2", {});
    designer->Columns = 2;
    designer->Lines = 2;
    // Exactly Columns x Lines entries: no reordering, no filling, even with odd ids.
    designer->Cells = {MakeCell(3, MakeElement("a")), MakeCell(1, nullptr), MakeCell(1, nullptr),
                       MakeCell(0, nullptr)};
    EXPECT_EQ(Ids(*designer->ToSerializable()), (std::vector<int>{3, 1, 1, 0}));
}

TEST(BoardRecordsTest, ReadModelAndSavedFormConvertBothWaysSharingComponents) {
    // Kept in a local so the test can compare its address later and change it after the
    // conversions.
    auto ready = std::make_shared<ReadyForOrderComponent>();
    ready->Orders = {"o1"};
    const auto designer = MakeBoard("Board_3", {MakeCell(3, MakeElement("wood", {ready}))});
    auto saved = designer->ToSerializable();
    // Set on the saved form because a board fresh from the designer asset has level 0, which could
    // not show that the level is carried over.
    saved->Level = 2;

    const auto dto = saved->ToDto();
    EXPECT_EQ(dto->BoardId(), "Board_3");
    EXPECT_EQ(dto->Level(), 2);
    ASSERT_EQ(dto->Cells().size(), 42u);
    ASSERT_NE(dto->GeneratorConfig(), nullptr);
    EXPECT_EQ(dto->GeneratorConfig()->GeneratorID(), "GENERATOR_gen");
    const auto element = GetElement(*dto, 3);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ElementId(), "KVL_wood");

    const auto back = dto->ToSerializable();
    EXPECT_EQ(back->Level, 2) << "the read model keeps the level";
    EXPECT_EQ(back->Columns, 7);
    EXPECT_EQ(Ids(*back), Range(42));
    ASSERT_NE(back->Cells[3].Element, nullptr);
    // Compares pointers: the round trip must not hand back the element record it started from.
    EXPECT_NE(back->Cells[3].Element, saved->Cells[3].Element) << "new records";
    EXPECT_EQ(back->Cells[3].Element->Components.front(), ready) << "the same component object";
    EXPECT_EQ(back->GeneratorConfig->Models.size(), 2u);
    // A change to the shared component shows in every form built from it.
    ready->Orders.push_back("o2");
    // The element was taken from the read model before the push, so seeing two orders proves that
    // it holds the same component and not a snapshot.
    EXPECT_EQ(std::dynamic_pointer_cast<ReadyForOrderComponent>(element->Components()[0])->Orders.size(), 2u);
}

TEST(BoardRecordsTest, ReadModelLookupsAnswerNullOutsideTheBoard) {
    const auto dto = MakeBoard("Board_4", {MakeCell(8, MakeElement("wood"))})->ToSerializable()->ToDto();
    EXPECT_EQ(dto->GetCell(-1), nullptr);
    EXPECT_EQ(dto->GetCell(42), nullptr);
    // IsEmpty needs a cell that exists, so a null answer from GetCell must not be read as free
    // space.
    EXPECT_FALSE(IsEmpty(dto->GetCell(42))) << "a missing cell is not empty";
    EXPECT_TRUE(IsEmpty(dto->GetCell(7)));
    EXPECT_FALSE(IsEmpty(dto->GetCell(8)));
    EXPECT_EQ(GetElement(*dto, 42), nullptr);
    EXPECT_EQ(GetElement(*dto, 7), nullptr);
    EXPECT_EQ(CellIndex(*dto, 1, 1), 8) << "column + line x Columns";
    ASSERT_NE(GetCurrentGeneratorModel(*dto), nullptr);
    // Level 0 selects the first generator model, whose capacity is 10.
    EXPECT_EQ(GetCurrentGeneratorModel(*dto)->Capacity, 10);

    auto high = dto->ToSerializable();
    // The generator has two models, so level 5 lies past the end and the lookup must answer null.
    high->Level = 5;
    EXPECT_EQ(GetCurrentGeneratorModel(*high->ToDto()), nullptr) << "no model for that level";
    high->GeneratorConfig = nullptr;
    EXPECT_EQ(GetCurrentGeneratorModel(*high->ToDto()), nullptr);
}

TEST(BoardRecordsTest, SavedFormChangesAddressCellsByIdAndSwapsByPosition) {
    // Captures from here on, so the count at the end covers each call in the test that addresses a
    // cell outside the board.
    eng::test::LogCapture log;
    auto board = MakeBoard("Board_5", {MakeCell(3, MakeElement("wood"))})->ToSerializable();
    // The local keeps the record alive while no cell holds it, between the removal and the adding
    // below.
    const auto wood = GetElement(*board, 3);
    ASSERT_NE(wood, nullptr);

    // Ids outside 0 to 41 must leave the board as it was; the loop below confirms that cell 3
    // alone is filled.
    AddElement(*board, 99, wood);
    RemoveElement(*board, -1);
    for (int id = 0; id < 42; ++id)
        EXPECT_EQ(board->Cells[static_cast<size_t>(id)].Element != nullptr, id == 3);

    // Move 3 -> 10 as the move handler does: the same record, components included.
    RemoveElement(*board, 3);
    AddElement(*board, 10, wood);
    EXPECT_EQ(GetElement(*board, 3), nullptr);
    EXPECT_EQ(GetElement(*board, 10), wood);

    SwapElements(*board, 10, 20); // with an empty cell
    EXPECT_EQ(GetElement(*board, 10), nullptr);
    EXPECT_EQ(GetElement(*board, 20), wood);

    // 42 is one past the last cell. The element at 20 must stay, not be lost to a half-done swap.
    SwapElements(*board, 20, 42);
    EXPECT_EQ(GetElement(*board, 20), wood) << "a swap outside the board changes nothing";
    EXPECT_EQ(log.Errors(), 1u);
}

TEST(BoardRecordsTest, DesignerToolingGivesABoardWithoutIdAPrefixedGuid) {
    BoardConfigScriptable board;
    board.OnInit();
    // Six characters of prefix and the 36 of a GUID in its usual text form with hyphens.
    ASSERT_EQ(board.BoardId.size(), 6u + 36u);
    EXPECT_EQ(board.BoardId.substr(0, 6), "Board_");
    // A copy, since the second OnInit works on the same field.
    const std::string id = board.BoardId;
    board.OnInit();
    EXPECT_EQ(board.BoardId, id) << "an id is kept";
}
