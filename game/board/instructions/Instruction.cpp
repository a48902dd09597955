/*
 * The chaining setters of an instruction: each one overwrites its field without checking the
 * value, so a cell id or element id that fits no board is stored here as it comes.
 */
#include "game/board/instructions/Instruction.h"

#include <utility>

namespace game {

IInstruction& Instruction::SetBoardId(std::string boardId) {
    _boardId = std::move(boardId);
    return *this;
}

IInstruction& Instruction::SetSourceCellId(int sourceCell) {
    _sourceCell = sourceCell;
    return *this;
}

IInstruction& Instruction::SetSourceEelementId(std::string sourceElementId) {
    _sourceElementId = std::move(sourceElementId);
    return *this;
}

IInstruction& Instruction::SetTargetCellId(int targetCellId) {
    _targetCell = targetCellId;
    return *this;
}

IInstruction& Instruction::SetTargetElementId(std::string targetElementId) {
    _targetElementId = std::move(targetElementId);
    return *this;
}

// Replaces the earlier list instead of adding to it: setting [a] and then [b] leaves [b].
IInstruction& Instruction::SetOrders(const std::vector<std::string>& orders) {
    _orders = orders;
    return *this;
}

// Shares the caller's object without copying it; null clears an earlier choice.
IInstruction&
Instruction::SetElementAnimationParameters(std::shared_ptr<const game::ElementAnimationParameters> aparms) {
    _elementAnimationParameters = std::move(aparms);
    return *this;
}

} // namespace game
