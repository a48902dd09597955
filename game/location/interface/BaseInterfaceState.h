#pragma once
// One context of the location's interface (the map, a building), kept on the interface stack.
#include "engine/async/Task.h"

namespace game {

class BaseInterfaceState {
public:
    virtual ~BaseInterfaceState() = default;
    virtual void Dispose() {}
    virtual eng::async::Task<> OnEnter() = 0;
    virtual eng::async::Task<> OnExit() = 0;
};

} // namespace game
