#pragma once
// The one road by which instruction lists become board changes: each instruction changes a working
// copy of its board and then plays on the board's open view, the registered wrappers add their
// follow-ups, and every board named is handed to the board service, which publishes and saves it.
//
// Calls run one at a time, in the order they were made: a call made while another runs waits for
// it and then works on the boards as that call left them. So never wait for a call from inside
// another (a wrapper, a view step, a watcher of a board being published): it would wait for itself.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "game/board/instructions/IInstruction.h"
#include "game/board/instructions/IInstructionWrapper.h"

namespace game {

class IBoardController {
public:
    using InstructionsBuilder = std::function<Instructions()>;

    virtual ~IBoardController() = default;
    // An empty list finishes at once. The task fails when a handler or a wrapper throws; then no
    // board of the call reaches the board service.
    virtual eng::async::Task<> ApplyInstructions(Instructions instructions) = 0;
    // As ApplyInstructions, with the list built when this call's turn comes, from the boards as the
    // calls before it left them (a list built from a read model goes stale while earlier calls run).
    // The task gives the list that was built and applied.
    virtual eng::async::Task<Instructions> ApplyInstructionsInTurn(InstructionsBuilder build) = 0;
    // Registers a wrapper once; null registers nothing. Wrappers are held weakly: one that is gone
    // is no longer asked.
    virtual void ProvideWrapper(const std::shared_ptr<IInstructionWrapper>& wrapper) = 0;
};

} // namespace game
