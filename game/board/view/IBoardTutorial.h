#pragma once
// What tutorials may do to an open board: restrict the cells that can be tapped and dragged (from
// and to), force the generator's spawns, stop and restart the merge hint, show the restriction on
// the cell backgrounds, and find where a cell is in the board camera's viewport.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/generators/IGenerator.h"

namespace game {

class IBoardTutorial {
public:
    virtual ~IBoardTutorial() = default;
    // None lifts the restriction.
    virtual void AssingClickWhitelist(std::optional<std::vector<int>> cellIds) = 0;
    virtual void AssignMoveWhiteList(std::optional<std::vector<int>> cellIds) = 0;
    virtual void StopHintAnimations() = 0;
    virtual void ResetHint() = 0;
    // Cell id -> element id: the generator's forced spawns; an empty list lifts them.
    virtual void AssignGeneratorWhiteList(GeneratorWhiteList elements) = 0;
    virtual void UpdateLockView() = 0;
    // The viewport position of the cell's centre; false with (0, 0) for an id off the board.
    virtual bool TryGetCellViewport(int cellId, eng::Vector2& viewport) const = 0;
};

} // namespace game
