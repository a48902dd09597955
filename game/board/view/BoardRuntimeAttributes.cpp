/*
 * Works out each cell's local centre once, so a later lookup is a map search plus one transform to
 * world space.
 */
#include "game/board/view/BoardRuntimeAttributes.h"

namespace game {

BoardRuntimeAttributes::BoardRuntimeAttributes(eng::Vector2 boardSize, eng::Transform& sourceTransform)
    : _columns(static_cast<int>(boardSize.x)), _rows(static_cast<int>(boardSize.y)),
      _sourceTransform(&sourceTransform) {
    // Two negative sizes would otherwise multiply to a positive CellCount with no stored cells.
    if (_columns < 0) _columns = 0;
    if (_rows < 0) _rows = 0;
    const float halfColumns = static_cast<float>(_columns - 1) / 2;
    const float halfRows = static_cast<float>(_rows - 1) / 2;
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns; ++column)
            _cellsPositions[GetCellId(row, column)] = {static_cast<float>(column) - halfColumns,
                                                       static_cast<float>(row) - halfRows};
}

eng::Vector3 BoardRuntimeAttributes::GetCellPosition(int id) const {
    const auto it = _cellsPositions.find(id);
    if (it == _cellsPositions.end()) return _sourceTransform->Position();
    // Transformed at call time, so positions follow a board that moves.
    return _sourceTransform->TransformPoint({it->second.x, it->second.y, 0});
}

} // namespace game
