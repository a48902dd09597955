#pragma once
// The geometry of an open board view, fixed at its initialisation. A cell is a unit square of the
// board's local x-y plane; the board is centred on its transform's origin:
//
//   cell id of column c, row r    c + r x Columns (row 0 at the bottom, column 0 on the left)
//   local centre of that cell     (c - (Columns - 1) / 2, r - (Rows - 1) / 2)
//
// so on a 7 x 6 board cell 0 is centred at (-3, -2.5), cell 6 at (3, -2.5) and cell 41 at (3, 2.5).
#include <map>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace game {

class BoardRuntimeAttributes {
public:
    // boardSize: (Columns, Lines) of the designer board, truncated to integers.
    BoardRuntimeAttributes(eng::Vector2 boardSize, eng::Transform& sourceTransform);

    [[nodiscard]] int Columns() const { return _columns; }
    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] int CellCount() const { return _columns * _rows; }
    [[nodiscard]] float ElementWidth() const { return 1; }
    [[nodiscard]] float ElementHeight() const { return 1; }
    [[nodiscard]] float Width() const { return static_cast<float>(_columns) * ElementWidth(); }
    [[nodiscard]] float Height() const { return static_cast<float>(_rows) * ElementHeight(); }
    // Cell id -> local centre, for every id from 0 to CellCount() - 1.
    [[nodiscard]] const std::map<int, eng::Vector2>& CellsPositions() const { return _cellsPositions; }
    [[nodiscard]] eng::Transform& SourceTransform() const { return *_sourceTransform; }

    [[nodiscard]] bool IsCell(int id) const { return id >= 0 && id < CellCount(); }
    [[nodiscard]] int GetCellId(int line, int column) const { return column + line * _columns; }
    // The world position of the cell's centre; the board's origin for an id off the board.
    [[nodiscard]] eng::Vector3 GetCellPosition(int id) const;

private:
    int _columns;
    int _rows;
    std::map<int, eng::Vector2> _cellsPositions;
    eng::Transform* _sourceTransform;
};

} // namespace game
