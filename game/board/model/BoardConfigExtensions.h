#pragma once
// Look-ups on a board's read model and changes to its saved form.
//
// Read model: cells by position (GetCell, GetElement). Saved form: cells by Id (GetElement,
// AddElement, RemoveElement) and by position (SwapElements); the two agree because the cell with
// id i stands at position i.
#include <memory>

#include "game/board/model/BoardConfig.h"

namespace game {

// ---- read model (BoardConfigExtensions, BoardCellDtoExtensions) ---------------------------------

// The element of the cell at that position, null when there is no such cell or it is empty.
[[nodiscard]] std::shared_ptr<BoardElementDto> GetElement(const BoardConfigDto& config, int cell);
// column + line x Columns.
[[nodiscard]] int CellIndex(const BoardConfigDto& config, int line, int column);
// The generator's model at the board's Level, null without a generator or such a level.
[[nodiscard]] const GeneratorModel* GetCurrentGeneratorModel(const BoardConfigDto& config);
// True when the cell exists and holds no element; false for a missing (null) cell.
[[nodiscard]] bool IsEmpty(const BoardCellDto* cell);
[[nodiscard]] inline bool IsEmpty(const std::shared_ptr<BoardCellDto>& cell) { return IsEmpty(cell.get()); }

// ---- saved form (BoardConfigSerializableExtensions) ---------------------------------------------

// The element of the first cell with that Id, null when none has it or it is empty.
[[nodiscard]] std::shared_ptr<BoardElementSerializable> GetElement(const BoardConfigSerializable& config,
                                                                   int cell);
// Puts the element into the first cell with that Id, replacing what was there; nothing when no cell
// has the Id.
void AddElement(BoardConfigSerializable& config, int cell, std::shared_ptr<BoardElementSerializable> element);
// Empties the first cell with that Id; nothing when no cell has the Id.
void RemoveElement(BoardConfigSerializable& config, int cell);
// Exchanges the elements of the cells at those positions (an empty cell swaps as null). A position
// outside the board is an error line and changes nothing.
void SwapElements(BoardConfigSerializable& config, int sourceCell, int targetCell);

} // namespace game
