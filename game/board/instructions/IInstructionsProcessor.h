#pragma once
// Turns an intention (a drop, a spawn, an order mark, a destroy) into the instruction list that the
// board controller applies. It reads the board's published read model and changes nothing; every
// instruction it builds names the board of that read model.
//
// A board the board service does not know gives an error line and no list (an empty one).
#include <optional>
#include <string>
#include <vector>

#include "game/board/instructions/IInstruction.h"

namespace game {

class IInstructionsProcessor {
public:
    virtual ~IInstructionsProcessor() = default;

    // Dropping the element of sourceCell on targetCell: a move, a merge, a swap or [None]; none
    // (nullopt) for a cell outside the board, an empty source cell or a drop on the source cell.
    [[nodiscard]] virtual std::optional<Instructions>
    CreateMoveInstructions(const std::string& boardId, int sourceCell, int targetCell) = 0;
    // One Create in a random empty cell with an element drawn from the board's generator, or [None]
    // when the board is full.
    [[nodiscard]] virtual Instructions CreateSpawnInstructions(const std::string& boardId) = 0;
    // One Create of targetElement in targetCell when that cell is empty, else [None].
    [[nodiscard]] virtual Instructions CreateSpawnInstructions(const std::string& boardId, int targetCell,
                                                               const std::string& targetElement) = 0;
    [[nodiscard]] virtual Instructions
    CreateAssignOrderInstructions(const std::string& boardId, int sourceCell,
                                  const std::vector<std::string>& orders) = 0;
    [[nodiscard]] virtual Instructions
    CreateUnassignOrderInstructions(const std::string& boardId, int sourceCell,
                                    const std::vector<std::string>& orders) = 0;
    // One Destroy of targetCell that plays the destroy particle, whatever the cell holds.
    [[nodiscard]] virtual Instructions CreateDestroyInstructions(const std::string& boardId,
                                                                 int targetCell) = 0;
};

} // namespace game
