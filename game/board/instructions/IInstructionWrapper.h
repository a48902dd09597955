#pragma once
// A follow-up rule of the board controller (the orders' wrapper marks the elements that active
// orders ask for): asked once per ApplyInstructions call, after the call's instructions.
#include <memory>
#include <string>
#include <vector>

#include "game/board/instructions/IInstruction.h"
#include "game/board/model/BoardConfig.h"

namespace game {

class IInstructionWrapper {
public:
    virtual ~IInstructionWrapper() = default;
    // actualBoards: the working copies of every active board, with the call's instructions (and the
    // follow-ups of the wrappers asked before) already applied. Returns the instructions that follow
    // from their state, possibly none. changedBoards is an output the controller does not use.
    [[nodiscard]] virtual Instructions
    ProcessNewInstructions(const std::vector<std::shared_ptr<BoardConfigSerializable>>& actualBoards,
                           std::vector<std::string>& changedBoards) = 0;
};

} // namespace game
