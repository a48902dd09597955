/*
 * Decides which cells an order marks or releases, and turns those decisions into board
 * instructions. The predicates sort indexed cells into marked, markable and neither; the two
 * Create methods walk the order's distinct elements through the index and emit one operation per
 * chosen cell. Nothing here changes the index or a board: the operations take effect only through
 * the instructions the processor makes in ToInstructions.
 */
#include "game/meta/sync/OrderMarks.h"

#include <algorithm>

#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/BoardElementsExtensions.h"

namespace game {
namespace {

// Dereferences the entry's cell unchecked; callers pass only entries that one of the predicates
// below has accepted.
OperationElement Mark(const BoardOrderedItem& entry, const std::string& elementId, const std::string& orderId,
                      bool completed) {
    OperationElement operation;
    operation.BoardId = entry.Key.BoardId();
    operation.CellId = entry.CellElement->Id();
    operation.ElementId = elementId;
    operation.Completed = completed;
    operation.Orders = {orderId};
    return operation;
}

const std::vector<BoardOrderedItem>& EntriesOf(const ISyncContainer& container,
                                               const std::string& elementId) {
    // Static, so the reference returned for an element without entries stays valid after the call.
    static const std::vector<BoardOrderedItem> none;
    const auto it = container.Items().find(elementId);
    return it == container.Items().end() ? none : it->second;
}

} // namespace

bool OrderMarks::IsMarked(const BoardOrderedItem& entry) {
    const auto& element = entry.CellElement ? entry.CellElement->Element : nullptr;
    return element && HasComponent<ReadyForOrderComponent>(*element);
}

// Excludes marked cells, so no cell can be both marked and markable; a cell without an element is
// neither.
bool OrderMarks::IsMarkable(const BoardOrderedItem& entry) {
    const auto& element = entry.CellElement ? entry.CellElement->Element : nullptr;
    return element && !HasComponent<ReadyForOrderComponent>(*element) && CanBeAssignedToOrder(*element);
}

bool OrderMarks::IsMarkedFor(const BoardOrderedItem& entry, const std::string& orderId) {
    const auto& element = entry.CellElement ? entry.CellElement->Element : nullptr;
    if (!element) return false;
    const auto marks = GetComponent<ReadyForOrderComponent>(*element);
    return marks && IsAssignedToOrder(*marks, orderId);
}

std::vector<std::string> OrderMarks::DistinctElements(const OrderModelDto& order) {
    std::vector<std::string> ids;
    for (const OrderItemDto& item : order.Items)
        if (std::find(ids.begin(), ids.end(), item.ElementId) == ids.end()) ids.push_back(item.ElementId);
    return ids;
}

// Suppose an order has two items of one element, and the index lists cells A (marked), B and C
// (both markable). With MarkAgain the result is marks for A and B; with AsIs only B, since A
// already covers the first item. C stays free in both cases.
std::vector<OperationElement> OrderMarks::CreateAssignOrdersCommands(const ISyncContainer& container,
                                                                     const OrderModelDto& order,
                                                                     Served served) {
    std::vector<OperationElement> operations;
    for (const std::string& elementId : DistinctElements(order)) {
        const auto wanted =
            std::count_if(order.Items.begin(), order.Items.end(),
                          [&elementId](const OrderItemDto& item) { return item.ElementId == elementId; });
        // These point into the container's own lists, so the container must not change while they
        // are in use.
        std::vector<const BoardOrderedItem*> marked;
        std::vector<const BoardOrderedItem*> markable;
        for (const BoardOrderedItem& entry : EntriesOf(container, elementId)) {
            if (IsMarked(entry))
                marked.push_back(&entry);
            else if (IsMarkable(entry))
                markable.push_back(&entry);
        }
        size_t nextMarked = 0;
        size_t nextMarkable = 0;
        // Each pass serves one item with one cell, and the two indexes only move forward, so a
        // cell is taken at most once per order. When both lists run out, the remaining items get
        // no operation.
        for (long item = 0; item < wanted; ++item) {
            if (nextMarked < marked.size()) {
                const BoardOrderedItem& entry = *marked[nextMarked++];
                if (served == Served::MarkAgain)
                    operations.push_back(Mark(entry, elementId, order.TaskId, true));
            } else if (nextMarkable < markable.size()) {
                operations.push_back(Mark(*markable[nextMarkable++], elementId, order.TaskId, true));
            }
        }
    }
    return operations;
}

// Unlike assigning, this is not limited by the number of items: an order wanting one cell but
// listed on three releases all three. Going through distinct elements keeps a cell from being
// released twice when items repeat an element.
std::vector<OperationElement> OrderMarks::CreateUnassignOrdersCommands(const ISyncContainer& container,
                                                                       const OrderModelDto& order) {
    std::vector<OperationElement> operations;
    for (const std::string& elementId : DistinctElements(order))
        for (const BoardOrderedItem& entry : EntriesOf(container, elementId))
            if (IsMarkedFor(entry, order.TaskId))
                operations.push_back(Mark(entry, elementId, order.TaskId, false));
    return operations;
}

Instructions OrderMarks::ToInstructions(IInstructionsProcessor& processor,
                                        const std::vector<OperationElement>& operations) {
    Instructions instructions;
    for (const OperationElement& operation : operations) {
        // Reads only the board, cell, flag and orders, so merged operations, whose element id is
        // empty, work as well.
        const Instructions one =
            operation.Completed ? processor.CreateAssignOrderInstructions(operation.BoardId, operation.CellId,
                                                                          operation.Orders)
                                : processor.CreateUnassignOrderInstructions(
                                      operation.BoardId, operation.CellId, operation.Orders);
        instructions.insert(instructions.end(), one.begin(), one.end());
    }
    return instructions;
}

} // namespace game
