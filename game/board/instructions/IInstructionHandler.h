#pragma once
// Executes one instruction for the board controller: first on the working copy of the board's saved
// form (the model step), then on the board's open view, if there is one (the view step).
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/board/instructions/IInstruction.h"

namespace game {

class IBoardView;

class IInstructionHandler {
public:
    virtual ~IInstructionHandler() = default;

    // The model step, then (with a view) the view step. An instruction the model refuses (its
    // board no longer fits it) changes nothing, and the view only returns to its resting state, as
    // for None. The view step is left when viewGone is cancelled (the view's object is destroyed).
    virtual eng::async::Task<> Execute(std::shared_ptr<const IInstruction> instruction, IBoardView* view,
                                       eng::async::CancellationToken viewGone = {}) = 0;
    // True when the instruction was applied (or had nothing to change); false, after an error line,
    // when the board does not fit it.
    virtual eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) = 0;
    // Nothing without a view. Some steps are awaited to their end, others only started.
    virtual eng::async::Task<> ExecuteView(IBoardView* view,
                                           std::shared_ptr<const IInstruction> instruction) = 0;
};

} // namespace game
