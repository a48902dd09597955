/*
 * The one record behind every instruction type: the type is fixed at construction, the setters
 * fill the other fields, and the handlers later read them through the const getters.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/board/instructions/IInstruction.h"

namespace game {

class Instruction final : public IInstruction {
public:
    explicit Instruction(InstructionType type) : _type(type) {}

    [[nodiscard]] InstructionType Type() const override { return _type; }
    // This getter and the others that return references point into the instruction itself, so the
    // result is good only while the instruction lives, and a later setter call changes what it
    // shows.
    [[nodiscard]] const std::string& BoardId() const override { return _boardId; }
    [[nodiscard]] int SourceCell() const override { return _sourceCell; }
    [[nodiscard]] const std::string& SourceElementId() const override { return _sourceElementId; }
    [[nodiscard]] int TargetCell() const override { return _targetCell; }
    [[nodiscard]] const std::string& TargetElementId() const override { return _targetElementId; }
    [[nodiscard]] const std::vector<std::string>& Orders() const override { return _orders; }
    [[nodiscard]] const std::shared_ptr<const game::ElementAnimationParameters>&
    ElementAnimationParameters() const override {
        return _elementAnimationParameters;
    }

    IInstruction& SetBoardId(std::string boardId) override;
    IInstruction& SetSourceCellId(int sourceCell) override;
    IInstruction& SetSourceEelementId(std::string sourceElementId) override;
    IInstruction& SetTargetCellId(int targetCellId) override;
    IInstruction& SetTargetElementId(std::string targetElementId) override;
    IInstruction& SetOrders(const std::vector<std::string>& orders) override;
    IInstruction&
    SetElementAnimationParameters(std::shared_ptr<const game::ElementAnimationParameters> aparms) override;
    // Makes no copy and does not seal anything: setters called afterwards still change the same
    // object.
    Instruction& Build() override { return *this; }

private:
    InstructionType _type;
    std::string _boardId;
    // 0 is also an ordinary cell id, so an instruction whose cell was never set cannot be told
    // from one that names cell 0.
    int _sourceCell = 0;
    std::string _sourceElementId;
    int _targetCell = 0;
    std::string _targetElementId;
    std::vector<std::string> _orders;
    // The type needs its game:: prefix because the getter of the same name hides it inside the
    // class.
    std::shared_ptr<const game::ElementAnimationParameters> _elementAnimationParameters;
};

} // namespace game
