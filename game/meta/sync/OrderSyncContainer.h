#pragma once
// The index of the elements lying on the active boards: element id -> the cells holding it, each list
// sorted by board key (a board's cells in the board's own order). It reflects the last read model of
// each board it was given. OperationElement is one pending change of one cell's order marks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/model/BoardConfig.h"
#include "game/foundation/contracts/BoardKey.h"

namespace game {

struct BoardOrderedItem {
    BoardKey Key;
    std::shared_ptr<const BoardCellDto> CellElement; // the cell and its element as indexed

    [[nodiscard]] int CompareTo(const BoardOrderedItem& other) const { return Key.CompareTo(other.Key); }
};

class ISyncContainer {
public:
    using ItemsMap = std::map<std::string, std::vector<BoardOrderedItem>>;
    virtual ~ISyncContainer() = default;
    [[nodiscard]] virtual const ItemsMap& Items() const = 0;
    virtual void ApplyBoardChanges(const BoardKey& key, const BoardConfigDto& boardConfig) = 0;
    virtual void RemoveBoard(const BoardKey& key) = 0;
};

class OrderSyncContainer final : public ISyncContainer {
public:
    OrderSyncContainer() = default;
    // Indexes each saved board under the key of its id.
    explicit OrderSyncContainer(const std::vector<std::shared_ptr<BoardConfigSerializable>>& boards);

    [[nodiscard]] const ItemsMap& Items() const override { return _items; }
    // Replaces the board's entries by its cells that hold an element.
    void ApplyBoardChanges(const BoardKey& key, const BoardConfigDto& boardConfig) override;
    // Lists that become empty stay.
    void RemoveBoard(const BoardKey& key) override;

private:
    void Sort();

    ItemsMap _items;
};

struct OperationElement {
    std::string BuildingId; // left empty
    std::string BoardId;
    int CellId = 0;
    std::string ElementId;
    bool Completed = false; // true: a mark; false: a release
    std::vector<std::string> Orders;

    // One operation per (board, cell), in order of first appearance: the first member's Completed and
    // every member's orders in turn; element and building ids stay empty.
    [[nodiscard]] static std::vector<OperationElement> Merge(const std::vector<OperationElement>& operations);
};

} // namespace game
