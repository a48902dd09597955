#pragma once
// One step of a board change: the board it belongs to, the cells and element it names and the
// animation its view step plays. Every instruction is made through this builder interface; each
// setter stores its value and returns the same instruction, so calls chain:
//
//   auto move = std::make_shared<Instruction>(InstructionType::Move);
//   move->SetBoardId(board).SetSourceCellId(3).SetTargetCellId(10);
#include <memory>
#include <string>
#include <vector>

#include "game/board/instructions/ElementAnimationParameters.h"
#include "game/board/instructions/InstructionType.h"

namespace game {

class Instruction;

class IInstruction {
public:
    virtual ~IInstruction() = default;

    [[nodiscard]] virtual InstructionType Type() const = 0;
    [[nodiscard]] virtual const std::string& BoardId() const = 0;
    [[nodiscard]] virtual int SourceCell() const = 0;
    // The element to create (Create only).
    [[nodiscard]] virtual const std::string& SourceElementId() const = 0;
    // The second cell of Move and Swap.
    [[nodiscard]] virtual int TargetCell() const = 0;
    // Carried by the record; no instruction of the game sets or reads it.
    [[nodiscard]] virtual const std::string& TargetElementId() const = 0;
    // The order ids of AssignOrder and UnassignOrder.
    [[nodiscard]] virtual const std::vector<std::string>& Orders() const = 0;
    // Null: the view's default animation.
    [[nodiscard]] virtual const std::shared_ptr<const game::ElementAnimationParameters>&
    ElementAnimationParameters() const = 0;

    virtual IInstruction& SetBoardId(std::string boardId) = 0;
    virtual IInstruction& SetSourceCellId(int sourceCell) = 0;
    virtual IInstruction& SetSourceEelementId(std::string sourceElementId) = 0;
    virtual IInstruction& SetTargetCellId(int targetCellId) = 0;
    virtual IInstruction& SetTargetElementId(std::string targetElementId) = 0;
    // Keeps a copy: a later change of the caller's list does not reach the instruction.
    virtual IInstruction& SetOrders(const std::vector<std::string>& orders) = 0;
    virtual IInstruction&
    SetElementAnimationParameters(std::shared_ptr<const game::ElementAnimationParameters> aparms) = 0;
    // The instruction itself.
    virtual Instruction& Build() = 0;
};

// An instruction list, executed in order.
using Instructions = std::vector<std::shared_ptr<IInstruction>>;

} // namespace game
