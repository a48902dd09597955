#pragma once
// The stack of the location's interface contexts: the map at the bottom, building contexts above.
#include <memory>

#include "engine/async/Task.h"
#include "game/location/interface/BaseInterfaceState.h"

namespace game {

class ILocationInterfaceContextHandler {
public:
    virtual ~ILocationInterfaceContextHandler() = default;
    // The top state; null while the stack is empty.
    [[nodiscard]] virtual BaseInterfaceState* LastState() const = 0;
    // Pushes the state (exiting the visible ones first when it hides them) and enters it.
    virtual eng::async::Task<BaseInterfaceState*> Enter(std::shared_ptr<BaseInterfaceState> state,
                                                        bool hidePrevious) = 0;
    // Pops the top state; gives the new top (the only one when one is left; null on an empty stack).
    virtual eng::async::Task<BaseInterfaceState*> Back() = 0;
    // Back to the bottom state.
    virtual eng::async::Task<> Close() = 0;
};

} // namespace game
