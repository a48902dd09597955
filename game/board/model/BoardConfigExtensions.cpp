/*
 * Looks up a board's cells and changes what they hold. Read-model look-ups go straight to a
 * position, while adding and removing on the saved form search for a cell's Id. Changes are made
 * in place on the caller's saved form; nothing here publishes or stores them.
 */
#include "game/board/model/BoardConfigExtensions.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

// The pointer leads into config.Cells and is good only until that list is resized or reassigned.
BoardCellSerializable* FindCell(BoardConfigSerializable& config, int id) {
    for (BoardCellSerializable& cell : config.Cells)
        if (cell.Id == id) return &cell;
    return nullptr;
}

} // namespace

std::shared_ptr<BoardElementDto> GetElement(const BoardConfigDto& config, int cell) {
    const auto found = config.GetCell(cell);
    return found ? found->Element : nullptr;
}

int CellIndex(const BoardConfigDto& config, int line, int column) { return column + line * config.Columns(); }

const GeneratorModel* GetCurrentGeneratorModel(const BoardConfigDto& config) {
    if (!config.GeneratorConfig()) return nullptr;
    return config.GeneratorConfig()->GetLevel(config.Level());
}

bool IsEmpty(const BoardCellDto* cell) { return cell && !cell->Element; }

std::shared_ptr<BoardElementSerializable> GetElement(const BoardConfigSerializable& config, int cell) {
    for (const BoardCellSerializable& candidate : config.Cells)
        if (candidate.Id == cell) return candidate.Element;
    return nullptr;
}

void AddElement(BoardConfigSerializable& config, int cell,
                std::shared_ptr<BoardElementSerializable> element) {
    if (BoardCellSerializable* found = FindCell(config, cell)) found->Element = std::move(element);
}

void RemoveElement(BoardConfigSerializable& config, int cell) {
    if (BoardCellSerializable* found = FindCell(config, cell)) found->Element = nullptr;
}

void SwapElements(BoardConfigSerializable& config, int sourceCell, int targetCell) {
    const int count = static_cast<int>(config.Cells.size());
    if (sourceCell < 0 || sourceCell >= count || targetCell < 0 || targetCell >= count) {
        eng::Log::Error("Board {0}: cannot swap cells {1} and {2} of {3}", config.BoardId, sourceCell,
                        targetCell, count);
        return;
    }
    // Only the elements trade places. The cells keep their Ids, so id i still stands at position
    // i.
    std::swap(config.Cells[static_cast<size_t>(sourceCell)].Element,
              config.Cells[static_cast<size_t>(targetCell)].Element);
}

} // namespace game
