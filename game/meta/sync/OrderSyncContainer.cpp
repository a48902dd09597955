/*
 * Maintains the element-to-cells index and merges pending mark changes by cell. A board update
 * removes that board's old entries, appends the current ones and sorts again, so lookups see each
 * list in board key order.
 */
#include "game/meta/sync/OrderSyncContainer.h"

#include <algorithm>

namespace game {

OrderSyncContainer::OrderSyncContainer(const std::vector<std::shared_ptr<BoardConfigSerializable>>& boards) {
    for (const auto& board : boards)
        if (board) ApplyBoardChanges(BoardKey(board->BoardId), *board->ToDto());
}

void OrderSyncContainer::RemoveBoard(const BoardKey& key) {
    for (auto& [elementId, entries] : _items)
        std::erase_if(entries, [&key](const BoardOrderedItem& entry) { return entry.Key == key; });
    Sort();
}

void OrderSyncContainer::ApplyBoardChanges(const BoardKey& key, const BoardConfigDto& boardConfig) {
    // Without this, applying the same board twice would list its cells twice.
    RemoveBoard(key);
    // Appending cell by cell keeps, within each element id, the board's order of cells.
    for (const auto& cell : boardConfig.Cells())
        if (cell && cell->Element) _items[cell->Element->ElementId()].push_back(BoardOrderedItem{key, cell});
    Sort();
}

// The comparison looks at board keys only, so cells of one board compare equal; the stable sort is
// what keeps them in the board's own order.
void OrderSyncContainer::Sort() {
    for (auto& [elementId, entries] : _items)
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const BoardOrderedItem& a, const BoardOrderedItem& b) { return a.CompareTo(b) < 0; });
}

// For example, (b1, 4, T1), (b1, 7, T1), (b1, 4, T2) gives (b1, 4, {T1, T2}) and (b1, 7, {T1}).
// Repeated order ids are kept, and a mark and a release should not be mixed for one cell, as the
// first flag then covers both.
std::vector<OperationElement> OperationElement::Merge(const std::vector<OperationElement>& operations) {
    std::vector<OperationElement> merged;
    for (const OperationElement& operation : operations) {
        const auto it = std::find_if(merged.begin(), merged.end(), [&operation](const OperationElement& m) {
            return m.BoardId == operation.BoardId && m.CellId == operation.CellId;
        });
        if (it == merged.end()) {
            OperationElement first;
            first.BoardId = operation.BoardId;
            first.CellId = operation.CellId;
            first.Completed = operation.Completed;
            first.Orders = operation.Orders;
            merged.push_back(std::move(first));
            continue;
        }
        it->Orders.insert(it->Orders.end(), operation.Orders.begin(), operation.Orders.end());
    }
    return merged;
}

} // namespace game
