#pragma once
// The entity world of the loaded location, as the rest of the game reaches it.
#include "engine/core/Signal.h"
#include "game/ecs/contexts/ContextsFwd.h"

namespace game {

class IEcsContext {
public:
    virtual ~IEcsContext() = default;
    // The location's sixteen contexts; the same object for the life of the location.
    [[nodiscard]] virtual ::game::Contexts& Contexts() = 0;

    // Raised once when the location is being left, before the world is taken down: from then on
    // the world is no longer whole, and what reads all of it (the settlement's save) stops.
    [[nodiscard]] eng::Signal<>& TakingDown() { return _takingDown; }

protected:
    void RaiseTakingDown() { _takingDown.Emit(); }

private:
    eng::Signal<> _takingDown;
};

} // namespace game
