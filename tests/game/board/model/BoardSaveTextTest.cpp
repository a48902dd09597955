/*
 * Holds BoardSaveText to the output of the plain serialiser. A single writer gets a series of
 * entries, each a changed copy of the one before, and after each step its text must equal a fresh
 * eng::json::Serialize of the same entry. Because the writer lives through the whole series, text
 * it wrongly carried over from an earlier state would show up as a difference. A last entry
 * without a board covers the null case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardSaveText.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "tests/game/board/BoardFakes.h"

using namespace game;
using game::test::MakeBoard;
using game::test::MakeCell;
using game::test::MakeElement;

namespace {

// Cells 3 and 4 hold separate element objects of the same id, ready to be merged, and cell 9 has
// one more component for a later step to take away.
std::shared_ptr<BoardConfigSerializable> Designer() {
    return MakeBoard("Board_hostel",
                     {MakeCell(3, MakeElement("blanket_1")), MakeCell(4, MakeElement("blanket_1")),
                      MakeCell(9, MakeElement("pillow_2"), {std::make_shared<HiderElementComponent>()})})
        ->ToSerializable();
}

// A copy sharing the element objects, as the board dispatcher's working copies do.
std::shared_ptr<BoardConfigSerializable> Copy(const BoardConfigSerializable& board) {
    // The copy has its own cell list but the same element pointers. Replacing a cell's element
    // leaves the earlier board alone; changing an element's fields in place would change both
    // boards.
    return std::make_shared<BoardConfigSerializable>(board);
}

} // namespace

// One writer follows a board through the changes play makes; after each, its text is the entry's
// plain serialisation, byte for byte.
TEST(BoardSaveTextTest, EachWriteIsThePlainTextOfTheEntry) {
    const auto& settings = MergeElementSerializationHandler::Settings();
    // apply changes the working copy in place, and change names the step in failure messages.
    struct Step {
        const char* change;
        std::function<void(BoardConfigSerializable&)> apply;
    };
    // The steps build on each other and their order matters: the merge fills cell 4, the move
    // takes that element to 20, and the order mark steps then work on cell 20. Cutting the board
    // to five cells has to come after them. The last step replaces the whole record, so the id,
    // level and generator come back along with the cells.
    const std::vector<Step> steps = {
        {"as designed", [](BoardConfigSerializable&) {}},
        {"a merge: two cells emptied, one filled",
         [](BoardConfigSerializable& b) {
             // Copied before the cells are emptied, as a new object; renaming the shared one would
             // also rename it in the previous board.
             auto merged = std::make_shared<BoardElementSerializable>(*GetElement(b, 3));
             merged->ElementId = "KVL_blanket_2";
             RemoveElement(b, 3);
             RemoveElement(b, 4);
             AddElement(b, 4, merged);
         }},
        {"an element moved",
         [](BoardConfigSerializable& b) {
             auto element = GetElement(b, 4);
             RemoveElement(b, 4);
             AddElement(b, 20, element);
         }},
        {"an element given a new object with a changed component",
         [](BoardConfigSerializable& b) {
             // Clearing the copy's list leaves the old element's list intact, so the new object is
             // all that tells the writer of the change.
             auto own = std::make_shared<BoardElementSerializable>(*GetElement(b, 9));
             own->Components.clear();
             b.Cells[9].Element = own;
         }},
        {"an element made again of the same id and component objects",
         [](BoardConfigSerializable& b) {
             // Only the object's address changes here. The text must come out the same as before.
             b.Cells[20].Element = std::make_shared<BoardElementSerializable>(*GetElement(b, 20));
         }},
        {"an order mark added, then changed by a new component object",
         [](BoardConfigSerializable& b) {
             auto marks = std::make_shared<ReadyForOrderComponent>();
             marks->Orders = {"order_1"};
             auto own = std::make_shared<BoardElementSerializable>(*GetElement(b, 20));
             own->Components.push_back(marks);
             b.Cells[20].Element = own;
         }},
        {"the order mark replaced by a changed copy",
         [](BoardConfigSerializable& b) {
             auto own = std::make_shared<BoardElementSerializable>(*GetElement(b, 20));
             // The cast relies on the mark being last, where the previous step pushed it. The mark
             // is copied before it is changed, because the earlier element still points to the old
             // one.
             auto marks = std::make_shared<ReadyForOrderComponent>(
                 *std::static_pointer_cast<ReadyForOrderComponent>(own->Components.back()));
             marks->Orders.push_back("order_2");
             own->Components.back() = marks;
             b.Cells[20].Element = own;
         }},
        {"the level", [](BoardConfigSerializable& b) { b.Level = 2; }},
        {"the generator", [](BoardConfigSerializable& b) { b.GeneratorConfig = nullptr; }},
        {"an id text needing escapes", [](BoardConfigSerializable& b) { b.BoardId = "Board_\"q\"\\n"; }},
        {"fewer cells", [](BoardConfigSerializable& b) { b.Cells.resize(5); }},
        {"no cells", [](BoardConfigSerializable& b) { b.Cells.clear(); }},
        {"cells again", [](BoardConfigSerializable& b) { b = *Designer(); }},
    };
    // Declared outside the loop on purpose: a new writer for each step would have no earlier state
    // to get wrong.
    BoardSaveText writer;
    auto board = Designer();
    for (const Step& step : steps) {
        board = Copy(*board);
        step.apply(*board);
        // The key is built from the board's current id, so the step with quotes and a backslash
        // tests escaping in both places the id is written.
        const BoardModelSerializable entry(BoardKey(board->BoardId), board);
        const auto plain = eng::json::Serialize(entry, settings);
        // Stops the test if the reference text itself fails, since there would be nothing to
        // compare with.
        ASSERT_TRUE(plain) << step.change;
        const auto written = writer.Write(entry, settings);
        ASSERT_TRUE(written) << step.change << ": " << written.Error();
        EXPECT_EQ(written.Value(), plain.Value()) << step.change;
    }
    // Comes after the writer has handled full boards, so an entry with a null board must not pick
    // up their text.
    const BoardModelSerializable noBoard(BoardKey("Board_none"), nullptr);
    EXPECT_EQ(writer.Write(noBoard, settings).Value(), eng::json::Serialize(noBoard, settings).Value());
}
