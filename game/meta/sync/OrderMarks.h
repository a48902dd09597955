#pragma once
// The rules by which orders mark and release board cells ("order-ready" on the cell's element),
// shared by the synchronisation (at activation and removal of an order) and the instruction wrapper
// (after every board batch).
//
// A cell is marked when its element carries a ReadyForOrderComponent (for whichever orders), and
// markable when it carries none and is neither hidden nor blocked. For each group of an order's
// items asking for one element (k items want k cells), marked cells are taken first, then markable
// ones, in index order. At activation every taken cell gets the order's id (so orders asking for the
// same element share cells); after a batch a taken marked cell already serves the item and only
// markable cells are marked.
#include <string>
#include <vector>

#include "game/board/instructions/IInstruction.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/sync/OrderSyncContainer.h"

namespace game {

class IInstructionsProcessor;

struct OrderMarks {
    enum class Served { MarkAgain, AsIs };

    [[nodiscard]] static bool IsMarked(const BoardOrderedItem& entry);
    [[nodiscard]] static bool IsMarkable(const BoardOrderedItem& entry);
    [[nodiscard]] static bool IsMarkedFor(const BoardOrderedItem& entry, const std::string& orderId);
    // The distinct element ids of the order's items, in order of first appearance.
    [[nodiscard]] static std::vector<std::string> DistinctElements(const OrderModelDto& order);

    [[nodiscard]] static std::vector<OperationElement>
    CreateAssignOrdersCommands(const ISyncContainer& container, const OrderModelDto& order, Served served);
    // A release of every cell that lists the order.
    [[nodiscard]] static std::vector<OperationElement>
    CreateUnassignOrdersCommands(const ISyncContainer& container, const OrderModelDto& order);
    // One AssignOrder (Completed) or UnassignOrder instruction per operation, in order.
    [[nodiscard]] static Instructions ToInstructions(IInstructionsProcessor& processor,
                                                     const std::vector<OperationElement>& operations);
};

} // namespace game
